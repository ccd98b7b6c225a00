#pragma once

// The pooled build of a fuzz target (compiled with FUZZ_POOLED, as the
// Pooled... targets are): before the first input, every pool of both
// libraries is switched on, so each input reuses the objects the inputs
// before it gave back, and a reset that leaves anything behind shows.

#ifdef FUZZ_POOLED

#include "CPoolCoreInformation.h"
#include "CPoolSIPParserInformation.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CoreFW::CPoolCoreInformation::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  SIPParserFW::CPoolSIPParserInformation::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  return 0;
}

#endif

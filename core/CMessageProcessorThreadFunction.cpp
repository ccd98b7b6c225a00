#include "CMessageProcessorThreadFunction.h"

#include "CMessageProcessor.h"

namespace CoreFW {

void CMessageProcessorThreadFunction::operator()() const {
  // The last touch of the processor: it may be freed right after.
  m_pMessageProcessor->ProcessQueue();
}

}  // namespace CoreFW

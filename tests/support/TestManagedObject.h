#pragma once

// A managed object whose lifecycle hooks do nothing: the tests' objects
// derive from it and answer only the messages they care about.

#include "AManagedObject.h"

class TestManagedObject : public CoreFW::AManagedObject {
 public:
  long Initialize() override { return 0; }
  long Open() override { return 0; }
  long OnOpened() override { return 0; }
  long Close() override { return 0; }
  long OnClose() override { return 0; }
};

#pragma once

// A concrete application whose states a test sets directly.

#include <atomic>

#include "AApplication.h"

class TestApplication : public CoreFW::AApplication {
 public:
  explicit TestApplication(const std::string& name = "TestApp") : AApplication(name) {}
  // First, before any part of the concrete application goes: APP_PROCESSOR
  // may still hold messages for it. A class derived from this one that its
  // handlers use does the same in its own destructor.
  ~TestApplication() override { ReleaseApplicationProcessor(); }

  long OnStarted() override { return 0; }
  long OnStop() override {
    ++stops;
    return stopResult;
  }

  using AApplication::AddManagedObject;
  using AApplication::AddMessageProcessor;
  using AApplication::AreManagedObjectsClosed;
  using AApplication::AreManagedObjectsOpen;
  using AApplication::AreMessageProcessorsStopped;
  using AApplication::GetManagedObjectsCount;
  using AApplication::GetState;
  using AApplication::ReleaseManagedObjects;
  using AApplication::ReleaseMessageProcessorList;
  using AApplication::SetStateToClosing;
  using AApplication::SetStateToOpened;
  using AApplication::SetStateToOpening;
  using AApplication::SetStateToRunning;
  using AApplication::SetStateToStarting;
  using AApplication::SetStateToStopped;
  using AApplication::SetStateToStopping;

  std::atomic<int> stops{0};  // Stop may come from several threads
  // Set before stopping: OnStop returns the value held at that moment.
  long stopResult = 0;
};

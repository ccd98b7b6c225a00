#pragma once

namespace CoreFW {

class CTimerProcessor;

/// What a timer processor's thread runs: the processor's loop. Stays inside
/// the library.
class CTimerProcessorThreadFunction {
 public:
  explicit CTimerProcessorThreadFunction(CTimerProcessor* processor) : m_pTimerProcessor(processor) {}

  void operator()();

 private:
  CTimerProcessor* m_pTimerProcessor;
};

}  // namespace CoreFW

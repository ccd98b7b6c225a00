#pragma once

namespace CoreFW {

class CMessageProcessor;

/// The worker thread's function object: runs the processor's loop. Stays inside the library.
class CMessageProcessorThreadFunction {
 public:
  explicit CMessageProcessorThreadFunction(CMessageProcessor* processor) : m_pMessageProcessor(processor) {}

  void operator()() const;

 private:
  CMessageProcessor* m_pMessageProcessor;
};

}  // namespace CoreFW

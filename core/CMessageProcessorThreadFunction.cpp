#include "CMessageProcessorThreadFunction.h"

#include "CMessageProcessor.h"

namespace CoreFW {

void CMessageProcessorThreadFunction::operator()() const {
  m_pMessageProcessor->ProcessQueue();
  // The last touch of the processor: it may be freed right after.
  m_pMessageProcessor->EndWorker();
}

}  // namespace CoreFW

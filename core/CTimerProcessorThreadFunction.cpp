/*
 * Runs the processor's loop as the thread's body; a NULL processor ends the thread immediately.
 */
#include "CTimerProcessorThreadFunction.h"

#include <cstddef>

#include "CTimerProcessor.h"

namespace CoreFW {

void CTimerProcessorThreadFunction::operator()() {
  if (m_pTimerProcessor != NULL) m_pTimerProcessor->ProcessTimerData();
}

}  // namespace CoreFW

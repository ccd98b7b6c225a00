#pragma once

#include "OrbelinExport.h"

namespace CoreFW {

/// Marks what may stand in a message's source field: the subject that sent
/// a notification.
class ORBELIN_API AMessageSource {
 public:
  virtual ~AMessageSource();

 protected:
  AMessageSource();
};

}  // namespace CoreFW

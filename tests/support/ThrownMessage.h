#pragma once

// The message of the CBaseException pointer that a call throws, for the
// configuration readers and writers; "" when it throws none. Checks the ID
// (always 0) and deletes the exception as its catchers must.

#include <gtest/gtest.h>

#include <string>

#include "CBaseException.h"

template <class Call>
std::string ThrownMessage(Call call) {
  try {
    call();
  } catch (CoreFW::CBaseException* e) {
    std::string message = e->GetExceptionMessage();
    EXPECT_EQ(e->GetExceptionID(), 0);
    delete e;
    return message;
  }
  return "";
}

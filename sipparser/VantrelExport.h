#pragma once

// Marks the classes that libVantrel exports; everything else stays hidden.
#define VANTREL_API __attribute__((visibility("default")))

#pragma once

// Marks the classes and functions that libOrbelin exports; everything else
// stays hidden. On ELF the same attribute serves building and using the library.
#define ORBELIN_API __attribute__((visibility("default")))

# Compile settings shared by every target of our own.

# Sanitizer flags, applied to our targets only (not to the dependencies).
set(ORBELIN_SANITIZER_FLAGS "")
if(ORBELIN_SANITIZE)
  string(REPLACE ";" "," _orbelin_san "${ORBELIN_SANITIZE}")
  set(ORBELIN_SANITIZER_FLAGS -fsanitize=${_orbelin_san} -fno-sanitize-recover=all -fno-omit-frame-pointer)
endif()
# Fuzzing: our code carries the coverage instrumentation the fuzzer steers by.
if(ORBELIN_FUZZ)
  list(APPEND ORBELIN_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
endif()

function(orbelin_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_17)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # Calls inside a library go straight to its own functions; nothing of ours
  # is meant to be interposed.
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  # GCC gives the static data of inline functions and templates the binding
  # STB_GNU_UNIQUE, and the loader never unloads a library that defines one:
  # plain weak definitions instead, so that the last dlclose unloads.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
  if(ORBELIN_SANITIZER_FLAGS)
    target_compile_options(${target} PRIVATE ${ORBELIN_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${ORBELIN_SANITIZER_FLAGS})
  endif()
endfunction()

# A shared library of ours exports what its namespace declares (CoreFW,
# SIPParserFW) and nothing else. The standard library's templates that it
# instantiates stay local: exported, they would be what the libraries loaded
# with it (gRPC) bind to, and a library those never-unloaded libraries bind
# to is never unloaded either.
#
# Its thread storage (the pools' shard numbers) is reached through TLS
# descriptors where the compiler has them: the loader answers from static
# thread storage while it has room and from the dynamic blocks after, so a
# pool operation skips the general call of the default model and a program
# that loads and unloads the libraries again and again still never runs out.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-mtls-dialect=gnu2 ORBELIN_HAVE_TLS_DESCRIPTORS)
function(orbelin_library_exports target)
  set(script ${PROJECT_SOURCE_DIR}/cmake/OrbelinExports.map)
  target_link_options(${target} PRIVATE -Wl,--version-script=${script})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
  if(ORBELIN_HAVE_TLS_DESCRIPTORS)
    target_compile_options(${target} PRIVATE -mtls-dialect=gnu2)
  endif()
endfunction()

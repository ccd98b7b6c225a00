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
  if(ORBELIN_SANITIZER_FLAGS)
    target_compile_options(${target} PRIVATE ${ORBELIN_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${ORBELIN_SANITIZER_FLAGS})
  endif()
endfunction()

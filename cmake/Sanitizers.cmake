# Checked builds, each in a build tree of its own (scripts/test.sh, scripts/fuzz.sh):
#   DIALNOOK_SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer on everything built
#   DIALNOOK_FUZZ      also libFuzzer's coverage (clang), and the fuzz programs of tests/fuzz
option(DIALNOOK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DIALNOOK_FUZZ "Build the libFuzzer programs (clang only)" OFF)

if(DIALNOOK_SANITIZE OR DIALNOOK_FUZZ)
  # An undefined behaviour stops the test that met it, as a failed check would.
  set(DIALNOOK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${DIALNOOK_SANITIZER_FLAGS})
  add_link_options(${DIALNOOK_SANITIZER_FLAGS})
endif()
if(DIALNOOK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DIALNOOK_FUZZ needs clang (CXX=clang++).")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Instrumented builds, each in a build folder of its own:
#  - PRACTICE_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every target; any
#    report ends the process (scripts/sanitize.sh).
#  - PRACTICE_BUILD_FUZZERS: the libFuzzer targets in fuzz/, with every library instrumented for
#    coverage and the same two sanitizers (clang only; scripts/fuzz.sh).
option(PRACTICE_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PRACTICE_BUILD_FUZZERS "Build the libFuzzer targets (clang)" OFF)

set(practice_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(PRACTICE_SANITIZE OR PRACTICE_BUILD_FUZZERS)
  add_compile_options(${practice_sanitizers})
  add_link_options(-fsanitize=address,undefined)
endif()
if(PRACTICE_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (libFuzzer): configure with CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

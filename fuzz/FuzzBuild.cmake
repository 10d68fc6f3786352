# The libFuzzer build (clang only): every library is instrumented for coverage
# and checked by AddressSanitizer and UndefinedBehaviorSanitizer, so a target
# in fuzz/ finds faults deep inside the module and the engine.
option(TAVMOR_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(TAVMOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAVMOR_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  set(TAVMOR_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

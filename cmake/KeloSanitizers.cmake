# Sanitizer and fuzzing switches. The flags go on every target of this project (all of them are
# our own code); system libraries stay as Debian built them.
option(KELO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer, halting on the first error" OFF)
option(KELO_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang); instruments our code for coverage" OFF)

if(KELO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(KELO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KELO_FUZZ needs clang++ (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  if(NOT KELO_SANITIZE)
    # The coverage hooks in our libraries are defined by the sanitizer runtime; without
    # sanitizers the other programs get them from the one clang links for this flag (the fuzz
    # targets have libFuzzer's own).
    add_link_options(-fsanitize=fuzzer-no-link)
  endif()
endif()

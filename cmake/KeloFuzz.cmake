# kelo_fuzz_target(<name> <source> [LIBS ...] [INCLUDES ...])
# One libFuzzer program "fuzz_<name>" from <source> (which defines LLVMFuzzerTestOneInput) and a
# ctest entry of the same name that runs it for a few seconds from its seed corpus
# fuzz/corpus/<name>. INCLUDES adds private header folders of the code under test.
set(KELO_FUZZ_SECONDS 5 CACHE STRING "Seconds each fuzz target runs in the test suite")

function(kelo_fuzz_target name source)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES" ${ARGN})
  set(target fuzz_${name})
  add_executable(${target} "${source}")
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/fuzz" ${ARG_INCLUDES})
  set(corpus "${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}")
  if(NOT IS_DIRECTORY "${corpus}")
    message(FATAL_ERROR "fuzz target ${name} has no seed corpus in ${corpus}")
  endif()
  add_test(NAME ${target}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/run_isolated.sh" "${PROJECT_SOURCE_DIR}/fuzz/run_target.sh"
            $<TARGET_FILE:${target}> "${corpus}" ${KELO_FUZZ_SECONDS})
  set_tests_properties(${target} PROPERTIES TIMEOUT 120 LABELS fuzz)
endfunction()

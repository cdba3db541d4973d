# Fails when a public header of the core-library stand-in or a source of the program (ui/)
# includes a simulation header. ui/ could not build with one (it lacks their include root); this
# also catches a public header that ui/ does not include yet.
#   cmake -DROOT=<source folder> -P simulation_headers_private.cmake
file(GLOB_RECURSE files "${ROOT}/platform/zelcor/include/*.h" "${ROOT}/ui/*.h" "${ROOT}/ui/*.cpp")
set(found "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]zelcor/simulation/")
  if(includes)
    list(APPEND found "${file}")
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Simulation headers included outside the stand-in, tests and benchmarks:\n  ${text}")
endif()

# Small helpers shared by every folder's CMakeLists.

# kelo_static_library(<name> <folder> [LIBS ...])
# One static library from every .cpp/.h/.ui below <folder>/src and <folder>/include;
# <folder>/include is the public include path.
function(kelo_static_library name folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${folder}/src/*.cpp" "${folder}/src/*.h" "${folder}/include/*.h")
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    # Nothing to compile yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${folder}/include")
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${folder}/src/*.cpp" "${folder}/src/*.h" "${folder}/include/*.h")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${folder}/include" PRIVATE "${folder}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# kelo_resources(<target> <folder> <prefix-name>)
# Lists every file below <folder> in a generated .qrc (the folder is the resource root ":/")
# and compiles it into an object library whose objects every consumer of <target> links,
# so the resources are there without Q_INIT_RESOURCE in each program.
function(kelo_resources target folder name)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*")
  list(FILTER files EXCLUDE REGEX "(^|/)\\.|\\.(ts|svgsrc)$|(^|/)CMakeLists.txt$")
  list(SORT files)
  set(content "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
  foreach(f IN LISTS files)
    string(APPEND content "  <file alias=\"${f}\">${folder}/${f}</file>\n")
  endforeach()
  string(APPEND content "</qresource>\n</RCC>\n")
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
  file(CONFIGURE OUTPUT "${qrc}" CONTENT "${content}" @ONLY)
  add_library(${name} OBJECT "${qrc}")
  set_target_properties(${name} PROPERTIES AUTORCC ON)
  target_link_libraries(${name} PRIVATE Qt5::Core)
  target_sources(${target} INTERFACE $<TARGET_OBJECTS:${name}>)
  add_dependencies(${target} ${name})
endfunction()

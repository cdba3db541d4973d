# Small helpers shared by every folder's CMakeLists.

# kelo_library(<name> <folder> [LIBS ...])
# One shared library from every .cpp/.h/.ui below <folder>/src and <folder>/include;
# <folder>/include is the public include path. Shared, so that the program and each of the many
# tests map one copy instead of carrying their own (a sanitizer build of static copies runs to
# tens of gigabytes).
function(kelo_library name folder)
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
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC "${folder}/include" PRIVATE "${folder}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# kelo_resources(<target> <folder> <prefix-name>)
# Lists every file below <folder> in a generated .qrc (the folder is the resource root ":/")
# and compiles it into an object library whose objects <target> links, so the resources are
# there without Q_INIT_RESOURCE in each program.
function(kelo_resources target folder name)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*")
  list(FILTER files EXCLUDE REGEX "(^|/)\\.|\\.(ts|svgsrc)$|(^|/)CMakeLists.txt$")
  list(SORT files)
  list(TRANSFORM files PREPEND "${folder}/" OUTPUT_VARIABLE paths)
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
  kelo_write_qrc("${qrc}" ALIASES ${files} FILES ${paths})
  kelo_qml_cache(qml_units "${qrc}" ${paths})
  add_library(${name} OBJECT "${qrc}" ${qml_units})
  set_target_properties(${name} PROPERTIES AUTORCC ON)
  target_link_libraries(${name} PRIVATE Qt5::Qml)
  kelo_link_resource_objects(${target} ${name})
endfunction()

# kelo_qml_cache(<out-variable> <qrc> <file>...)
# Compiles every QML and JavaScript document among the files ahead of time (qmlcachegen), so the
# engine loads them without compiling at run time; <out-variable> lists the generated sources,
# a loader that hands the compiled documents to the engine included. The documents stay in the
# resources as well, for the tools and tests that read them.
function(kelo_qml_cache out qrc)
  set(documents ${ARGN})
  list(FILTER documents INCLUDE REGEX "\\.(qml|js|mjs)$")
  if(NOT documents)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
  get_filename_component(qt_tools "${qmake}" DIRECTORY)
  find_program(KELO_QMLCACHEGEN qmlcachegen PATHS "${qt_tools}" NO_DEFAULT_PATH REQUIRED)
  get_filename_component(qrc_name "${qrc}" NAME_WE)
  set(unit_folder "${CMAKE_CURRENT_BINARY_DIR}/${qrc_name}_qmlcache")
  set(units)
  foreach(document IN LISTS documents)
    file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${document}")
    string(MAKE_C_IDENTIFIER "${relative}" unit)
    set(unit "${unit_folder}/${unit}.cpp")
    add_custom_command(OUTPUT "${unit}"
      COMMAND "${KELO_QMLCACHEGEN}" --resource "${qrc}" "${document}" -o "${unit}"
      DEPENDS "${document}" "${qrc}" "${KELO_QMLCACHEGEN}"
      COMMENT "Compiling ${relative} ahead of time"
      VERBATIM)
    list(APPEND units "${unit}")
  endforeach()
  # qmlcachegen writes the loader when the output is named so.
  set(loader "${unit_folder}/qmlcache_loader.cpp")
  add_custom_command(OUTPUT "${loader}"
    COMMAND "${KELO_QMLCACHEGEN}" "${qrc}" -o "${loader}"
    DEPENDS "${qrc}" "${KELO_QMLCACHEGEN}"
    VERBATIM)
  # The loader registers its documents with the engine only when its resource file is initialised
  # under a new name, which these resources do not take (they keep their documents): the wrapper
  # registers them when the program loads.
  set(registration "${unit_folder}/qmlcache_registration.cpp")
  file(CONFIGURE OUTPUT "${registration}" CONTENT [[
#include "qmlcache_loader.cpp"

static const bool qmlCacheRegistered = (unitRegistry(), true);
]])
  set_source_files_properties(${units} "${registration}" PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
  set_source_files_properties("${registration}" PROPERTIES OBJECT_DEPENDS "${loader}")
  set(${out} ${units} "${registration}" PARENT_SCOPE)
endfunction()

# kelo_built_resources(<target> <name> <what> ALIASES <path>... FILES <file>...)
# Compiles files made at build time into the resources of <target>: each FILES entry becomes the
# resource ":/<alias>" of the matching ALIASES entry. <what> names them in the build's messages.
# rcc runs by hand rather than through AUTORCC: it must wait for the files and run again whenever
# one of them changes, and the listed files do not exist when CMake configures.
function(kelo_built_resources target name what)
  cmake_parse_arguments(ARG "" "" "ALIASES;FILES" ${ARGN})
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
  kelo_write_qrc("${qrc}" ALIASES ${ARG_ALIASES} FILES ${ARG_FILES})
  set(cpp "${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp")
  add_custom_command(OUTPUT "${cpp}"
    COMMAND Qt5::rcc --name ${name} --output "${cpp}" "${qrc}"
    DEPENDS "${qrc}" ${ARG_FILES} Qt5::rcc
    COMMENT "Compiling ${what} into ${name}"
    VERBATIM)
  set_source_files_properties("${cpp}" PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
  add_library(${name} OBJECT "${cpp}")
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  kelo_link_resource_objects(${target} ${name})
endfunction()

# kelo_write_qrc(<qrc> ALIASES <path>... FILES <file>...)
# Writes a .qrc with the prefix "/" listing each file under its alias; the file is rewritten only
# when its content changes, so rcc does not run again for nothing.
function(kelo_write_qrc qrc)
  cmake_parse_arguments(ARG "" "" "ALIASES;FILES" ${ARGN})
  set(content "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
  foreach(path file IN ZIP_LISTS ARG_ALIASES ARG_FILES)
    foreach(text IN ITEMS path file)
      string(REPLACE "&" "&amp;" ${text} "${${text}}")
      string(REPLACE "<" "&lt;" ${text} "${${text}}")
      string(REPLACE "\"" "&quot;" ${text} "${${text}}")
    endforeach()
    string(APPEND content "  <file alias=\"${path}\">${file}</file>\n")
  endforeach()
  string(APPEND content "</qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT "${qrc}" CONTENT "${content}" @ONLY)
endfunction()

# kelo_link_resource_objects(<target> <object-library>)
# <target>, a shared library, links the objects of the resource library; they register their
# resources when it loads.
function(kelo_link_resource_objects target name)
  target_link_libraries(${name} PRIVATE Qt5::Core)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${name}>)
  # A program that reads only the resources calls nothing of <target>: without this, a linker that
  # drops unused libraries (Debian's g++ does) would leave the library, and its resources, unloaded.
  target_link_options(${target} INTERFACE "LINKER:--no-as-needed")
  add_dependencies(${target} ${name})
endfunction()

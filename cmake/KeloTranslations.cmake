# Translations of the program, built at build time from Qt Linguist sources.
#
# kelo_translations(<target> <ts-folder> <name> SOURCES <folder>... [AVOID <resource-folder>])
# Every <ts-folder>/<file>.ts becomes the resource ":/translations/<file>.qm" (lrelease, one build
# step per file, so an edit rebuilds that file alone). The files are compiled into an object
# library whose objects every consumer of <target> links, as kelo_resources does.
#
# The target kelo_lupdate refreshes the ui_<code>.ts files from the C++, form and QML sources
# below SOURCES; ui_en.ts, the language the sources are written in, keeps only the texts with
# plural forms. The custom wording (ui_custom_<code>.ts) and Qt's own texts (qt_<code>.ts) are
# kept by hand. The normal build never runs lupdate: cmake --build <build> --target kelo_lupdate.

set(KELO_TRANSLATIONS_SOURCE_LANGUAGE en)
set(KELO_TRANSLATIONS_EXTENSIONS cpp,h,ui,qml,js)

function(kelo_translations target folder name)
  cmake_parse_arguments(ARG "" "AVOID" "SOURCES" ${ARGN})
  if(NOT TARGET Qt5::lrelease OR NOT TARGET Qt5::lupdate)
    message(FATAL_ERROR "lrelease and lupdate not found: install qttools5-dev-tools (scripts/packages.txt)")
  endif()
  if(ARG_AVOID AND EXISTS "${ARG_AVOID}/translations")
    message(FATAL_ERROR "${ARG_AVOID}/translations would shadow the built translations: keep them in ${folder}")
  endif()

  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  file(GLOB tsfiles CONFIGURE_DEPENDS "${folder}/*.ts")
  list(SORT tsfiles)
  if(NOT tsfiles)
    message(FATAL_ERROR "No translation sources (*.ts) in ${folder}")
  endif()

  set(resources "")
  set(outputs "")
  set(program_ts "")
  foreach(ts IN LISTS tsfiles)
    get_filename_component(base "${ts}" NAME_WE)
    set(qm "${out}/translations/${base}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${out}/translations"
      COMMAND Qt5::lrelease -silent "${ts}" -qm "${qm}"
      DEPENDS "${ts}" Qt5::lrelease
      COMMENT "Compiling translation ${base}.ts"
      VERBATIM)
    list(APPEND resources "translations/${base}.qm")
    list(APPEND outputs "${qm}")
    if(base MATCHES "^ui_" AND NOT base MATCHES "^ui_custom_")
      list(APPEND program_ts "${ts}")
    endif()
  endforeach()

  kelo_built_resources(${target} ${name} "the translations" ALIASES ${resources} FILES ${outputs})

  # Refreshing the sources of the translations, by hand only.
  set(source_ts "${folder}/ui_${KELO_TRANSLATIONS_SOURCE_LANGUAGE}.ts")
  list(REMOVE_ITEM program_ts "${source_ts}")
  # The sources' own folders are include paths, so lupdate finds each class's header and files
  # its texts under the class's full name, as tr() looks them up at run time.
  set(includes "")
  foreach(source IN LISTS ARG_SOURCES)
    list(APPEND includes -I "${source}")
  endforeach()
  set(commands "")
  if(program_ts)
    list(APPEND commands
      COMMAND Qt5::lupdate -silent -extensions ${KELO_TRANSLATIONS_EXTENSIONS} -locations none
        -source-language ${KELO_TRANSLATIONS_SOURCE_LANGUAGE} ${includes} ${ARG_SOURCES} -ts ${program_ts})
  endif()
  list(APPEND commands
    COMMAND Qt5::lupdate -silent -extensions ${KELO_TRANSLATIONS_EXTENSIONS} -locations none -pluralonly
      -source-language ${KELO_TRANSLATIONS_SOURCE_LANGUAGE} -target-language ${KELO_TRANSLATIONS_SOURCE_LANGUAGE}
      ${includes} ${ARG_SOURCES} -ts "${source_ts}")
  add_custom_target(kelo_lupdate ${commands}
    WORKING_DIRECTORY "${folder}"
    COMMENT "Refreshing the translation sources in ${folder} from ${ARG_SOURCES}"
    VERBATIM)
endfunction()

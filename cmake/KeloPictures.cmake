# Pictures and fonts of the program, made at build time from our own sources.
#
# kelo_pictures(<target> <folder> <name> [AVOID <resource-folder>])
# Every SVG below <folder> becomes a resource at the same path below ":/":
#   <path>.svg           -> :/<path>.png, rendered at the size the SVG declares
#   <path>.ico.svg       -> :/<path>.ico, rendered at the usual icon sizes and packed into one file
#   <path>.gif.d/*.svg   -> :/<path>.gif, the frames in name order, looping
# The Roboto fonts of Debian's fonts-roboto-unhinted are copied to :/fonts/. Everything is compiled
# into an object library whose objects every consumer of <target> links, as kelo_resources does.
# Each picture has its own build step, so an edit re-renders that picture alone. A generated path
# that also exists below the AVOID folder stops the configuration: two files at one resource path
# would shadow each other silently.

set(KELO_PICTURES_ICON_SIZES 16 24 32 48 64 256)
set(KELO_PICTURES_GIF_DELAY_MS 150)
set(KELO_PICTURES_FONTS Roboto-Italic Roboto-Light Roboto-Medium Roboto-Regular)

function(kelo_pictures target folder name)
  cmake_parse_arguments(ARG "" "AVOID" "" ${ARGN})

  find_program(KELO_RSVG_CONVERT rsvg-convert)
  if(NOT KELO_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found: install librsvg2-bin (scripts/packages.txt)")
  endif()
  find_path(KELO_ROBOTO_DIR Roboto-Regular.ttf
    PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF NO_DEFAULT_PATH)
  if(NOT KELO_ROBOTO_DIR)
    message(FATAL_ERROR "Roboto fonts not found: install fonts-roboto-unhinted (scripts/packages.txt)")
  endif()

  if(NOT TARGET kelo_picture_pack)
    add_executable(kelo_picture_pack "${folder}/tool/picture_pack.cpp")
    target_link_libraries(kelo_picture_pack PRIVATE Qt5::Gui)
    set_target_properties(kelo_picture_pack PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()

  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${name}_work")
  set(resources "")   # resource paths below ":/"
  set(outputs "")     # built files, in the order of resources

  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*.svg")
  list(FILTER svgs EXCLUDE REGEX "^tool/")
  list(SORT svgs)

  set(gifs "")
  foreach(svg IN LISTS svgs)
    set(src "${folder}/${svg}")
    if(svg MATCHES "^(.+\\.gif)\\.d/[^/]+\\.svg$")
      # Frames are gathered here and packed below.
      set(gif "${CMAKE_MATCH_1}")
      string(MD5 key "${gif}")
      list(APPEND gifs "${gif}")
      string(REGEX REPLACE "\\.svg$" ".png" frame "${svg}")
      get_filename_component(dir "${work}/${frame}" DIRECTORY)
      add_custom_command(OUTPUT "${work}/${frame}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
        COMMAND "${KELO_RSVG_CONVERT}" -f png -o "${work}/${frame}" "${src}"
        DEPENDS "${src}"
        COMMENT "Rendering frame ${svg}"
        VERBATIM)
      list(APPEND frames_${key} "${work}/${frame}")
    elseif(svg MATCHES "^(.+\\.ico)\\.svg$")
      set(ico "${CMAKE_MATCH_1}")
      set(sizes "")
      foreach(px IN LISTS KELO_PICTURES_ICON_SIZES)
        set(png "${work}/${ico}.${px}.png")
        get_filename_component(dir "${png}" DIRECTORY)
        add_custom_command(OUTPUT "${png}"
          COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
          COMMAND "${KELO_RSVG_CONVERT}" -f png -w ${px} -h ${px} -o "${png}" "${src}"
          DEPENDS "${src}"
          COMMENT "Rendering ${svg} at ${px} px"
          VERBATIM)
        list(APPEND sizes "${png}")
      endforeach()
      get_filename_component(dir "${out}/${ico}" DIRECTORY)
      add_custom_command(OUTPUT "${out}/${ico}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
        COMMAND kelo_picture_pack ico "${out}/${ico}" ${sizes}
        DEPENDS ${sizes} kelo_picture_pack
        COMMENT "Packing ${ico}"
        VERBATIM)
      list(APPEND resources "${ico}")
      list(APPEND outputs "${out}/${ico}")
    else()
      string(REGEX REPLACE "\\.svg$" ".png" png "${svg}")
      get_filename_component(dir "${out}/${png}" DIRECTORY)
      add_custom_command(OUTPUT "${out}/${png}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
        COMMAND "${KELO_RSVG_CONVERT}" -f png -o "${out}/${png}" "${src}"
        DEPENDS "${src}"
        COMMENT "Rendering ${svg}"
        VERBATIM)
      list(APPEND resources "${png}")
      list(APPEND outputs "${out}/${png}")
    endif()
  endforeach()

  list(REMOVE_DUPLICATES gifs)
  foreach(gif IN LISTS gifs)
    string(MD5 key "${gif}")
    get_filename_component(dir "${out}/${gif}" DIRECTORY)
    add_custom_command(OUTPUT "${out}/${gif}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
      COMMAND kelo_picture_pack gif "${out}/${gif}" ${KELO_PICTURES_GIF_DELAY_MS} ${frames_${key}}
      DEPENDS ${frames_${key}} kelo_picture_pack
      COMMENT "Packing ${gif}"
      VERBATIM)
    list(APPEND resources "${gif}")
    list(APPEND outputs "${out}/${gif}")
  endforeach()

  foreach(font IN LISTS KELO_PICTURES_FONTS)
    set(src "${KELO_ROBOTO_DIR}/${font}.ttf")
    add_custom_command(OUTPUT "${out}/fonts/${font}.ttf"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${out}/fonts"
      COMMAND "${CMAKE_COMMAND}" -E copy "${src}" "${out}/fonts/${font}.ttf"
      DEPENDS "${src}"
      COMMENT "Copying ${font}.ttf"
      VERBATIM)
    list(APPEND resources "fonts/${font}.ttf")
    list(APPEND outputs "${out}/fonts/${font}.ttf")
  endforeach()

  if(ARG_AVOID)
    foreach(path IN LISTS resources)
      if(EXISTS "${ARG_AVOID}/${path}")
        message(FATAL_ERROR "Resource path \"${path}\" is built from ${folder} and also stored in ${ARG_AVOID}: keep one")
      endif()
    endforeach()
  endif()

  kelo_built_resources(${target} ${name} "the pictures and fonts" ALIASES ${resources} FILES ${outputs})
endfunction()

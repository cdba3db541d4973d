# What `cmake --install <build> --prefix <folder>` puts in place: the program in bin/, its own
# libraries and modules in lib/velmora/ (found through a relative RPATH, so the installed program
# needs neither the build folder nor LD_LIBRARY_PATH), and what the desktop needs to list it, start
# it with a link and show its icon: the desktop entry, the icon in the hicolor sizes and as SVG,
# and the AppStream metainfo.

include(GNUInstallDirs)

# The desktop entry's id (without ".desktop"), also the icon's and the metainfo's name; the program
# gives it to the desktop with QGuiApplication::setDesktopFileName.
set(KELO_DESKTOP_ID "example.tarnel.Velmora")
set(KELO_INSTALL_PRIVATE_LIBDIR "${CMAKE_INSTALL_LIBDIR}/velmora")
set(kelo_desktop_folder "${PROJECT_SOURCE_DIR}/ui/pc/desktop")

set(kelo_installed_libraries kelo_ui qor winapi singleapp zelcor orsk)
set(kelo_installed_modules kelo_webengine zelcor_audio)
set_target_properties(velmora PROPERTIES INSTALL_RPATH "$ORIGIN/../${KELO_INSTALL_PRIVATE_LIBDIR}")
set_target_properties(${kelo_installed_libraries} ${kelo_installed_modules} PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS velmora RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS ${kelo_installed_libraries} ${kelo_installed_modules}
  LIBRARY DESTINATION "${KELO_INSTALL_PRIVATE_LIBDIR}")

# The entry's Exec names the installed program by its full path, known only when installing
# (--prefix may differ from the configured prefix).
install(CODE "set(KELO_DESKTOP_TEMPLATE \"${kelo_desktop_folder}/${KELO_DESKTOP_ID}.desktop.in\")
set(KELO_DESKTOP_FILE \"${CMAKE_INSTALL_DATADIR}/applications/${KELO_DESKTOP_ID}.desktop\")
set(KELO_PROGRAM_FILE \"${CMAKE_INSTALL_BINDIR}/velmora\")")
install(SCRIPT "${PROJECT_SOURCE_DIR}/cmake/KeloInstallDesktopEntry.cmake")

install(FILES "${kelo_desktop_folder}/${KELO_DESKTOP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The icon: the program's own icon source, rendered at the hicolor sizes and kept as SVG.
set(kelo_icon_source "${PROJECT_SOURCE_DIR}/ui/pc/pictures/app_icon.ico.svg")
set(kelo_icon_folder "${PROJECT_BINARY_DIR}/desktop_icons")
set(kelo_icons "")
foreach(px 16 24 32 48 64 128 256)
  set(png "${kelo_icon_folder}/${px}/${KELO_DESKTOP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${kelo_icon_folder}/${px}"
    COMMAND "${KELO_RSVG_CONVERT}" -f png -w ${px} -h ${px} -o "${png}" "${kelo_icon_source}"
    DEPENDS "${kelo_icon_source}"
    COMMENT "Rendering the desktop icon at ${px} px"
    VERBATIM)
  list(APPEND kelo_icons "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${px}x${px}/apps")
endforeach()
add_custom_target(kelo_desktop_icons ALL DEPENDS ${kelo_icons})
install(FILES "${kelo_icon_source}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME "${KELO_DESKTOP_ID}.svg")

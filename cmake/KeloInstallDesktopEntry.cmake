# Run by `cmake --install`: writes the desktop entry with the installed program's full path in its
# Exec line. Set before: KELO_DESKTOP_TEMPLATE, KELO_DESKTOP_FILE and KELO_PROGRAM_FILE (the last
# two relative to the prefix).

set(program "${CMAKE_INSTALL_PREFIX}/${KELO_PROGRAM_FILE}")
if(program MATCHES "[\n\r%]")
  message(FATAL_ERROR "The install prefix holds a line break or a percent sign: ${CMAKE_INSTALL_PREFIX}")
endif()
# Exec quotes an argument only when it holds a reserved character (some readers split at blanks
# only); a quoted one escapes \, ", ` and $ with a backslash, and the value as a whole then doubles
# every backslash.
if(program MATCHES "[ \t\"'\\><~|&;$*?#()`]")
  string(REPLACE "\\" "\\\\" quoted "${program}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(KELO_DESKTOP_EXEC "\"${quoted}\"")
else()
  set(KELO_DESKTOP_EXEC "${program}")
endif()

set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${KELO_DESKTOP_FILE}")
message(STATUS "Installing: ${entry}")
configure_file("${KELO_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")

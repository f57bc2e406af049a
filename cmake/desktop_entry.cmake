# Runs at install time: writes the desktop entry with the final absolute paths of the
# executable's folder and of the share folder. Path= makes the share folder the working
# directory, where the program looks for its tunes first. Set beforehand:
# VERFVONK_DESKTOP_TEMPLATE, VERFVONK_DESKTOP_STAGING, VERFVONK_APP_ID,
# VERFVONK_INSTALL_PROGRAMDIR, VERFVONK_INSTALL_DATADIR, VERFVONK_INSTALL_DATAROOTDIR.
function(installed var destination)
  if(NOT IS_ABSOLUTE "${destination}")
    set(destination "${CMAKE_INSTALL_PREFIX}/${destination}")
  endif()
  cmake_path(ABSOLUTE_PATH destination BASE_DIRECTORY "$ENV{PWD}" NORMALIZE)
  string(REGEX REPLACE "(.)/$" "\\1" destination "${destination}")
  set(${var} "${destination}" PARENT_SCOPE)
endfunction()
installed(folder "${VERFVONK_INSTALL_PROGRAMDIR}")
installed(data "${VERFVONK_INSTALL_DATADIR}")

# Exec= has its own quoting rules on top of the file's escapes; rather than get them half
# right, refuse the few characters that need them. A space only needs quotes.
foreach(path IN ITEMS "${folder}" "${data}")
  if(path MATCHES "[\"`$\\\\%\n\r\t]")
    message(FATAL_ERROR "The folder ${path} holds a character that a desktop entry "
                        "cannot start a program from (\" ` $ \\ % or a control character).")
  endif()
endforeach()
set(VERFVONK_DESKTOP_EXEC "${folder}/verfvonk")
if(folder MATCHES " ")
  set(VERFVONK_DESKTOP_EXEC "\"${VERFVONK_DESKTOP_EXEC}\"")
endif()
set(VERFVONK_DESKTOP_PATH "${data}")

set(entry "${VERFVONK_DESKTOP_STAGING}/${VERFVONK_APP_ID}.desktop")
configure_file("${VERFVONK_DESKTOP_TEMPLATE}" "${entry}" @ONLY)

set(applications "${VERFVONK_INSTALL_DATAROOTDIR}/applications")
if(NOT IS_ABSOLUTE "${applications}")
  set(applications "${CMAKE_INSTALL_PREFIX}/${applications}")
endif()
cmake_path(ABSOLUTE_PATH applications BASE_DIRECTORY "$ENV{PWD}" NORMALIZE)
# file(INSTALL) honours DESTDIR and lists the file in the install manifest.
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${entry}")

# Installs the build into PREFIX and checks what landed: the executable alone in its folder,
# the pictures, help text and every tune in the share folder, the command leading to the
# executable, the installed program finding its files from elsewhere, the desktop entry
# starting the executable in the share folder, the icon, the metadata, the manual page and
# the documents, the version the same everywhere; the desktop entry and the metadata
# validated where the validators are installed. Where lintian is installed, the build is
# also packaged as the package preset lays it out (prefix /usr) and the package is checked.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(folder "${PREFIX}/${PROGRAMDIR}")
set(data "${PREFIX}/${DATADIR}")
set(share "${PREFIX}/${DATAROOTDIR}")
set(entry "${share}/applications/${APP_ID}.desktop")
set(metainfo "${share}/metainfo/${APP_ID}.metainfo.xml")
set(docs "${share}/doc/verfvonk")
set(problems "")
string(REPLACE "," ";" tunes "${TUNES}")
list(TRANSFORM tunes REPLACE "^(.+)$" "${data}/Geluid/\\1.mid")
foreach(f "${folder}/verfvonk" "${data}/Data/Help.txt" "${data}/Beeld" ${tunes}
          "${PREFIX}/${BINDIR}/verfvonk"
          "${entry}" "${metainfo}" "${share}/icons/hicolor/scalable/apps/${APP_ID}.svg"
          "${share}/icons/hicolor/256x256/apps/${APP_ID}.png"
          "${share}/man/man6/verfvonk.6.gz" "${docs}/copyright" "${docs}/changelog.gz")
  if(NOT EXISTS "${f}")
    string(APPEND problems "missing: ${f}\n")
  endif()
endforeach()
execute_process(COMMAND test -x "${folder}/verfvonk" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  string(APPEND problems "not executable: ${folder}/verfvonk\n")
endif()
# The executable's folder holds nothing else: pictures, text and tunes belong under share.
file(GLOB beside RELATIVE "${folder}" "${folder}/*")
if(NOT beside STREQUAL "verfvonk")
  string(APPEND problems "${folder} holds more than the executable: ${beside}\n")
endif()

# The command on the PATH is the program, and it tells its version without a display.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        QT_QPA_PLATFORM=xcb "${PREFIX}/${BINDIR}/verfvonk" --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "verfvonk ${VERSION}\n")
  string(APPEND problems "verfvonk --version: exit ${rc}, '${out}${err}', expected 'verfvonk ${VERSION}'\n")
endif()

# Started through the command from a folder without tunes, the installed program finds the
# paintings and the start tune in the share folder: it runs past the start-up screen to the
# menu (19 paintings) and the first tune, and names no file it could not open.
file(GLOB paintings "${data}/Beeld/*.jpg")
if(paintings OR tunes)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                          timeout --signal=TERM 8 "${PREFIX}/${BINDIR}/verfvonk"
                  WORKING_DIRECTORY "${PREFIX}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 124)
    string(APPEND problems "the installed program ended with ${rc} within 8 s:\n${err}\n")
  endif()
  if(paintings AND err MATCHES "afbeelding niet te laden")
    string(APPEND problems "the installed program did not find its paintings:\n${err}\n")
  endif()
  if(tunes AND err MATCHES "geen MIDI-bestand")
    string(APPEND problems "the installed program did not find its tunes:\n${err}\n")
  endif()
endif()

# The newest entries of the metadata and of the changelog are this version, on its day.
if(EXISTS "${metainfo}")
  file(READ "${metainfo}" text)
  string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" found "${text}")
  if(NOT CMAKE_MATCH_1 STREQUAL VERSION OR NOT CMAKE_MATCH_2 STREQUAL RELEASE_DATE)
    string(APPEND problems "metainfo: newest release '${found}', expected ${VERSION} of ${RELEASE_DATE}\n")
  endif()
  # Every screenshot the metadata names is one the build made.
  string(REGEX MATCHALL "/[^/<>]+\\.png</image>" shots "${text}")
  foreach(shot IN LISTS shots)
    string(REGEX REPLACE "^/(.*)</image>$" "\\1" shot "${shot}")
    if(NOT EXISTS "${BUILD}/screenshots/${shot}")
      string(APPEND problems "metainfo names the screenshot ${shot}, which the build did not make\n")
    endif()
  endforeach()
endif()
file(STRINGS "${SOURCE}/packaging/changelog" top LIMIT_COUNT 1)
if(NOT top MATCHES "^verfvonk \\(${VERSION}\\) ")
  string(APPEND problems "changelog: newest entry '${top}', expected version ${VERSION}\n")
endif()

if(EXISTS "${entry}")
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  file(STRINGS "${entry}" path REGEX "^Path=")
  if(NOT exec STREQUAL "Exec=${folder}/verfvonk")
    string(APPEND problems "desktop entry: '${exec}', expected 'Exec=${folder}/verfvonk'\n")
  endif()
  if(NOT path STREQUAL "Path=${data}")
    string(APPEND problems "desktop entry: '${path}', expected 'Path=${data}'\n")
  endif()
  if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${entry}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR out MATCHES "error")
      string(APPEND problems "desktop-file-validate:\n${out}\n")
    endif()
  endif()
endif()

# Offline: the screenshots and the home page are on the web site, which a build machine
# need not reach.
if(APPSTREAMCLI AND EXISTS "${metainfo}")
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic "${metainfo}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
    string(APPEND problems "appstreamcli validate:\n${out}\n")
  endif()
endif()

if(LINTIAN)
  set(pkg "${BUILD}/lintian-check")
  file(REMOVE_RECURSE "${pkg}")
  execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${pkg}"
                          -D CPACK_PACKAGING_INSTALL_PREFIX=/usr -D CPACK_INSTALL_PREFIX=/usr
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(GLOB debs "${pkg}/*.deb")
  if(NOT rc EQUAL 0 OR NOT debs)
    string(APPEND problems "cpack:\n${out}\n")
  else()
    execute_process(COMMAND dpkg-deb --field ${debs} Version OUTPUT_VARIABLE version
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT version STREQUAL VERSION)
      string(APPEND problems "package version ${version}, expected ${VERSION}\n")
    endif()
    # Music and reading aloud open their libraries by name: nothing but this field installs them.
    execute_process(COMMAND dpkg-deb --field ${debs} Depends OUTPUT_VARIABLE depends
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "," ";" opened "${OPENED_PACKAGES}")
    foreach(package IN LISTS opened)
      if(NOT depends MATCHES "(^|, )${package}( |,|$)")
        string(APPEND problems "the package does not depend on ${package}: ${depends}\n")
      endif()
    endforeach()
    # On a Wayland desktop the program runs as a Wayland client only with Qt's plugin for it.
    execute_process(COMMAND dpkg-deb --field ${debs} Recommends OUTPUT_VARIABLE recommends
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT recommends MATCHES "(^|, )qt6-wayland( |,|$)")
      string(APPEND problems "the package does not recommend qt6-wayland: ${recommends}\n")
    endif()
    execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${debs}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      string(APPEND problems "lintian:\n${out}\n")
    endif()
  endif()
  file(REMOVE_RECURSE "${pkg}")
endif()

if(problems)
  message(FATAL_ERROR "${problems}")
endif()

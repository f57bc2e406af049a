# Installs the build into PREFIX and checks what landed: the program folder complete, the
# desktop entry starting the installed executable from its own folder, the icon and the
# metadata, both validated where the validators are installed.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(folder "${PREFIX}/${PROGRAMDIR}")
set(share "${PREFIX}/${DATAROOTDIR}")
set(entry "${share}/applications/${APP_ID}.desktop")
set(metainfo "${share}/metainfo/${APP_ID}.metainfo.xml")
set(problems "")
foreach(f "${folder}/verfvonk" "${folder}/Data/Help.txt" "${folder}/Geluid" "${folder}/Beeld"
          "${entry}" "${metainfo}" "${share}/icons/hicolor/scalable/apps/${APP_ID}.svg"
          "${share}/icons/hicolor/256x256/apps/${APP_ID}.png")
  if(NOT EXISTS "${f}")
    string(APPEND problems "missing: ${f}\n")
  endif()
endforeach()
execute_process(COMMAND test -x "${folder}/verfvonk" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  string(APPEND problems "not executable: ${folder}/verfvonk\n")
endif()

if(EXISTS "${entry}")
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  file(STRINGS "${entry}" path REGEX "^Path=")
  if(NOT exec STREQUAL "Exec=${folder}/verfvonk")
    string(APPEND problems "desktop entry: '${exec}', expected 'Exec=${folder}/verfvonk'\n")
  endif()
  if(NOT path STREQUAL "Path=${folder}")
    string(APPEND problems "desktop entry: '${path}', expected 'Path=${folder}'\n")
  endif()
  if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${entry}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR out MATCHES "error")
      string(APPEND problems "desktop-file-validate:\n${out}\n")
    endif()
  endif()
endif()

if(APPSTREAMCLI AND EXISTS "${metainfo}")
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic "${metainfo}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(APPEND problems "appstreamcli validate:\n${out}\n")
  endif()
endif()

if(problems)
  message(FATAL_ERROR "${problems}")
endif()

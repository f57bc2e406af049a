# Installing: the program folder as the build assembles it (the executable with Beeld, Data
# and Geluid beside it, where the program looks for them), a desktop entry that starts the
# program from that folder, the icon and the AppStream metadata. Every destination is
# relative to the prefix, so `cmake --install <build> --prefix X` puts everything under X.
set(VERFVONK_APP_ID "example.tulpwerk.verfvonk")
set(VERFVONK_INSTALL_PROGRAMDIR "verfvonk" CACHE STRING
    "The program folder, relative to the install prefix")
set(VERFVONK_INSTALL_DATAROOTDIR "share" CACHE STRING
    "Where applications/, icons/ and metainfo/ go, relative to the install prefix")

install(TARGETS verfvonk RUNTIME DESTINATION "${VERFVONK_INSTALL_PROGRAMDIR}")
install(DIRECTORY "${VERFVONK_PROGRAM_DIR}/Beeld" "${VERFVONK_PROGRAM_DIR}/Data"
                  "${VERFVONK_PROGRAM_DIR}/Geluid"
        DESTINATION "${VERFVONK_INSTALL_PROGRAMDIR}")

# The desktop entry names the program folder by its absolute path, known only at install
# time (--prefix may move it), so it is written then.
install(CODE "
  set(VERFVONK_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/packaging/verfvonk.desktop.in\")
  set(VERFVONK_DESKTOP_STAGING \"${CMAKE_BINARY_DIR}/packaging/install\")
  set(VERFVONK_APP_ID \"${VERFVONK_APP_ID}\")
  set(VERFVONK_INSTALL_PROGRAMDIR \"${VERFVONK_INSTALL_PROGRAMDIR}\")
  set(VERFVONK_INSTALL_DATAROOTDIR \"${VERFVONK_INSTALL_DATAROOTDIR}\")")
install(SCRIPT "${CMAKE_SOURCE_DIR}/cmake/desktop_entry.cmake")

configure_file("${CMAKE_SOURCE_DIR}/packaging/metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/${VERFVONK_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${VERFVONK_APP_ID}.metainfo.xml"
        DESTINATION "${VERFVONK_INSTALL_DATAROOTDIR}/metainfo")

# The icon: the drawing itself, and PNG renderings of it for menus that do not read SVG.
install(FILES "${CMAKE_SOURCE_DIR}/assets/pictures/icoon.svg"
        DESTINATION "${VERFVONK_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps"
        RENAME "${VERFVONK_APP_ID}.svg")
set(icon_pngs "")
foreach(size 48 128 256)
  set(png "${CMAKE_BINARY_DIR}/packaging/icons/${size}/${VERFVONK_APP_ID}.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/packaging/icons/${size}"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:verfvonk_svgrender>
            "${CMAKE_SOURCE_DIR}/assets/pictures/icoon.svg" "${png}" ${size} ${size}
    DEPENDS "${CMAKE_SOURCE_DIR}/assets/pictures/icoon.svg" verfvonk_svgrender
    COMMENT "Rendering the ${size} x ${size} icon"
    VERBATIM)
  list(APPEND icon_pngs "${png}")
  install(FILES "${png}"
          DESTINATION "${VERFVONK_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(verfvonk_icons ALL DEPENDS ${icon_pngs})

# A test that installs into a folder of the build and checks what landed, and that the
# desktop entry and the metadata pass their validators where those are installed.
if(VERFVONK_TESTS)
  find_program(VERFVONK_APPSTREAMCLI appstreamcli)
  find_program(VERFVONK_DESKTOP_FILE_VALIDATE desktop-file-validate)
  add_test(NAME verfvonk_install
           COMMAND ${CMAKE_COMMAND}
                   -DBUILD=${CMAKE_BINARY_DIR}
                   -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                   -DAPP_ID=${VERFVONK_APP_ID}
                   -DPROGRAMDIR=${VERFVONK_INSTALL_PROGRAMDIR}
                   -DDATAROOTDIR=${VERFVONK_INSTALL_DATAROOTDIR}
                   -DAPPSTREAMCLI=${VERFVONK_APPSTREAMCLI}
                   -DDESKTOP_FILE_VALIDATE=${VERFVONK_DESKTOP_FILE_VALIDATE}
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_install.cmake)
endif()

# Installing: the executable in its own folder, the program's pictures, help text and tunes
# (Beeld, Data, Geluid) in the share folder where the executable looks when they are not
# beside it, a command on the PATH that leads to the executable, a desktop entry, the icon,
# the AppStream metadata, the manual page, the copyright file and the changelog. The folders
# come from cmake/layout.cmake; every destination is relative to the prefix, so
# `cmake --install <build> --prefix X` puts everything under X, and with the prefix /usr
# the layout is the Debian package's.
install(TARGETS verfvonk RUNTIME DESTINATION "${VERFVONK_INSTALL_PROGRAMDIR}")
install(DIRECTORY "${VERFVONK_PROGRAM_DIR}/Beeld" "${VERFVONK_PROGRAM_DIR}/Data"
        DESTINATION "${VERFVONK_INSTALL_DATADIR}")
# The tunes by name: a tune renamed or dropped may still lie in an older build's Geluid.
if(tune_files)
  install(FILES ${tune_files} DESTINATION "${VERFVONK_INSTALL_DATADIR}/Geluid")
endif()

# The command is a relative link to the executable: the program finds its folder through
# the link's target, and the link stays right under any prefix.
set(program "${VERFVONK_INSTALL_PROGRAMDIR}/verfvonk")
if(NOT IS_ABSOLUTE "${program}")
  set(program "/prefix/${program}")
  set(bindir "/prefix/${VERFVONK_INSTALL_BINDIR}")
  cmake_path(RELATIVE_PATH program BASE_DIRECTORY "${bindir}")
endif()
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/packaging/bin")
file(CREATE_LINK "${program}" "${CMAKE_BINARY_DIR}/packaging/bin/verfvonk" SYMBOLIC)
install(FILES "${CMAKE_BINARY_DIR}/packaging/bin/verfvonk" DESTINATION "${VERFVONK_INSTALL_BINDIR}")

# The desktop entry names the executable and the share folder by their absolute paths, known
# only at install time (--prefix may move them), so it is written then.
install(CODE "
  set(VERFVONK_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/packaging/verfvonk.desktop.in\")
  set(VERFVONK_DESKTOP_STAGING \"${CMAKE_BINARY_DIR}/packaging/install\")
  set(VERFVONK_APP_ID \"${VERFVONK_APP_ID}\")
  set(VERFVONK_INSTALL_PROGRAMDIR \"${VERFVONK_INSTALL_PROGRAMDIR}\")
  set(VERFVONK_INSTALL_DATADIR \"${VERFVONK_INSTALL_DATADIR}\")
  set(VERFVONK_INSTALL_DATAROOTDIR \"${VERFVONK_INSTALL_DATAROOTDIR}\")")
install(SCRIPT "${CMAKE_SOURCE_DIR}/cmake/desktop_entry.cmake")

include(${CMAKE_SOURCE_DIR}/cmake/documents.cmake)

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

# The provenance of every asset, and of every painting in the copyright file the package gets.
if(VERFVONK_TESTS)
  add_test(NAME verfvonk_provenance
           COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DCOPYRIGHT=${CMAKE_SOURCE_DIR}/COPYRIGHT
                   -DGENERATED=${CMAKE_BINARY_DIR}/packaging/doc/copyright "-DMANIFEST=${manifest}"
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_provenance.cmake)
endif()

# A test that installs into a folder of the build and checks what landed, and that the
# desktop entry and the metadata pass their validators where those are installed.
if(VERFVONK_TESTS)
  find_program(VERFVONK_APPSTREAMCLI appstreamcli)
  find_program(VERFVONK_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(VERFVONK_LINTIAN lintian)
  # A sanitizer build is never shipped; its package would only be checked for the sanitizers.
  set(lintian "${VERFVONK_LINTIAN}")
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(lintian "")
  endif()
  # The libraries the program opens by name, which the package must depend on itself.
  get_property(opened_packages GLOBAL PROPERTY VERFVONK_RUNTIME_PACKAGES)
  list(JOIN opened_packages "," opened_packages)
  set(tunes "")
  if(tune_files)
    list(JOIN VERFVONK_TUNES "," tunes)
  endif()
  add_test(NAME verfvonk_install
           COMMAND ${CMAKE_COMMAND}
                   -DBUILD=${CMAKE_BINARY_DIR}
                   -DSOURCE=${CMAKE_SOURCE_DIR}
                   -DVERSION=${PROJECT_VERSION}
                   -DRELEASE_DATE=${VERFVONK_RELEASE_DATE}
                   -DBINDIR=${VERFVONK_INSTALL_BINDIR}
                   -DLINTIAN=${lintian}
                   -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                   -DAPP_ID=${VERFVONK_APP_ID}
                   -DPROGRAMDIR=${VERFVONK_INSTALL_PROGRAMDIR}
                   -DDATADIR=${VERFVONK_INSTALL_DATADIR}
                   -DTUNES=${tunes}
                   -DDATAROOTDIR=${VERFVONK_INSTALL_DATAROOTDIR}
                   -DAPPSTREAMCLI=${VERFVONK_APPSTREAMCLI}
                   -DDESKTOP_FILE_VALIDATE=${VERFVONK_DESKTOP_FILE_VALIDATE}
                   -DOPENED_PACKAGES=${opened_packages}
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_install.cmake)
endif()

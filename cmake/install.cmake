# Installing: the program folder as the build assembles it (the executable with Beeld, Data
# and Geluid beside it, where the program looks for them), a command on the PATH that leads
# to it, a desktop entry that starts the program from that folder, the icon, the AppStream
# metadata, the manual page, the copyright file and the changelog. Every destination is
# relative to the prefix, so `cmake --install <build> --prefix X` puts everything under X,
# and with the prefix /usr the layout is the Debian package's.
set(VERFVONK_INSTALL_PROGRAMDIR "lib/verfvonk" CACHE STRING
    "The program folder, relative to the install prefix")
set(VERFVONK_INSTALL_BINDIR "bin" CACHE STRING
    "Where the command verfvonk goes, relative to the install prefix")
set(VERFVONK_INSTALL_DATAROOTDIR "share" CACHE STRING
    "Where applications/, icons/, metainfo/, man/ and doc/ go, relative to the install prefix")
# Build folders configured before the layout moved under lib/ still hold the old values.
if(VERFVONK_INSTALL_PROGRAMDIR MATCHES "^(opt/)?verfvonk$")
  set_property(CACHE VERFVONK_INSTALL_PROGRAMDIR PROPERTY VALUE "lib/verfvonk")
endif()
if(VERFVONK_INSTALL_DATAROOTDIR STREQUAL "usr/share")
  set_property(CACHE VERFVONK_INSTALL_DATAROOTDIR PROPERTY VALUE "share")
endif()

install(TARGETS verfvonk RUNTIME DESTINATION "${VERFVONK_INSTALL_PROGRAMDIR}")
install(DIRECTORY "${VERFVONK_PROGRAM_DIR}/Beeld" "${VERFVONK_PROGRAM_DIR}/Data"
                  "${VERFVONK_PROGRAM_DIR}/Geluid"
        DESTINATION "${VERFVONK_INSTALL_PROGRAMDIR}")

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

# The desktop entry names the program folder by its absolute path, known only at install
# time (--prefix may move it), so it is written then.
install(CODE "
  set(VERFVONK_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/packaging/verfvonk.desktop.in\")
  set(VERFVONK_DESKTOP_STAGING \"${CMAKE_BINARY_DIR}/packaging/install\")
  set(VERFVONK_APP_ID \"${VERFVONK_APP_ID}\")
  set(VERFVONK_INSTALL_PROGRAMDIR \"${VERFVONK_INSTALL_PROGRAMDIR}\")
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
                   -DDATAROOTDIR=${VERFVONK_INSTALL_DATAROOTDIR}
                   -DAPPSTREAMCLI=${VERFVONK_APPSTREAMCLI}
                   -DDESKTOP_FILE_VALIDATE=${VERFVONK_DESKTOP_FILE_VALIDATE}
                   -DOPENED_PACKAGES=${opened_packages}
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_install.cmake)
endif()

# The documents that go with an installed Verfvonk: the manual page, the copyright file
# (COPYRIGHT with a paragraph per painter of the painting pack) and the changelog. Debian
# wants the manual page and the changelog compressed, without a time stamp.
find_program(VERFVONK_GZIP gzip REQUIRED)
set(docs "${CMAKE_BINARY_DIR}/packaging/doc")
file(MAKE_DIRECTORY "${docs}")

# Where a destination lands with the configured prefix, for the manual page to name.
function(verfvonk_installed_path var destination)
  if(NOT IS_ABSOLUTE "${destination}")
    set(destination "${CMAKE_INSTALL_PREFIX}/${destination}")
  endif()
  cmake_path(NORMAL_PATH destination)
  set(${var} "${destination}" PARENT_SCOPE)
endfunction()
verfvonk_installed_path(VERFVONK_MAN_PROGRAMDIR "${VERFVONK_INSTALL_PROGRAMDIR}")
verfvonk_installed_path(VERFVONK_MAN_DATADIR "${VERFVONK_INSTALL_DATADIR}")
verfvonk_installed_path(VERFVONK_MAN_DOCDIR "${VERFVONK_INSTALL_DATAROOTDIR}/doc/verfvonk")
configure_file("${CMAKE_SOURCE_DIR}/packaging/verfvonk.6.in" "${docs}/verfvonk.6" @ONLY)
set(manifest "${VERFVONK_PAINTINGS_DIR}/MANIFEST.tsv")
if(NOT EXISTS "${manifest}")
  set(manifest "")
endif()

add_custom_command(
  OUTPUT "${docs}/verfvonk.6.gz"
  COMMAND ${VERFVONK_GZIP} -9nf -k "${docs}/verfvonk.6"
  DEPENDS "${docs}/verfvonk.6"
  VERBATIM)
add_custom_command(
  OUTPUT "${docs}/changelog.gz"
  COMMAND ${VERFVONK_GZIP} -9n -c "${CMAKE_SOURCE_DIR}/packaging/changelog" > "${docs}/changelog.gz"
  DEPENDS "${CMAKE_SOURCE_DIR}/packaging/changelog")
add_custom_command(
  OUTPUT "${docs}/copyright"
  COMMAND ${CMAKE_COMMAND} -DCOPYRIGHT=${CMAKE_SOURCE_DIR}/COPYRIGHT "-DMANIFEST=${manifest}"
          -DOUT=${docs}/copyright -P ${CMAKE_SOURCE_DIR}/cmake/copyright.cmake
  DEPENDS "${CMAKE_SOURCE_DIR}/COPYRIGHT" ${manifest} "${CMAKE_SOURCE_DIR}/cmake/copyright.cmake"
  COMMENT "Writing the copyright file with the paintings' provenance"
  VERBATIM)
add_custom_target(verfvonk_documents ALL
  DEPENDS "${docs}/verfvonk.6.gz" "${docs}/changelog.gz" "${docs}/copyright")

install(FILES "${docs}/verfvonk.6.gz" DESTINATION "${VERFVONK_INSTALL_DATAROOTDIR}/man/man6")
install(FILES "${docs}/copyright" "${docs}/changelog.gz"
        DESTINATION "${VERFVONK_INSTALL_DATAROOTDIR}/doc/verfvonk")

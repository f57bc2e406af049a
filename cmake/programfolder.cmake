# Assembles the program folder: Beeld (paintings and decoration pictures), Data, Geluid.
set(beeld "${VERFVONK_PROGRAM_DIR}/Beeld")
set(data "${VERFVONK_PROGRAM_DIR}/Data")
file(MAKE_DIRECTORY "${beeld}" "${data}" "${VERFVONK_PROGRAM_DIR}/Geluid")

# ImageMagick writes the GIF pictures; named explicitly, since another "convert" may come first.
find_program(VERFVONK_CONVERT NAMES convert-im6.q16 convert-im6 magick)
add_executable(verfvonk_svgrender tools/svgrender.cpp)
target_link_libraries(verfvonk_svgrender PRIVATE Qt6::Gui Qt6::Svg)

set(program_files "")

if(EXISTS "${VERFVONK_PAINTINGS_DIR}/MANIFEST.tsv")
  file(GLOB pack_files CONFIGURE_DEPENDS "${VERFVONK_PAINTINGS_DIR}/*.jpg")
  add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/paintings.stamp"
    COMMAND ${CMAKE_COMMAND} -DSRC=${VERFVONK_PAINTINGS_DIR} -DDST=${beeld}
            -DSTAMP=${CMAKE_BINARY_DIR}/paintings.stamp -P ${CMAKE_SOURCE_DIR}/cmake/copy_paintings.cmake
    DEPENDS ${pack_files} ${CMAKE_SOURCE_DIR}/cmake/copy_paintings.cmake
    COMMENT "Copying the paintings into Beeld"
    VERBATIM)
  list(APPEND program_files "${CMAKE_BINARY_DIR}/paintings.stamp")

  # The closing screen's picture: the pack's painter at work.
  if(VERFVONK_CONVERT)
    add_custom_command(
      OUTPUT "${beeld}/schilder.gif"
      COMMAND ${VERFVONK_CONVERT} "${VERFVONK_PAINTINGS_DIR}/extra-painter-at-work.jpg"
              -resize "1000x1200>" -dither FloydSteinberg -colors 256 "${beeld}/schilder.gif"
      DEPENDS "${VERFVONK_PAINTINGS_DIR}/extra-painter-at-work.jpg"
      COMMENT "Making Beeld/schilder.gif"
      VERBATIM)
    list(APPEND program_files "${beeld}/schilder.gif")
  endif()
else()
  message(WARNING "No painting pack in ${VERFVONK_PAINTINGS_DIR}: the program will show placeholders "
                  "instead of paintings. Set VERFVONK_PAINTINGS_DIR to the pack's folder.")
endif()

# The menu's picture frame, drawn by us.
if(VERFVONK_CONVERT AND EXISTS "${CMAKE_SOURCE_DIR}/assets/pictures/kader.svg")
  add_custom_command(
    OUTPUT "${beeld}/kader.gif"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:verfvonk_svgrender> "${CMAKE_SOURCE_DIR}/assets/pictures/kader.svg" "${CMAKE_BINARY_DIR}/kader.png" 1200 919
    COMMAND ${VERFVONK_CONVERT} "${CMAKE_BINARY_DIR}/kader.png" -dither FloydSteinberg -colors 255 "${beeld}/kader.gif"
    DEPENDS "${CMAKE_SOURCE_DIR}/assets/pictures/kader.svg" verfvonk_svgrender
    COMMENT "Making Beeld/kader.gif"
    VERBATIM)
  list(APPEND program_files "${beeld}/kader.gif")
endif()
if(NOT VERFVONK_CONVERT)
  message(WARNING "ImageMagick not found: Beeld/kader.gif and Beeld/schilder.gif are not made.")
endif()

# The help text.
if(EXISTS "${CMAKE_SOURCE_DIR}/assets/text/Help.txt")
  add_custom_command(
    OUTPUT "${data}/Help.txt"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/text/Help.txt" "${data}/Help.txt"
    DEPENDS "${CMAKE_SOURCE_DIR}/assets/text/Help.txt"
    VERBATIM)
  list(APPEND program_files "${data}/Help.txt")
endif()

add_custom_target(verfvonk_programfolder ALL DEPENDS ${program_files})
add_dependencies(verfvonk verfvonk_programfolder)

if(EXISTS "${CMAKE_SOURCE_DIR}/cmake/tunes.cmake")
  include(${CMAKE_SOURCE_DIR}/cmake/tunes.cmake)
endif()

# Screenshots for the software centres: a small tool walks the program's own screens (menu,
# puzzle, painter information) with the build's program folder and saves each as a PNG. It
# runs on a virtual X display of its own (xvfb-run picks a free one), so the shots show the
# fonts and styles of a real desktop; without a usable Xvfb it falls back to Qt's offscreen
# platform.
# The metainfo names the shots at the web site under this version, where they are published.
set(VERFVONK_SCREENSHOT_WIDTH 1600)
set(VERFVONK_SCREENSHOT_HEIGHT 900)
set(VERFVONK_SCREENSHOT_URL "https://www.tulpwerk.example/verfvonk/schermafdrukken/${PROJECT_VERSION}")

add_executable(verfvonk_screenshots tools/screenshots.cpp)
target_link_libraries(verfvonk_screenshots PRIVATE verfvonk_app Qt6::Test)

find_program(VERFVONK_XVFB_RUN xvfb-run)
find_program(VERFVONK_XAUTH xauth)
set(xvfb_run "")
if(VERFVONK_XVFB_RUN AND VERFVONK_XAUTH)
  set(xvfb_run "${VERFVONK_XVFB_RUN}")
endif()

set(shots "${CMAKE_BINARY_DIR}/screenshots")
add_custom_command(
  OUTPUT "${shots}/menu.png" "${shots}/puzzel.png" "${shots}/schilder.png"
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:verfvonk_screenshots> "-DXVFB_RUN=${xvfb_run}"
          -DPROGRAM=${VERFVONK_PROGRAM_DIR} -DOUT=${shots}
          -DWIDTH=${VERFVONK_SCREENSHOT_WIDTH} -DHEIGHT=${VERFVONK_SCREENSHOT_HEIGHT}
          -P ${CMAKE_SOURCE_DIR}/cmake/run_screenshots.cmake
  DEPENDS verfvonk_screenshots verfvonk_programfolder ${CMAKE_SOURCE_DIR}/cmake/run_screenshots.cmake
  COMMENT "Making the screenshots of the menu, a puzzle and the painter information"
  VERBATIM)
add_custom_target(verfvonk_screenshot_files ALL
  DEPENDS "${shots}/menu.png" "${shots}/puzzel.png" "${shots}/schilder.png")

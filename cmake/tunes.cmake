# The eight tunes: written in ABC under assets/tunes, turned into MIDI files in the program
# folder's Geluid by abc2midi at build time.
set(VERFVONK_TUNES wilucome ballet highreel furelise2 duits regendansje pipeswed cooleys)
find_program(VERFVONK_ABC2MIDI abc2midi)

set(tune_files "")
if(VERFVONK_ABC2MIDI)
  foreach(tune IN LISTS VERFVONK_TUNES)
    set(abc "${CMAKE_SOURCE_DIR}/assets/tunes/${tune}.abc")
    set(mid "${VERFVONK_PROGRAM_DIR}/Geluid/${tune}.mid")
    add_custom_command(
      OUTPUT "${mid}"
      COMMAND ${VERFVONK_ABC2MIDI} "${abc}" 1 -o "${mid}" -quiet -silent
      DEPENDS "${abc}"
      COMMENT "Making Geluid/${tune}.mid"
      VERBATIM)
    list(APPEND tune_files "${mid}")
  endforeach()
else()
  message(WARNING "abc2midi not found (Debian package abcmidi): Geluid gets no tunes and the music stays silent.")
endif()

add_custom_target(verfvonk_tunes ALL DEPENDS ${tune_files})
add_dependencies(verfvonk_programfolder verfvonk_tunes)

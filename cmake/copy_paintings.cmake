# Copies the paintings of the pack into the program folder's Beeld (run at build time).
file(GLOB paintings "${SRC}/*.jpg")
foreach(painting IN LISTS paintings)
  get_filename_component(name "${painting}" NAME)
  if(NOT name STREQUAL "extra-painter-at-work.jpg")
    file(COPY_FILE "${painting}" "${DST}/${name}" ONLY_IF_DIFFERENT)
  endif()
endforeach()
file(TOUCH "${STAMP}")

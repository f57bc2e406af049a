# verfvonk_soname(<var> <library file>): the name the dynamic loader knows a shared library
# by, read from the file itself, for the libraries the program opens only when it needs them.
function(verfvonk_soname result library)
  execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${library}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed OR NOT dump MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "No soname found in ${library}")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

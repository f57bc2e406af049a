# verfvonk_soname(<var> <library file>): the name the dynamic loader knows a shared library
# by, read from the file itself, for the libraries the program opens only when it needs them.
function(verfvonk_soname result library)
  execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${library}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed OR NOT dump MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "No soname found in ${library}")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# verfvonk_opened_at_run_time(<library file>): a library the program opens by its soname
# rather than links. The Debian package cannot learn it from the executable, so the package
# that holds it is noted here for the package's dependencies (cmake/package.cmake).
function(verfvonk_opened_at_run_time library)
  get_filename_component(real "${library}" REALPATH)
  execute_process(COMMAND dpkg-query -S "${real}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND owner MATCHES "^([^:]+):")
    set_property(GLOBAL APPEND PROPERTY VERFVONK_RUNTIME_PACKAGES "${CMAKE_MATCH_1}")
  endif()
endfunction()

# Where an installed Verfvonk lives, relative to the install prefix: the executable in its
# own folder under lib, the pictures, help text and tunes (the same on every architecture)
# under share, the command on the PATH in bin. The program is compiled knowing the way from
# its folder to the share folder, so it finds its files under any prefix.
set(VERFVONK_INSTALL_PROGRAMDIR "lib/verfvonk" CACHE STRING
    "The folder of the executable, relative to the install prefix")
set(VERFVONK_INSTALL_BINDIR "bin" CACHE STRING
    "Where the command verfvonk goes, relative to the install prefix")
set(VERFVONK_INSTALL_DATAROOTDIR "share" CACHE STRING
    "Where applications/, icons/, metainfo/, man/ and doc/ go, relative to the install prefix")
set(VERFVONK_INSTALL_DATADIR "${VERFVONK_INSTALL_DATAROOTDIR}/verfvonk" CACHE STRING
    "Where Beeld, Data and Geluid go, relative to the install prefix")
# Build folders configured before the layout moved under lib/ still hold the old values.
if(VERFVONK_INSTALL_PROGRAMDIR MATCHES "^(opt/)?verfvonk$")
  set_property(CACHE VERFVONK_INSTALL_PROGRAMDIR PROPERTY VALUE "lib/verfvonk")
endif()
if(VERFVONK_INSTALL_DATAROOTDIR STREQUAL "usr/share")
  set_property(CACHE VERFVONK_INSTALL_DATAROOTDIR PROPERTY VALUE "share")
endif()

# The share folder as the program reaches it from its own folder: relative when both lie
# under the prefix, else absolute.
function(verfvonk_data_from_program var)
  set(program "${VERFVONK_INSTALL_PROGRAMDIR}")
  set(data "${VERFVONK_INSTALL_DATADIR}")
  if(IS_ABSOLUTE "${data}")
    set(way "${data}")
  elseif(IS_ABSOLUTE "${program}")
    set(way "${CMAKE_INSTALL_PREFIX}/${data}")
  else()
    set(way "/prefix/${data}")
    cmake_path(RELATIVE_PATH way BASE_DIRECTORY "/prefix/${program}")
  endif()
  cmake_path(NORMAL_PATH way)
  string(REGEX REPLACE "(.)/$" "\\1" way "${way}")
  set(${var} "${way}" PARENT_SCOPE)
endfunction()
verfvonk_data_from_program(VERFVONK_DATA_FROM_PROGRAM)

cmake_minimum_required(VERSION 3.25)
# Writes OUT: the file COPYRIGHT with one paragraph per painter of the painting pack's
# MANIFEST (when given), placed before the licence paragraphs at its end. Run at build time.
file(READ "${COPYRIGHT}" text)
set(paintings "")

if(MANIFEST)
  file(READ "${MANIFEST}" manifest)
  # The manifest's fields may hold semicolons, which CMake's lists would split on.
  string(REPLACE ";" "<semicolon>" manifest "${manifest}")
  string(REGEX REPLACE "\r?\n$" "" manifest "${manifest}")
  string(REGEX REPLACE "\r?\n" ";" rows "${manifest}")
  list(POP_FRONT rows header)
  if(NOT header MATCHES "^painter_index\tprefix\tdisplay_name\tyears\tposition\tis_main\ttitle_nl\tfile_name\toriginal_title\tyear_painted\tsource\t")
    message(FATAL_ERROR "${MANIFEST}: not the columns of a painting pack's manifest")
  endif()

  set(painters "")
  foreach(row IN LISTS rows)
    string(REPLACE "\t" ";" f "${row}")
    list(GET f 0 index)
    list(GET f 1 prefix)
    list(GET f 2 name)
    list(GET f 3 years)
    list(GET f 6 title)
    list(GET f 7 file)
    list(GET f 8 original)
    list(GET f 9 painted)
    list(GET f 10 source)
    string(REGEX REPLACE "^.*(-|–)" "" died "${years}")
    set(line " ${file}: \"${title}\" (${original}), ${painted};\n  source: ${source}\n")
    if(index EQUAL 0)
      # The painter at work becomes the closing screen's picture.
      string(APPEND paintings "Files: Beeld/schilder.gif\n"
             "Copyright: ${name} (${years}), public domain\n"
             "License: public-domain\n"
             "Comment: The closing screen's picture, made by the build from a photograph of a\n"
             " painting by ${name}, who died in ${died}. Source as named in the painting\n"
             " pack's MANIFEST.tsv (a public repository, then the file's path in it):\n${line}\n")
    else()
      if(NOT index IN_LIST painters)
        list(APPEND painters ${index})
        set(prefix_${index} "${prefix}")
        set(name_${index} "${name}")
        set(years_${index} "${years}")
        set(died_${index} "${died}")
      endif()
      string(APPEND works_${index} "${line}")
    endif()
  endforeach()

  foreach(index IN LISTS painters)
    string(APPEND paintings "Files: Beeld/${prefix_${index}}-*.jpg\n"
           "Copyright: ${name_${index}} (${years_${index}}), public domain\n"
           "License: public-domain\n"
           "Comment: Photographs of paintings by ${name_${index}}, who died in ${died_${index}}.\n"
           " Sources as named in the painting pack's MANIFEST.tsv (a public repository,\n"
           " then the file's path in it):\n${works_${index}}\n")
  endforeach()
  string(REPLACE "<semicolon>" ";" paintings "${paintings}")
endif()

# The paintings' paragraphs go before the first paragraph that is a licence alone.
string(FIND "${text}" "\n\nLicense: " at)
if(at LESS 0)
  message(FATAL_ERROR "${COPYRIGHT} has no licence paragraph")
endif()
math(EXPR at "${at} + 2")
string(SUBSTRING "${text}" 0 ${at} head)
string(SUBSTRING "${text}" ${at} -1 tail)
file(WRITE "${OUT}" "${head}${paintings}${tail}")

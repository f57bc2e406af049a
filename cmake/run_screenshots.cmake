# Runs the screenshot tool (TOOL PROGRAM OUT WIDTH HEIGHT) on a virtual X display of its own
# when XVFB_RUN is given, and on Qt's offscreen platform when there is none or it cannot
# start, so that a machine without a usable X server still builds.
set(args "${PROGRAM}" "${OUT}" ${WIDTH} ${HEIGHT})
# A sanitizer build's leak report on exit would fail the build; the tests look for leaks.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
# Qt wants a private runtime folder; a build machine often has none.
set(runtime "${OUT}/.runtime")
file(MAKE_DIRECTORY "${runtime}")
file(CHMOD "${runtime}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
if(NOT DEFINED ENV{XDG_RUNTIME_DIR})
  set(ENV{XDG_RUNTIME_DIR} "${runtime}")
endif()
set(rc 1)
if(XVFB_RUN)
  set(ENV{QT_QPA_PLATFORM} xcb)
  execute_process(COMMAND "${XVFB_RUN}" -a -s "-screen 0 ${WIDTH}x${HEIGHT}x24 -nolisten tcp"
                          "${TOOL}" ${args}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(WARNING "Screenshots on a virtual X display failed (${rc}); taking them offscreen.")
  endif()
endif()
if(NOT rc EQUAL 0)
  # One offscreen screen of the shots' size, so the maximised screens fill it as on a desktop.
  file(WRITE "${runtime}/scherm.json"
       "{\"screens\": [{\"name\": \"shots\", \"x\": 0, \"y\": 0, \"width\": ${WIDTH}, "
       "\"height\": ${HEIGHT}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
  set(ENV{QT_QPA_PLATFORM} "offscreen:configfile=${runtime}/scherm.json")
  execute_process(COMMAND "${TOOL}" ${args} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The screenshot tool failed: ${rc}")
  endif()
endif()

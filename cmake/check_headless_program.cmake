# Checks the desktop's two programs: zoo (ZOO) loads no window, audio or display library, and a
# run with a window goes on in zoo-window beside it, which takes the data folder's lock itself
# and refuses to start without a display.
# WORK is a scratch folder.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/alone)

# Every library the loader would map for zoo, not only those it names itself.
execute_process(COMMAND ldd ${ZOO} OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd cannot read ${ZOO}")
endif()
set(window_names "SDL|X11|xcb|wayland|fluidsynth|jack|glib|pulse|asound|GL")
string(REGEX MATCHALL "lib[A-Za-z0-9_+-]*(${window_names})[^ /\n]*\\.so[.0-9]*" window_libraries
       "${libraries}")
if(window_libraries)
  list(REMOVE_DUPLICATES window_libraries)
  message(FATAL_ERROR "zoo loads window libraries: ${window_libraries}")
endif()

# A window run through zoo: the window program gets the arguments and the folder's lock.
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(icon_run ${ZOO} --write-icon ${WORK}/icon.png --icon-size 16 --data-dir ${WORK}/data)
execute_process(COMMAND ${icon_run} RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/icon.png)
  message(FATAL_ERROR "a window run through zoo did not reach zoo-window (${status}): ${said}")
endif()

# A start says nothing of its progress (--verbose does), and the sound library's own lines
# stay quiet even where there is no sound card to open.
set(ENV{SDL_AUDIODRIVER} "")
execute_process(COMMAND ${icon_run} RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR said MATCHES "ALSA lib|first frame drawn|paced loop")
  message(FATAL_ERROR "a window run printed more than its problems (${status}): ${said}")
endif()
set(ENV{SDL_AUDIODRIVER} dummy)

# The lock still keeps a second copy off the folder.
execute_process(COMMAND flock -n ${WORK}/data/zoo.lock ${icon_run} RESULT_VARIABLE status
                ERROR_VARIABLE said)
if(NOT status EQUAL 1 OR NOT said MATCHES "already running")
  message(FATAL_ERROR "a window run on a folder in use was not refused (${status}): ${said}")
endif()

# With no display to show the window on, the window program says so and what to do instead.
set(ENV{SDL_VIDEODRIVER} "")
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
execute_process(COMMAND ${ZOO} --data-dir ${WORK}/data RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 1 OR NOT said MATCHES "found no display" OR NOT said MATCHES "--headless"
   OR NOT said MATCHES "SDL_VIDEODRIVER=offscreen" OR NOT said MATCHES "scripts/web.sh")
  message(FATAL_ERROR "a window run without a display did not say so (${status}): ${said}")
endif()

# Without zoo-window beside it, zoo says so and fails.
file(COPY ${ZOO} DESTINATION ${WORK}/alone)
get_filename_component(name ${ZOO} NAME)
execute_process(COMMAND ${WORK}/alone/${name} --data-dir ${WORK}/data RESULT_VARIABLE status
                ERROR_VARIABLE said)
if(NOT status EQUAL 1 OR NOT said MATCHES "zoo-window: No such file")
  message(FATAL_ERROR "zoo without zoo-window did not say so (${status}): ${said}")
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "zoo loads no window library and hands window runs to zoo-window")

# Fails when a C++ source of the project differs from what clang-format makes of it.
file(GLOB_RECURSE files ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp
     ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.h ${ROOT}/fuzz/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files} RESULT_VARIABLE failed
                ERROR_VARIABLE report)
if(failed)
  message(FATAL_ERROR "Not formatted (run clang-format -i on these):\n${report}")
endif()
message(STATUS "clang-format: every source formatted")

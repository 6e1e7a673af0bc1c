# cmake -D SOURCE=<tree> -D PRESET=<preset> -D BUILD=<its build folder> -D TARGETS=<a,b> -P build_tools.cmake
# Configures the preset's build if it has not been, and builds the targets in it.
if(NOT EXISTS ${BUILD}/build.ninja)
    execute_process(COMMAND ${CMAKE_COMMAND} --preset ${PRESET} --log-level=WARNING WORKING_DIRECTORY ${SOURCE}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
string(REPLACE "," ";" TARGETS ${TARGETS})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGETS} COMMAND_ERROR_IS_FATAL ANY)

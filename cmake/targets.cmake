# Every source below the folders, found again at each build: adding a file needs no change to a CMake file.
function(vantoro_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${sources} ${headers})
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# What nearly every file includes: the standard library, glm, fmt and JSON.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_include_directories(common SYSTEM INTERFACE ${UTFCPP_INCLUDE})
target_link_libraries(common INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_precompile_headers(common INTERFACE
    <algorithm> <any> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <string>
    <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# Builds files into the program, where `builtin::Read` and QML find them under their path below BASE.
# vantoro_built_in(<object library> <unique name> BASE <folder> FILES <file>...)
function(vantoro_built_in target name)
    cmake_parse_arguments(arg "" BASE FILES ${ARGN})
    set(entries "")
    foreach(file ${arg_FILES})
        file(RELATIVE_PATH alias ${arg_BASE} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(stem ${CMAKE_CURRENT_BINARY_DIR}/${name})
    file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n" @ONLY)
    add_custom_command(OUTPUT ${stem}_qrc.cpp DEPENDS ${stem}.qrc ${arg_FILES}
        COMMAND Qt6::rcc --name ${name} --output ${stem}_qrc.cpp ${stem}.qrc COMMENT "Building in ${name}")
    target_sources(${target} PRIVATE ${stem}_qrc.cpp)
endfunction()

# Generates a .glb from every *.model.json below SOURCES and builds it in under its path below BASE. All are generated
# again when any JSON file below PARTS changes.
# vantoro_built_in_models(<object library> <unique name> BASE <folder> SOURCES <folder> PARTS <folder>)
function(vantoro_built_in_models target name)
    cmake_parse_arguments(arg "" "BASE;SOURCES;PARTS" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES}/*.model.json)
    file(GLOB_RECURSE parts CONFIGURE_DEPENDS ${arg_PARTS}/*.json)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(models "")
    foreach(source ${sources})
        file(RELATIVE_PATH path ${arg_BASE} ${source})
        string(REGEX REPLACE "\\.model\\.json$" ".glb" path ${path})
        add_custom_command(OUTPUT ${generated}/${path} DEPENDS vantoro-model ${source} ${parts}
            COMMAND vantoro-model ${source} ${generated}/${path} COMMENT "Generating ${path}")
        list(APPEND models ${generated}/${path})
    endforeach()
    vantoro_built_in(${target} ${name} BASE ${generated} FILES ${models})
endfunction()

# Every source below the folders, found again at each build: adding a file needs no change to a CMake file.
function(vantoro_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${sources} ${headers})
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# With VANTORO_UNITY, compiles the target's sources eight at a time as one file: the code that they share, from the
# templates of the standard library, fmt, JSON and gmock, is then compiled once for the eight. So a name of one file's
# own, in an anonymous namespace or static, must not be used by another file of its target: the compiler says so where
# two clash, but two free functions of one name and different parameters would become overloads without a word.
function(vantoro_unity target)
    if(VANTORO_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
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
    # Without the files' times, what rcc writes compiles to the same in every clone.
    add_custom_command(OUTPUT ${stem}_qrc.cpp DEPENDS ${stem}.qrc ${arg_FILES}
        COMMAND ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1
                $<TARGET_FILE:Qt6::rcc> --name ${name} --output ${stem}_qrc.cpp ${stem}.qrc
        COMMENT "Building in ${name}")
    target_sources(${target} PRIVATE ${stem}_qrc.cpp)
    set_source_files_properties(${stem}_qrc.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    vantoro_compiled_qml(${target} ${name} BASE ${arg_BASE} FILES ${arg_FILES})
endfunction()

# Compiles the QML files among FILES to byte code, which the QML engine takes in place of the built-in sources: a
# screen then opens without parsing and compiling its files, each time a window starts.
function(vantoro_compiled_qml target name)
    cmake_parse_arguments(arg "" BASE FILES ${ARGN})
    set(stem ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(paths "")
    foreach(file ${arg_FILES})
        if(NOT file MATCHES "\\.(qml|js)$")
            continue()
        endif()
        file(RELATIVE_PATH alias ${arg_BASE} ${file})
        string(REGEX REPLACE "\\.(qml|js)$" "_\\1.cpp" compiled ${stem}_qml/${alias})
        add_custom_command(OUTPUT ${compiled} DEPENDS Qt6::qmlcachegen ${file}
            COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path /${alias} -o ${compiled} ${file}
            COMMENT "Compiling ${alias}")
        target_sources(${target} PRIVATE ${compiled})
        string(APPEND paths "/${alias}\n")
    endforeach()
    if(paths STREQUAL "")
        return()
    endif()
    # The list names the resources; qmlcachegen writes a loader only to a file named so.
    file(CONFIGURE OUTPUT ${stem}_qml.rsp CONTENT "${paths}" @ONLY)
    add_custom_command(OUTPUT ${stem}_qmlcache_loader.cpp DEPENDS Qt6::qmlcachegen ${stem}_qml.rsp ${stem}.qrc
        COMMAND Qt6::qmlcachegen --resource-name qml_${name} --resource ${stem}.qrc -o ${stem}_qmlcache_loader.cpp @${stem}_qml.rsp
        COMMENT "Listing the compiled QML of ${name}")
    target_sources(${target} PRIVATE ${stem}_qmlcache_loader.cpp)
    # Each compiled file has a namespace of its own, and dozens of them compile in one go in a fraction of the time
    # that they take one by one, which is nearly all the same Qt headers and code. The resources and the loaders name
    # their data alike, so they stay apart.
    set_source_files_properties(${stem}_qmlcache_loader.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
    target_link_libraries(${target} PRIVATE Qt6::Qml)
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
        add_custom_command(OUTPUT ${generated}/${path} DEPENDS ${VANTORO_vantoro-model} ${source} ${parts}
            COMMAND ${VANTORO_vantoro-model} ${source} ${generated}/${path} COMMENT "Generating ${path}")
        list(APPEND models ${generated}/${path})
    endforeach()
    vantoro_built_in(${target} ${name} BASE ${generated} FILES ${models})
endfunction()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 miscompiles co_await expressions. Use a preset, which chooses Clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Qt asks for -fPIC; giving it to everything lets all targets share one precompiled header.
# No fused multiply-add: wire values and step counts depend on plain 32-bit arithmetic.
add_compile_options(-fPIC -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)

if(VANTORO_SANITIZE)
    add_compile_options(-fsanitize=${VANTORO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VANTORO_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # One cache for every clone of the tree, wherever it lies: the launcher says how.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/tools/scripts/cached-compile ${CMAKE_SOURCE_DIR})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
    # A user of a precompiled header needs only the header's compiled form, not its path, which would differ from
    # one clone to another.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

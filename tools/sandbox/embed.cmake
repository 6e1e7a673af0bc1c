# Writes a C++ source that defines vantoro::sandbox::NAME as the text of the file INPUT, or as "{}" without one. Leaves
# the source alone when it would not change, so that it is not compiled again.
# cmake -D INPUT=<file> -D OUTPUT=<source> -D NAME=<identifier> -P embed.cmake
if(EXISTS "${INPUT}")
    file(READ "${INPUT}" text)
else()
    set(text "{}")
endif()
set(source "namespace vantoro::sandbox {\nextern const char ${NAME}[];\nconst char ${NAME}[] = R\"json(${text})json\";\n}\n")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
    if(old STREQUAL source)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${source}")

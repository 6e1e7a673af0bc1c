# Writes a C++ source that defines vantoro::sandbox::NAME as the text of the file INPUT.
# cmake -D INPUT=<file> -D OUTPUT=<source> -D NAME=<identifier> -P embed.cmake
file(READ "${INPUT}" text)
file(WRITE "${OUTPUT}" "namespace vantoro::sandbox {\nextern const char ${NAME}[];\nconst char ${NAME}[] = R\"json(${text})json\";\n}\n")

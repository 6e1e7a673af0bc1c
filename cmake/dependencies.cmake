find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml QmlTools Quick Quick3D Multimedia)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)

# Through pkg-config: libzip's CMake file is broken, and httplib corrupts the heap without the defines of its .pc file.
find_package(PkgConfig REQUIRED)
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet-float64)  # floats cannot find a wide floor to a thousandth
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(opus REQUIRED IMPORTED_TARGET opus)
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.4-c++)  # FindLua picks the C build, whose errors skip destructors
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)

find_library(TINYGLTF tinygltf REQUIRED)
find_path(UTFCPP_INCLUDE utf8.h PATH_SUFFIXES utf8cpp REQUIRED)

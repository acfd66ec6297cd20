# zlib from Debian's MinGW package; minizip and jsoncpp from the unpacked Debian sources.
find_library(ZLIB_STATIC NAMES libz.a z REQUIRED)
find_path(ZLIB_INCLUDE zlib.h REQUIRED)
add_library(zlib_static INTERFACE)
target_link_libraries(zlib_static INTERFACE ${ZLIB_STATIC})
target_include_directories(zlib_static SYSTEM INTERFACE ${ZLIB_INCLUDE})

set(MINIZIP_DIR "${DEPS_DIR}/zlib-1.2.13/contrib/minizip")
if(NOT EXISTS "${MINIZIP_DIR}/unzip.c")
  message(FATAL_ERROR "minizip sources missing in ${MINIZIP_DIR}: run tools/setup.sh")
endif()
add_library(minizip STATIC ${MINIZIP_DIR}/unzip.c ${MINIZIP_DIR}/ioapi.c ${MINIZIP_DIR}/iowin32.c)
target_include_directories(minizip SYSTEM PUBLIC ${MINIZIP_DIR})
target_compile_definitions(minizip PRIVATE NOCRYPT NOUNCRYPT)
target_compile_options(minizip PRIVATE -w)
target_link_libraries(minizip PUBLIC zlib_static)

set(JSONCPP_DIR "${DEPS_DIR}/jsoncpp-1.9.5")
if(NOT EXISTS "${JSONCPP_DIR}/src/lib_json/json_value.cpp")
  message(FATAL_ERROR "jsoncpp sources missing in ${JSONCPP_DIR}: run tools/setup.sh")
endif()
add_library(jsoncpp STATIC
  ${JSONCPP_DIR}/src/lib_json/json_reader.cpp
  ${JSONCPP_DIR}/src/lib_json/json_value.cpp
  ${JSONCPP_DIR}/src/lib_json/json_writer.cpp)
target_include_directories(jsoncpp SYSTEM PUBLIC ${JSONCPP_DIR}/include)
target_include_directories(jsoncpp PRIVATE ${JSONCPP_DIR}/src/lib_json)
target_compile_options(jsoncpp PRIVATE -w)

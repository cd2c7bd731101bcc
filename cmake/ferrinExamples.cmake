# The library's example programs, built against the installed package:
#   cmake -S <prefix>/share/ferrin/examples -B build -DCMAKE_PREFIX_PATH=<prefix>
#   cmake --build build && build/dav_unit_demo
# dav_unit_demo drives the DAV unit through its exported functions against a
# loopback PCS and PTS (loopback_peers.h: both servers written on the
# library's own connections, ready to test a host against); platform_demo
# shows the base library and loads libferrin.so the way a host does.
cmake_minimum_required(VERSION 3.22)
project(ferrin_examples LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

find_package(ferrin 1 REQUIRED CONFIG)

add_executable(dav_unit_demo dav_unit_demo.cpp)
target_link_libraries(dav_unit_demo PRIVATE ferrin::ferrin)

add_executable(platform_demo platform_demo.cpp)
target_link_libraries(platform_demo PRIVATE ferrin::zuvodirurad_standin ${CMAKE_DL_LIBS})
target_compile_definitions(platform_demo PRIVATE FERRIN_LIBRARY_FILE="$<TARGET_FILE:ferrin::ferrin>")

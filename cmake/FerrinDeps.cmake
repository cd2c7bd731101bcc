# Dependencies, all from Debian's packages (scripts/setup.sh installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)

add_library(ferrin_deps INTERFACE)
target_link_libraries(ferrin_deps INTERFACE
  PkgConfig::TINYXML PkgConfig::JSONCPP PkgConfig::PUGIXML ZLIB::ZLIB)
install(TARGETS ferrin_deps EXPORT ferrinTargets)

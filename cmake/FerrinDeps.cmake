# Dependencies, all from Debian's packages (scripts/setup.sh installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)

# What hosts compile and link with as well: the installed headers include
# jsoncpp's and pugixml's (qrn::Json, qrn::pugi).
add_library(ferrin_public_deps INTERFACE)
target_link_libraries(ferrin_public_deps INTERFACE PkgConfig::JSONCPP PkgConfig::PUGIXML)
install(TARGETS ferrin_public_deps EXPORT ferrinTargets)

# What only the library's own sources use: hosts neither see nor link them.
add_library(ferrin_private_deps INTERFACE)
target_link_libraries(ferrin_private_deps INTERFACE PkgConfig::TINYXML ZLIB::ZLIB)

# Both, for the targets built from the library's sources (its objects, the
# static archive the tests link). Installed with the public part only, under
# its old name.
add_library(ferrin_deps INTERFACE)
target_link_libraries(ferrin_deps INTERFACE ferrin_public_deps $<BUILD_INTERFACE:ferrin_private_deps>)
install(TARGETS ferrin_deps EXPORT ferrinTargets)

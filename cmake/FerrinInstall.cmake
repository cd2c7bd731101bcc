# Install rules: the two libraries, the headers a host needs, the CMake
# package (find_package(ferrin), target ferrin::ferrin) and the pkg-config
# file (ferrin.pc).
#
# Both packages find their prefix from where they lie, so an installed tree
# works under any prefix and keeps working when it is moved. libferrin.so
# finds libzuvodirurad_standin.so.1 in its own folder through its run path
# ($ORIGIN, written as RUNPATH: LD_LIBRARY_PATH still comes first and the
# system's folders are still searched when the library is not beside it).
#
# Headers. Hosts include <ferrin/Ferrin.h> and <ferrin/protocol/...>, which
# needs include/ alone on the include path (the library's headers include
# each other by paths relative to themselves: scripts/relative_includes.sh),
# or the older form <Ferrin.h> and <protocol/...>: both packages also put
# include/ferrin/ and include/ferrin/zuvodirurad_standin/ on the include
# path. The headers are chosen by folder when the tree is installed, so a
# new message header (in a new folder too) needs no edit here:
#   - every header of protocol/ (the message classes and their exported
#     bases) and at the top of the tree;
#   - every header elsewhere in the library that exports something: a line
#     with FERRIN_API outside a comment;
#   - every header those include with #include "...", followed to the end
#     (the headers the build generates, such as FerrinVersion.h, among
#     them: they are installed at the top, beside Ferrin.h);
#   - all headers of the base library (zuvodirurad_standin/).
# Internal headers are never installed: every header in a folder named
# codec/ (the body-style toolkit, protocol/codec/) or detail/ (the helpers a
# family of messages shares, the factories and the receiver engine's state),
# and the unit's folders (FERRIN_UNIT_DIRS). A header that hosts get must
# not include one of them: the install stops naming the header that does.
# Include the toolkit from a message's .cpp, never from its .h.
include(CMakePackageConfigHelpers)

# The unit's folders: its handlers, threads and work items.
set(FERRIN_UNIT_DIRS ThreadManage PCSHandler PTSHandler MemmoryPool VoziParser)

set_target_properties(ferrin PROPERTIES INSTALL_RPATH "$ORIGIN")
target_link_options(ferrin PRIVATE -Wl,--enable-new-dtags)
target_include_directories(ferrin INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

install(TARGETS ferrin zuvodirurad_standin EXPORT ferrinTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY zuvodirurad_standin DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ferrin
  FILES_MATCHING PATTERN "*.h")
install(CODE "
  set(FERRIN_SOURCE_DIR \"${CMAKE_CURRENT_SOURCE_DIR}\")
  set(FERRIN_HEADER_DIRS \"${FERRIN_SOURCE_DIRS}\")
  set(FERRIN_BASE_DIR zuvodirurad_standin)
  set(FERRIN_GENERATED_DIR \"${FERRIN_GENERATED_DIR}\")
  set(FERRIN_UNIT_DIRS \"${FERRIN_UNIT_DIRS}\")
  set(FERRIN_INCLUDE_DEST \"${CMAKE_INSTALL_INCLUDEDIR}/ferrin\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/FerrinInstallHeaders.cmake\")
")

install(EXPORT ferrinTargets NAMESPACE ferrin::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ferrin)
configure_package_config_file(cmake/ferrinConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/ferrinConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ferrin)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ferrinConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ferrinConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/ferrinConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ferrin)

# ferrin.pc: the prefix is found from the file's own folder (${pcfiledir});
# folders configured as absolute paths stay absolute. It requires jsoncpp
# and pugixml, whose headers the message headers include. Only the shared
# library is installed, and it links TinyXML and zlib itself: the file names
# neither (no Requires.private), so a host builds without their development
# packages, as with the CMake package.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(FERRIN_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH _up /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
  string(REGEX REPLACE "/$" "" _up "${_up}")
  set(FERRIN_PC_PREFIX "\${pcfiledir}/${_up}")
endif()
foreach(kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
    set(FERRIN_PC_${kind} "${CMAKE_INSTALL_${kind}}")
  else()
    set(FERRIN_PC_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
  endif()
endforeach()
configure_file(cmake/ferrin.pc.in ${CMAKE_CURRENT_BINARY_DIR}/ferrin.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ferrin.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The example programs and the loopback PCS and PTS they run against, as
# sources that a host builds against the installed package (their own
# CMakeLists.txt; see cmake/ferrinExamples.cmake).
install(FILES examples/dav_unit_demo.cpp examples/platform_demo.cpp examples/loopback_peers.h
  DESTINATION ${CMAKE_INSTALL_DATADIR}/ferrin/examples)
install(FILES cmake/ferrinExamples.cmake DESTINATION ${CMAKE_INSTALL_DATADIR}/ferrin/examples
  RENAME CMakeLists.txt)

# Install rules, the CMake package config and the pkg-config file.
include(CMakePackageConfigHelpers)

install(TARGETS ferrin zuvodirurad_standin EXPORT ferrinTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(dir ${FERRIN_SOURCE_DIRS} zuvodirurad_standin)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    install(DIRECTORY ${dir} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ferrin
      FILES_MATCHING PATTERN "*.h")
  endif()
endforeach()
file(GLOB _root_headers ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
install(FILES ${_root_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ferrin)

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

configure_file(cmake/ferrin.pc.in ${CMAKE_CURRENT_BINARY_DIR}/ferrin.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ferrin.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

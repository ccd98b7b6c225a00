# Install rules and the exported CMake packages Orbelin and Vantrel.
include(CMakePackageConfigHelpers)

set(ORBELIN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake)

install(TARGETS Orbelin EXPORT OrbelinTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY core/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbelin
  FILES_MATCHING PATTERN "*.h")
install(EXPORT OrbelinTargets NAMESPACE Orbelin:: DESTINATION ${ORBELIN_CMAKE_DIR}/Orbelin)

install(TARGETS Vantrel EXPORT VantrelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY sipparser/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vantrel
  FILES_MATCHING PATTERN "*.h")
install(EXPORT VantrelTargets NAMESPACE Vantrel:: DESTINATION ${ORBELIN_CMAKE_DIR}/Vantrel)

foreach(pkg Orbelin Vantrel)
  configure_package_config_file(cmake/${pkg}Config.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/${pkg}Config.cmake
    INSTALL_DESTINATION ${ORBELIN_CMAKE_DIR}/${pkg})
  write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${pkg}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pkg}Config.cmake
                ${CMAKE_CURRENT_BINARY_DIR}/${pkg}ConfigVersion.cmake
          DESTINATION ${ORBELIN_CMAKE_DIR}/${pkg})
endforeach()

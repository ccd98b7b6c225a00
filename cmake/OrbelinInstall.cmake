# Install rules and the exported CMake packages Orbelin and Vantrel.
include(CMakePackageConfigHelpers)

set(ORBELIN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake)

# Installed libraries find each other (libVantrel needs libOrbelin) in the
# folder they are installed in, wherever the prefix is.
set_target_properties(Orbelin Vantrel PROPERTIES INSTALL_RPATH "$ORIGIN")

# Headers: every header of a library is installed (new ones too, without
# editing this file) except the internal ones listed here, which only the
# library's own sources include. An internal header that an installed one
# starts to include must leave its list; CI checks that every include of an
# installed header is installed.
set(ORBELIN_INTERNAL_HEADERS
  FWDefinitionEntry.h         # rows of the error and message name tables
  platform/FWPath.h           # path separators of file names
  platform/FWPlatformMutex.h  # the shared-memory mutex behind FWMutex
  platform/FWTextFile.h       # line-by-line text file reading
)
set(VANTREL_INTERNAL_HEADERS
  SIPParameterOwner.h         # shared code of the classes that own parameters
  SIPSingleValueParser.h      # shared code of the single-value headers
  SIPTextWriter.h             # delimiters appended while writing
)

# install(DIRECTORY) arguments that leave the listed headers of `folder` out.
function(orbelin_header_exclusions out folder)
  set(args)
  foreach(header ${ARGN})
    string(REPLACE "." "\\." escaped "${header}")
    list(APPEND args REGEX "/${folder}/${escaped}$" EXCLUDE)
  endforeach()
  set(${out} ${args} PARENT_SCOPE)
endfunction()
orbelin_header_exclusions(ORBELIN_HEADER_EXCLUSIONS core ${ORBELIN_INTERNAL_HEADERS})
orbelin_header_exclusions(VANTREL_HEADER_EXCLUSIONS sipparser ${VANTREL_INTERNAL_HEADERS})

install(TARGETS Orbelin EXPORT OrbelinTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY core/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbelin
  FILES_MATCHING PATTERN "*.h" ${ORBELIN_HEADER_EXCLUSIONS})
install(EXPORT OrbelinTargets NAMESPACE Orbelin:: DESTINATION ${ORBELIN_CMAKE_DIR}/Orbelin)

install(TARGETS Vantrel EXPORT VantrelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY sipparser/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vantrel
  FILES_MATCHING PATTERN "*.h" ${VANTREL_HEADER_EXCLUSIONS})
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

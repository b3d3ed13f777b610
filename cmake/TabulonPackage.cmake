# What `cmake --install` puts under the prefix, and the Debian package of the same:
#
#   lib/libtabulon*.a                 the component and the kit's layers
#   include/tabulon/*.h               the public headers, the kit's among them
#   lib/cmake/Tabulon/                find_package(Tabulon): Tabulon::tabulon, Tabulon::kit
#   lib/pkgconfig/tabulon.pc          pkg-config --static --cflags --libs tabulon
#
# Both package files are relative to where they lie, so the installed tree can be
# moved; lib is the system's library folder (lib/<multiarch> under /usr).
include(CMakePackageConfigHelpers)

set(TABULON_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tabulon)

install(TARGETS tabulon tabulon_component_support tabulon_kit ${TABULON_KIT_LAYERS}
  EXPORT TabulonTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${TABULON_PUBLIC_HEADERS}
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tabulon)
install(EXPORT TabulonTargets
  NAMESPACE Tabulon::
  DESTINATION ${TABULON_CMAKE_DIR})

configure_package_config_file(cmake/TabulonConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/TabulonConfig.cmake
  INSTALL_DESTINATION ${TABULON_CMAKE_DIR})
write_basic_package_version_file(
  ${CMAKE_CURRENT_BINARY_DIR}/TabulonConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/TabulonConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/TabulonConfigVersion.cmake
    cmake/TabulonDependencies.cmake
  DESTINATION ${TABULON_CMAKE_DIR})

# The pkg-config file finds the prefix from its own folder.
file(RELATIVE_PATH TABULON_PC_PREFIX_FROM_PCDIR
  /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" TABULON_PC_PREFIX_FROM_PCDIR "${TABULON_PC_PREFIX_FROM_PCDIR}")
configure_file(cmake/tabulon.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tabulon.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tabulon.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# `cpack -G DEB` in the build folder: one development package with the libraries,
# headers and package files, installed under /usr. Its dependencies are the
# development packages of the libraries that a program linking Tabulon's static
# libraries links too.
set(CPACK_PACKAGE_NAME libtabulon-dev)
set(CPACK_PACKAGE_VENDOR "Tabulon")
set(CPACK_PACKAGE_CONTACT "Tabulon developers <tabulon@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "multi-column outline list component and its kit (static libraries and headers)")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-dev, libfreetype-dev, libfontconfig-dev, pkgconf | pkg-config")
include(CPack)

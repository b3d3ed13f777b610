# What `cmake --install` puts under the prefix, and the Debian packages of the same.
# With TABULON_SHARED_LIBS (the default):
#
#   lib/libtabulon.so.0, lib/libtabulon-kit.so.0   the component, the kit (runtime)
#   lib/libtabulon.so, lib/libtabulon-kit.so       the links a program's build uses
#   include/tabulon/*.h                            the public headers, the kit's among
#                                                  them, including each other as "X.h"
#   lib/cmake/Tabulon/      find_package(Tabulon): Tabulon::tabulon, Tabulon::kit
#   lib/pkgconfig/tabulon.pc                       pkg-config --cflags --libs tabulon
#   share/doc/<package>/    copyright and changelog of each package
#
# Without it, lib/libtabulon*.a, the static libraries, take the shared ones' place.
# Both package files are relative to where they lie, so the installed tree can be
# moved; lib is the system's library folder (lib/<multiarch> under /usr).
#
# `cpack -G DEB` in a build folder configured for /usr (scripts/package.sh) makes
# libtabulon0 (the shared libraries), libtabulon-dev (everything a program's build
# needs) and their -dbgsym packages (the debug information stripped from the
# libraries).
include(CMakePackageConfigHelpers)

set(TABULON_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tabulon)
set(TABULON_PACKAGE_MAINTAINER
  "Tabulon maintainers <maintainers@users.noreply.c-seed-9db3ee9f.example>"
  CACHE STRING "The Debian packages' maintainer, as Name <address>")

# The headers as installed (cmake/TabulonInstalledHeaders.cmake).
set(header_list ${CMAKE_CURRENT_BINARY_DIR}/installed-headers.txt)
string(REPLACE ";" "\n" header_lines "${TABULON_PUBLIC_HEADERS}")
file(WRITE ${header_list} "${header_lines}\n")
set(installed_header_dir ${CMAKE_CURRENT_BINARY_DIR}/installed-include/tabulon)
set(installed_headers)
foreach(header ${TABULON_PUBLIC_HEADERS})
  get_filename_component(name ${header} NAME)
  list(APPEND installed_headers ${installed_header_dir}/${name})
endforeach()
add_custom_command(OUTPUT ${installed_headers}
  COMMAND ${CMAKE_COMMAND} -DHEADERS=${header_list} -DOUTPUT=${installed_header_dir}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/TabulonInstalledHeaders.cmake
  DEPENDS ${TABULON_PUBLIC_HEADERS} ${header_list}
    ${CMAKE_CURRENT_SOURCE_DIR}/cmake/TabulonInstalledHeaders.cmake
  COMMENT "Writing the public headers as installed")
add_custom_target(tabulon_installed_headers ALL DEPENDS ${installed_headers})
install(FILES ${installed_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tabulon
  COMPONENT development)

if(TABULON_SHARED_LIBS)
  install(TARGETS tabulon_shared tabulon_kit_shared
    EXPORT TabulonTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
      NAMELINK_COMPONENT development)
  set(TABULON_STATIC_PACKAGE OFF)
  set(TABULON_PC_LIBS "-L\${libdir} -ltabulon -ltabulon-kit")
  set(TABULON_PC_REQUIRES "")
else()
  install(TARGETS tabulon tabulon_component_support tabulon_kit ${TABULON_KIT_LAYERS}
    EXPORT TabulonTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
  install(FILES cmake/TabulonDependencies.cmake DESTINATION ${TABULON_CMAKE_DIR}
    COMPONENT development)
  set(TABULON_STATIC_PACKAGE ON)
  # Static libraries need what they link in turn on the program's command line.
  set(TABULON_PC_LIBS "-L\${libdir} -ltabulon -ltabulon_component_support -ltabulon_interface -ltabulon_graphics -ltabulon_app -ltabulon_display -ltabulon_kernel -ltabulon_support -pthread")
  set(TABULON_PC_REQUIRES "sdl2 freetype2 fontconfig harfbuzz icu-uc icu-i18n")
endif()
install(EXPORT TabulonTargets
  NAMESPACE Tabulon::
  DESTINATION ${TABULON_CMAKE_DIR}
  COMPONENT development)

configure_package_config_file(cmake/TabulonConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/TabulonConfig.cmake
  INSTALL_DESTINATION ${TABULON_CMAKE_DIR})
write_basic_package_version_file(
  ${CMAKE_CURRENT_BINARY_DIR}/TabulonConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/TabulonConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/TabulonConfigVersion.cmake
  DESTINATION ${TABULON_CMAKE_DIR}
  COMPONENT development)

# The pkg-config file finds the prefix from its own folder.
file(RELATIVE_PATH TABULON_PC_PREFIX_FROM_PCDIR
  /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" TABULON_PC_PREFIX_FROM_PCDIR "${TABULON_PC_PREFIX_FROM_PCDIR}")
configure_file(cmake/tabulon.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tabulon.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tabulon.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)

# Each package's copyright (the licence) and changelog, where Debian looks for them.
set(TABULON_DEB_RUNTIME libtabulon0)
set(TABULON_DEB_DEVELOPMENT libtabulon-dev)
if(TABULON_SHARED_LIBS)
  set(TABULON_DEB_COMPONENTS runtime development)
else()
  set(TABULON_DEB_COMPONENTS development)
endif()
configure_file(cmake/debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
# gzip -n: no name or time stamp inside, so the same changelog gives the same bytes.
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${changelog_gz}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(tabulon_changelog ALL DEPENDS ${changelog_gz})
foreach(component ${TABULON_DEB_COMPONENTS})
  string(TOUPPER ${component} upper)
  set(package ${TABULON_DEB_${upper}})
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
    RENAME copyright COMPONENT ${component})
  install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
    COMPONENT ${component})
endforeach()

set(CPACK_PACKAGE_NAME tabulon)
set(CPACK_PACKAGE_VENDOR "Tabulon")
set(CPACK_PACKAGE_CONTACT "${TABULON_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TABULON_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${TABULON_DEB_COMPONENTS})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${TABULON_DEB_RUNTIME})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(TABULON_DEB_ABOUT "Tabulon is a list of rows in columns with an outline of expandable rows,
a header that sorts, resizes and moves columns, and texts cut to fit. It
runs on its own kit of windows, views, messages and threads, drawn into a
software framebuffer and shown through SDL2.")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "multi-column outline list component and its kit
${TABULON_DEB_ABOUT}

This package holds the shared libraries.")
# The libraries' dependencies as dpkg-shlibdeps finds them, and a shlibs file and
# the ldconfig trigger for programs linking them.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${TABULON_DEB_DEVELOPMENT})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "multi-column outline list component and its kit (development files)
${TABULON_DEB_ABOUT}

This package holds the headers, the CMake package and the pkg-config file.")
if(TABULON_SHARED_LIBS)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "${TABULON_DEB_RUNTIME} (= ${PROJECT_VERSION})")
else()
  # A program linking the static libraries links these libraries too.
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "libsdl2-dev, libfreetype-dev, libfontconfig-dev, libharfbuzz-dev, libicu-dev, pkgconf | pkg-config")
endif()
include(CPack)

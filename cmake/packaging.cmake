# Installing Grafyx as a desktop program: the executable, its launcher, its icon in the sizes
# the desktop looks for, its AppStream metainfo, the lesson file type, the example lessons,
# the manual page and the Debian copyright and changelog; and a Debian package of them.
include(GNUInstallDirs)

set(GRAFYX_APP_ID io.github.grafyx.Grafyx)
set(GRAFYX_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)

install(TARGETS grafyx RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${GRAFYX_DIST_DIR}/${GRAFYX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GRAFYX_DIST_DIR}/${GRAFYX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${GRAFYX_DIST_DIR}/icons/grafyx.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The PNGs are rendered from the SVG by scripts/render_icons.sh and kept in the tree.
foreach(side 48 256)
  install(FILES ${GRAFYX_DIST_DIR}/icons/grafyx-${side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
          RENAME grafyx.png)
endforeach()

# The desktop learns the lesson file type from this; the launcher says it opens it.
install(FILES ${GRAFYX_DIST_DIR}/${GRAFYX_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${GRAFYX_APP_ID}.xml)
# The example lessons, whichever the tree holds.
file(GLOB GRAFYX_EXAMPLE_LESSONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.grafyx)
if(GRAFYX_EXAMPLE_LESSONS)
  install(FILES ${GRAFYX_EXAMPLE_LESSONS} DESTINATION ${CMAKE_INSTALL_DATADIR}/grafyx/examples)
endif()

# Debian wants the manual page and the changelog compressed the same way on every build:
# gzip -9n keeps no name or time stamp. They are made when CMake configures, and again
# whenever their source changes.
find_program(GRAFYX_GZIP gzip REQUIRED)
function(grafyx_gzip source target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND ${GRAFYX_GZIP} -9n -c ${source} OUTPUT_FILE ${target}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
set(GRAFYX_COMPRESSED_DIR ${PROJECT_BINARY_DIR}/compressed)
file(MAKE_DIRECTORY ${GRAFYX_COMPRESSED_DIR})
grafyx_gzip(${GRAFYX_DIST_DIR}/grafyx.1 ${GRAFYX_COMPRESSED_DIR}/grafyx.1.gz)
grafyx_gzip(${GRAFYX_DIST_DIR}/debian/changelog ${GRAFYX_COMPRESSED_DIR}/changelog.gz)
install(FILES ${GRAFYX_COMPRESSED_DIR}/grafyx.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${GRAFYX_DIST_DIR}/debian/copyright ${GRAFYX_COMPRESSED_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/grafyx)

set(GRAFYX_PACKAGE_MAINTAINER "Grafyx maintainers <grafyx@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME grafyx)
set(CPACK_PACKAGE_VENDOR Grafyx)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphing tool for teaching first-year calculus")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Grafyx draws a function in rectangular, polar or parametric form or as a\n"
       "sequence, lists its values, approximates its integral by five rules with the\n"
       "shapes shaded, finds zeros by Newton-Raphson, sums series, keeps a small data\n"
       "table with statistics and a least-squares line, and saves, copies and prints\n"
       "its graphs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
# The package carries the program without its debugging information.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GRAFYX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the runtime packages of the libraries the executable really links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)

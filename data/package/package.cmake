# The Debian package (scripts/package runs CPack): vistrola_<version>_amd64.deb holding the install
# tree under /usr. Its dependencies are the libraries the programs link (dpkg-shlibdeps) plus what
# they load or run by name (libavformat): a Chinese font for the interface and the
# captions, and the media tools. The menu, MIME, icon and manual page caches are refreshed by the
# dpkg triggers of the packages that own them (desktop-file-utils, shared-mime-info,
# hicolor-icon-theme, man-db), so the package has no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vistrola)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quenmark")
set(CPACK_PACKAGE_CONTACT "Vistrola maintainers <maintainers@vistrola.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "photo albums as Video CD and Super Video CD slideshows")
# CPack puts the summary first and indents these lines itself; an empty line separates paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vistrola turns photo albums into slideshow discs for home players: Video CD
(VCD) and Super Video CD (SVCD). Albums of photos get music, transitions,
hold times and captions; the program renders every frame, encodes MPEG, adds
the music, builds a CUE/BIN disc image with menus and playback control, and
burns it or exports the albums as MPEG files.

The package holds the desktop program vistrola and the command line program
vistrola-make, which runs the same work without a window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vistrola.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libavformat is loaded at run time (src/production/tools/avformatlib.h), so dpkg-shlibdeps does not
# see it: the package of the major version the programs were built against is named here.
string(REGEX MATCH "^[0-9]+" _avformat_major "${AVFORMAT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libavformat${_avformat_major}, mjpegtools, vcdimager, fonts-wqy-zenhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cdrdao, gstreamer1.0-plugins-good, qt6-translations-l10n, adwaita-icon-theme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)

# Debian's documents of every package: the copyright and the changelog (changelog.gz, as a
# native package names it).
set(_doc ${CMAKE_CURRENT_BINARY_DIR}/package-doc)
execute_process(COMMAND date -u -R -d "${VISTROLA_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE VISTROLA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${_doc}/changelog @ONLY)
add_custom_command(OUTPUT ${_doc}/changelog.gz
  COMMAND gzip -9 -n -c ${_doc}/changelog > ${_doc}/changelog.gz
  DEPENDS ${_doc}/changelog)
add_custom_target(vistrola_package_doc ALL DEPENDS ${_doc}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${_doc}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vistrola)

include(CPack)

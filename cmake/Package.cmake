# cpack -G DEB: a Debian package of what cmake --install puts in place, under
# /usr, with the libraries it needs found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME pandolin)
set(CPACK_PACKAGE_VENDOR "Pandolin developers")
set(CPACK_PACKAGE_CONTACT "Pandolin developers <pandolin@example.jp>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Describe a piece of software once and write its Shift-JIS ReadMe")
set(CPACK_PACKAGE_DESCRIPTION
    "Pandolin keeps what a ReadMe says about a small piece of software in one
project file: name, summary, notes, usage, author details, update history and
a file tree with a comment per file. It writes the ReadMe text file in
Shift-JIS with CR LF line ends, or in UTF-8, laid out as the author chose. The
package holds the desktop program, pandolin, and the command-line tool,
pandolin-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://pandolin.example.jp/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and buttons in Japanese, and a font that shows the
# dialogs' Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The package's copyright and changelog, as Debian keeps them per package.
set(package_docs ${CMAKE_INSTALL_DATADIR}/doc/pandolin)
configure_file(${PROJECT_SOURCE_DIR}/resources/package/changelog ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/package/changelog.gz
  COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/package/changelog > ${PROJECT_BINARY_DIR}/package/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/package/changelog
  VERBATIM)
add_custom_target(pandolin_package_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/package/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION ${package_docs})

include(CPack)

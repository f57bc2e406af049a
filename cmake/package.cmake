# The Debian package, made by CPack from the install rules; the `package` preset installs
# under /usr: the executable in /usr/lib/verfvonk, its pictures, help text and tunes in
# /usr/share/verfvonk, the command /usr/bin/verfvonk, the desktop entry, icons, metadata,
# manual page and documents under /usr/share. The paintings come from the build's program
# folder, so the package holds them.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "verfvonk")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tulpwerk")
set(CPACK_PACKAGE_CONTACT "Tulpwerk <info@tulpwerk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "famous paintings as jigsaw puzzles for children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Verfvonk teaches children famous paintings through jigsaw puzzles: 76\n"
    "paintings by nineteen painters, from three by three up to ten by ten pieces,\n"
    "put together by dragging or clicking, with music. After each puzzle the\n"
    "program tells about the painter. All texts of the program are in Dutch.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tulpwerk.example/verfvonk/")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# The libraries the executable links come from dpkg-shlibdeps; what it only loads at run
# time (platform plugins, the dialog buttons' Dutch, the sound font, the fonts, the Dutch
# voice, and the music and speech libraries it opens by name) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
get_property(opened_packages GLOBAL PROPERTY VERFVONK_RUNTIME_PACKAGES)
list(REMOVE_DUPLICATES opened_packages)
list(JOIN opened_packages ", " opened_packages)
# Qt's SVG icon engine (the window icon) is part of libqt6svg6 up to Debian 12 and a package
# of its own from Debian 13 on: either satisfies it, so one package installs on both.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-svg-plugins | libqt6svg6 (<< 6.5), qt6-translations-l10n, timgm6mb-soundfont, fonts-liberation, espeak-ng-data")
if(opened_packages)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${opened_packages}")
endif()
# Desktops on Wayland (GNOME and KDE on Debian 13) run the program as a Wayland client with
# Qt's Wayland plugin; without it Qt falls back to X11 through Xwayland, where there is one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
# Install with DESTDIR, so that the install-time script writing the desktop entry sees the
# final prefix and not CPack's staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
include(CPack)

# The Debian package (cpack -G DEB in a Release build folder; ./setup package does it all).
# The version is the project's; the package's dependencies are read from the built programs by
# dpkg-shlibdeps (package dpkg-dev), so there is no hand-kept list to fall behind.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "velomatix")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Velomatix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "training diary for cyclists and runners")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "velomatix")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME "velomatix")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")  # velomatix_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velomatix developers <velomatix@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/velomatix/velomatix")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The extended description below the summary line; CPack indents it and marks empty lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velomatix keeps the rides and runs of several riders: it reads the Torkon
power meter over a serial port, imports FIT, TCX, GPX, PWX, HRM, SRM and CSV
files (also compressed or in zip archives), and shows each trip with its
power, heart rate, cadence, speed and altitude, a diary, a calendar, scans
and zone evaluations.

The package holds the program velomatix and the command-line tool
velomatix-cli, which reads and writes the same files.")

include(CPack)

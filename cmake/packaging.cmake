# SPDX-License-Identifier: Apache-2.0
# Debian packages: libquor0 (the `runtime` component: the shared library, message files,
# documentation and the tool) and libquor-dev (the `dev` component: headers, the link-time
# library, the CMake package and quor.pc). Binaries are stripped; the run-time dependencies
# come from dpkg-shlibdeps, so they name the ICU and C++ runtime packages the library was
# linked against.
set(CPACK_PACKAGE_NAME quor)
set(CPACK_PACKAGE_VENDOR "The quor developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Character-aware strings, identifiers, dates and messages for Oracle NLS applications")
set(CPACK_PACKAGE_CONTACT "quor developers <quor@localhost>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_COMPONENTS_ALL runtime dev)
set(CPACK_DEB_COMPONENT_INSTALL ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://localhost/quor")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libquor0)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "Character-aware strings for Oracle NLS applications: the shared library\n\
QuorString, QuorSplitString, QuorDate and QuorMsgDlg count, cut, search, compare,\n\
case and split characters in the client character set NLS_LANG names. This\n\
package holds the shared library, its message files, the quor tool and the\n\
documentation.")
# A shlibs file, so that packages built against libquor0 depend on it (any later version of
# the same SONAME will do), and ldconfig when the library is installed and removed.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libquor-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The headers need the library of the same version; quor.pc names ICU for static links.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libquor0 (= ${PROJECT_VERSION}), libicu-dev")
set(CPACK_COMPONENT_DEV_DESCRIPTION
  "Character-aware strings for Oracle NLS applications: development files\n\
Headers, the link-time library, the CMake package (find_package(quor)) and the\n\
pkg-config file of quor.")

include(CPack)

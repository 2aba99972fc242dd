# Installation of the manual page and the shell completions, and the Debian
# package built by CPack. Included from the top-level CMakeLists.txt once the
# quelpix target and its install rule exist:  cmake --install puts
# bin/quelpix, share/man/man1/quelpix.1,
# share/bash-completion/completions/quelpix and
# share/zsh/vendor-completions/_quelpix under the prefix; `cpack -G DEB`
# packages the same tree under /usr.

include(GNUInstallDirs)

get_filename_component(QUELPIX_TOP_DIR ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
install(FILES ${QUELPIX_TOP_DIR}/quelpix.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Where bash-completion and Debian's zsh look for them under /usr.
install(FILES ${QUELPIX_TOP_DIR}/completions/quelpix.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quelpix)
install(FILES ${QUELPIX_TOP_DIR}/completions/_quelpix DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "quelpix")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "quelpix developers <quelpix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "list the packets and fields of OpenPGP messages and keys")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# A Debug or RelWithDebInfo build carries its symbols; the package does not.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME "quelpix")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION
    "quelpix reads one OpenPGP packet stream (RFC 4880), binary or ASCII armored,
and prints a line-by-line account of every packet and of the fields inside
it: tags and lengths, versions, algorithms, key IDs, fingerprints, times,
string-to-key specifiers, integer sizes and signature subpackets.
Compressed data is opened and listed in place, and encrypted data too when
a session key or passphrase is given. It never verifies.")

# The library dependencies (libc6, zlib1g, libbz2-1.0; libnettle8 with
# QUELPIX_SHARED_NETTLE; libgcrypt20, loaded on demand) come from
# dpkg-shlibdeps where it exists; elsewhere they are stated. A static binary
# depends on none; the C++ runtime only where the link could not take it in.
find_program(QUELPIX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUELPIX_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Loaded on demand (dlopen), so dpkg-shlibdeps cannot see it.
  if(NOT QUELPIX_STATIC)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgcrypt20 (>= 1.10)")
  endif()
elseif(NOT QUELPIX_STATIC)
  if(QUELPIX_HAVE_STATIC_RUNTIME)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, zlib1g, libbz2-1.0, libgcrypt20")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, zlib1g, libbz2-1.0, libgcrypt20")
  endif()
  # Nettle's archive is linked in by default; its shared library only on request.
  if(QUELPIX_SHARED_NETTLE)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libnettle8")
  endif()
endif()

include(CPack)

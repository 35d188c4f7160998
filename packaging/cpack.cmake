# The Debian package: `cpack -G DEB` in a build tree configured with
# -DCMAKE_INSTALL_PREFIX=/usr packs what `cmake --install` installs, plus the files Debian
# asks every package to carry (copyright, changelog, manual pages).

# Debian wants these compressed with gzip -9n: no name or time stamp, so the package is
# the same however often it is built.
set(tunecatch_gz_files changelog tunecatch.1 tunecatch-catalog.1 tunecatch-record.1)
set(tunecatch_gz_outputs)
foreach(f IN LISTS tunecatch_gz_files)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${f}.gz
        COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${f} > ${CMAKE_CURRENT_BINARY_DIR}/${f}.gz
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${f}
        VERBATIM)
    list(APPEND tunecatch_gz_outputs ${CMAKE_CURRENT_BINARY_DIR}/${f}.gz)
endforeach()
add_custom_target(tunecatch_package_docs ALL DEPENDS ${tunecatch_gz_outputs})

install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tunecatch)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tunecatch.1.gz
    ${CMAKE_CURRENT_BINARY_DIR}/tunecatch-catalog.1.gz
    ${CMAKE_CURRENT_BINARY_DIR}/tunecatch-record.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES tunecatch-record.service DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tunecatch/examples)

# The newest changelog entry names the version being packed.
file(STRINGS changelog tunecatch_changelog_head LIMIT_COUNT 1)
if(NOT tunecatch_changelog_head MATCHES "^tunecatch \\(${PROJECT_VERSION}\\) ")
    message(WARNING "packaging/changelog does not start with version ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tunecatch)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Brightfen)
set(TUNECATCH_PACKAGE_MAINTAINER "Brightfen <tunecatch@brightfen.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${TUNECATCH_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TUNECATCH_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "internet radio player that records each song to its own file")
# cpack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tunecatch plays internet radio stations chosen by genre from a station
catalogue. While a station plays, it cuts the MP3 stream into one file per
song at every title the station announces, keeps each song by the user's
choices and a minimum length, and shows every song as a slide with its album
cover in an animated cover-flow strip.
.
The package also holds tunecatch-catalog, which builds station catalogues
from CSV files, playlists and radio-browser.info station lists, and
tunecatch-record, which records many stations at once without a window.")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tunecatch.brightfen.org/")
# A package made by the program's own authors: a native version without a Debian revision.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the catalogue's SQLite driver and
# the window system plugins; FFmpeg's libraries, opened at their first use.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins, libavcodec59, libavformat59, libavutil57, libswresample4")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The launcher's working folder was fixed from CMAKE_INSTALL_PREFIX at configure time, so
# the package installs under that same prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)

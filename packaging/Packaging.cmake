# Installing and packaging the game for a desktop: the binary, its content, the menu entry,
# the icon at the sizes desktops ask for, the software-centre description and the man page, and
# a Debian package of them all (`make install`, `make deb`). The icon and the man page are made
# by the built game itself, so they always match it.

include(GNUInstallDirs)

set(CAPSTAKE_PACKAGE_MAINTAINER "The Capstake developers <packages@capstake.invalid>"
    CACHE STRING "The Debian package's Maintainer field")
set(CAPSTAKE_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(packaging_out ${CMAKE_BINARY_DIR}/packaging)

set(icon_files)
foreach(size ${CAPSTAKE_ICON_SIZES})
    set(icon ${packaging_out}/icons/hicolor/${size}x${size}/apps/${CAPSTAKE_APP_ID}.png)
    add_custom_command(OUTPUT ${icon}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/icons/hicolor/${size}x${size}/apps
                       COMMAND capstake --render-icon ${size} ${icon}
                       DEPENDS capstake
                       COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND icon_files ${icon})
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/packaging/capstake.desktop.in
               ${packaging_out}/${CAPSTAKE_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/capstake.metainfo.xml.in
               ${packaging_out}/${CAPSTAKE_APP_ID}.metainfo.xml @ONLY)

# The man page is written from --help and --version (help2man, with the sections it cannot
# know from packaging/capstake.h2m), compressed the way Debian keeps its manuals.
find_program(HELP2MAN_PROGRAM help2man)
set(man_page ${packaging_out}/capstake.6.gz)
if(HELP2MAN_PROGRAM)
    add_custom_command(OUTPUT ${man_page}
                       COMMAND ${HELP2MAN_PROGRAM} --no-info --section=6 --manual=Games
                               --include=${CMAKE_SOURCE_DIR}/packaging/capstake.h2m
                               --output=${packaging_out}/capstake.6 $<TARGET_FILE:capstake>
                       COMMAND gzip -9nf ${packaging_out}/capstake.6
                       DEPENDS capstake ${CMAKE_SOURCE_DIR}/packaging/capstake.h2m
                       COMMENT "Writing the man page from --help")
else()
    message(WARNING "help2man was not found: the install has no man page "
                    "(tools/install-deps.sh installs it).")
    set(man_page)
endif()
add_custom_target(capstake_desktop_files ALL DEPENDS ${icon_files} ${man_page})

install(TARGETS capstake RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/capstake/content)
install(FILES ${packaging_out}/${CAPSTAKE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_out}/${CAPSTAKE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${packaging_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
if(man_page)
    install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package. The libraries it needs (the SDL2 family, Box2D, fontconfig, the C++
# runtime) are read off the binary by dpkg-shlibdeps, with the versions it was linked against;
# the font and fontconfig's own tools are named here, since the game only finds them at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME capstake)
set(CPACK_PACKAGE_VENDOR "The Capstake developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "venture-capital card game")
set(CPACK_PACKAGE_DESCRIPTION
    "Run a London venture-capital firm, one hand of cards at a time: invest in\n\
startup pitches or turn them away, watch every company move each turn, and\n\
price their flotations with short skill games.")
set(CPACK_PACKAGE_CONTACT ${CAPSTAKE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fontconfig, fonts-dejavu-core | fonts-noto-core | fonts-liberation2 | fonts-freefont-ttf")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# Installing into a temporary prefix and, as a package, into a temporary dpkg root; each plays a
# turn from the installed files and removes them again.
foreach(mode prefix deb)
    add_test(NAME packaging.install_${mode}
             COMMAND bash ${CMAKE_SOURCE_DIR}/packaging/test-install.sh ${mode} ${CMAKE_BINARY_DIR})
    set_tests_properties(packaging.install_${mode} PROPERTIES SKIP_RETURN_CODE 77
                         RESOURCE_LOCK capstake_install TIMEOUT 300)
endforeach()

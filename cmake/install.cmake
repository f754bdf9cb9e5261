# Installing the desktop build: the two programs side by side, the shipped data where they look
# for it (../share/zoo/assets from the programs' folder), the desktop entry, the AppStream
# metainfo and the icon in the usual sizes, painted by the game's own art code at install time.
# `cpack -G DEB` in the build folder makes a Debian package of the same files.
include(GNUInstallDirs)

install(TARGETS zoo zoo-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zoo/assets)
install(FILES ${PROJECT_SOURCE_DIR}/src/app/desktop/zoo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/src/app/desktop/zoo.metainfo.xml
               ${CMAKE_CURRENT_BINARY_DIR}/zoo.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zoo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(ZOO_ICON_SIZES 16 24 32 48 64 128 256 512)
install(CODE "
  foreach(size ${ZOO_ICON_SIZES})
    set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/\${size}x\${size}/apps\")
    file(MAKE_DIRECTORY \"\${dir}\")
    message(STATUS \"Painting: \${dir}/zoo.png\")
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
              $<TARGET_FILE:zoo-window> --write-icon \${dir}/zoo.png --icon-size \${size}
              --data-dir ${CMAKE_CURRENT_BINARY_DIR}/icon-painting
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"painting the \${size} px icon failed\")
    endif()
  endforeach()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zoo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zoo maintainers <maintainers@users.noreply.c-seed-c3468290.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle game of six zoos and their animal habitats")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the game draws its texts and pictures with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-color-emoji, fonts-comfortaa, fonts-dejavu-core")
include(CPack)

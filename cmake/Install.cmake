# `cmake --install` lays the game out as a desktop program: the binaries in bin/, the assets in
# share/curbstorm/ (where the resource search looks from bin/), a desktop entry, its icon and the
# licences of what ships with it.
include(GNUInstallDirs)

install(TARGETS curbstorm curbstorm-level-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Assets/Resources
        DESTINATION ${CMAKE_INSTALL_DATADIR}/curbstorm/Assets)
install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/curbstorm.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/Assets/Resources/UI/Icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME curbstorm.png)
install(FILES ${PROJECT_SOURCE_DIR}/docs/THIRD-PARTY.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

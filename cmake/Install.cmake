# cmake --install: the game with all that it reads, its place in the desktop's menus, and the server.

install(TARGETS kovalune kovalune-server)
install(DIRECTORY Assets/Data Assets/Shaders ${KOVALUNE_SHARE}/Art ${KOVALUNE_SHARE}/Fonts DESTINATION share/kovalune)
install(FILES Assets/kovalune.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/Tools/Baker/props/prop/icon.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME kovalune.svg)

# Run by `cmake --install`: writes the menu entry from MENU_ENTRY, with the installed game's full path for its command,
# into the prefix's APPLICATIONS_DIR. MENU_ENTRY_WORK is where it is written first, BIN_DIR where the game is.
set(game "${CMAKE_INSTALL_PREFIX}/${BIN_DIR}/vandrel")
# A menu entry's command is quoted, with a backslash before each of " ` $ and \ within the quotes, and every backslash
# is then doubled again, as in any of the entry's strings.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" quoted "${game}")
string(REPLACE "\\" "\\\\" exec "\"${quoted}\"")
configure_file("${MENU_ENTRY}" "${MENU_ENTRY_WORK}/vandrel2.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${APPLICATIONS_DIR}" TYPE FILE FILES "${MENU_ENTRY_WORK}/vandrel2.desktop")

# Writes the menu entry at install time, when `--prefix` has chosen where the launcher goes.
# The entry names the launcher by its full path, so an install under any folder starts the right
# copy. A desktop reads Exec twice: first as a string value (a backslash escapes), then as a
# command line where a quoted argument needs a backslash before " ` $ and \; % starts a field
# code. The path is escaped for both, so a folder with any of these in its name still works.
set(path "${CMAKE_INSTALL_PREFIX}/${ZARYANKA_BINDIR}/zaryanka")
string(REPLACE "\\" "\\\\" path "${path}")
string(REPLACE "\"" "\\\"" path "${path}")
string(REPLACE "`" "\\`" path "${path}")
string(REPLACE "$" "\\$" path "${path}")
string(REPLACE "\\" "\\\\" path "${path}")
string(REPLACE "%" "%%" path "${path}")
set(ZARYANKA_LAUNCHER "${path}")
# Installs into several prefixes may run at once (the tests do): each writes its entry into a
# folder of its own before installing it.
string(MD5 install_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${ZARYANKA_ENTRY_FOLDER}/${install_key}/zaryanka.desktop")
configure_file("${ZARYANKA_ENTRY_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL "${entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZARYANKA_DATADIR}/applications")
file(REMOVE_RECURSE "${ZARYANKA_ENTRY_FOLDER}/${install_key}")

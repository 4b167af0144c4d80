# Runs at install time: writes the desktop entry with Path= set to the help folder below the
# prefix being installed to (CMAKE_INSTALL_PREFIX here is the one given to cmake --install).
if(IS_ABSOLUTE "${PELLADON_DATADIR}")
  set(full_datadir "${PELLADON_DATADIR}")
else()
  set(full_datadir "${CMAKE_INSTALL_PREFIX}/${PELLADON_DATADIR}")
endif()
set(PELLADON_HELP_DIR "${full_datadir}/pelladon/help")

set(entry "$ENV{DESTDIR}${full_datadir}/applications/${PELLADON_DESKTOP_NAME}")
message(STATUS "Installing: ${entry}")
configure_file("${PELLADON_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
# Listed in the install manifest like every other installed file, so it can be removed.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")

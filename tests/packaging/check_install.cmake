# cmake -DBUILD_DIR=... -DPREFIX=... -DDATADIR=... -DAPP_ID=... -DHELP_SOURCE_DIR=... -P this
set(help_files Install.txt Describe.txt About.txt Contact.txt Ombudsmn.txt Disclaim.txt)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

function(expect_file path what)
  if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
    fail("${what} is not installed at ${path}")
  endif()
endfunction()

# The install writes its own manifest into the build folder; keep a real one of a person's
# earlier install of the same component.
set(manifest "${BUILD_DIR}/install_manifest_pelladon_data.txt")
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${manifest}.kept")
endif()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
          --component pelladon_data
  RESULT_VARIABLE install_result
  OUTPUT_VARIABLE install_output
  ERROR_VARIABLE install_output)

file(REMOVE "${manifest}")
if(EXISTS "${manifest}.kept")
  file(RENAME "${manifest}.kept" "${manifest}")
endif()
if(NOT install_result EQUAL 0)
  fail("cmake --install failed (${install_result}):\n${install_output}")
endif()

# The desktop entry, and what it points at.
set(entry "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop")
expect_file("${entry}" "the desktop entry")
file(STRINGS "${entry}" path_line REGEX "^Path=")
file(STRINGS "${entry}" icon_line REGEX "^Icon=")
file(STRINGS "${entry}" exec_line REGEX "^Exec=")
file(STRINGS "${entry}" class_line REGEX "^StartupWMClass=")
if(NOT path_line MATCHES "^Path=(.+)$")
  fail("the desktop entry has no Path=")
endif()
set(help_dir "${CMAKE_MATCH_1}")
if(NOT help_dir STREQUAL "${PREFIX}/${DATADIR}/pelladon/help")
  fail("Path=${help_dir} is not the help folder below the prefix ${PREFIX}")
endif()
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
  fail("the desktop entry names the icon '${icon_line}', not ${APP_ID}")
endif()
if(NOT exec_line STREQUAL "Exec=pelladon")
  fail("the desktop entry starts '${exec_line}', not pelladon")
endif()
# The class of the program's windows (WM_CLASS "pelladon", "pelladon"), so a dock groups them
# under the entry.
if(NOT class_line STREQUAL "StartupWMClass=pelladon")
  fail("the desktop entry names the window class '${class_line}', not pelladon")
endif()

# The installed program finds its help files in Path= (where it starts) and in the installed
# help folder, the same folder: each must lie there under its exact name, as shipped.
foreach(name IN LISTS help_files)
  expect_file("${help_dir}/${name}" "the help file ${name}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${HELP_SOURCE_DIR}/${name}" "${help_dir}/${name}"
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    fail("the installed ${name} differs from data/help/${name}")
  endif()
endforeach()

expect_file("${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg" "the icon")
expect_file("${PREFIX}/${DATADIR}/icons/hicolor/128x128/apps/${APP_ID}.png" "the 128-pixel icon")
# The window icon the program loads itself (the platform draws PNG without a plugin).
expect_file("${PREFIX}/${DATADIR}/icons/hicolor/48x48/apps/${APP_ID}.png" "the window icon")

set(metainfo "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
expect_file("${metainfo}" "the metainfo")
file(READ "${metainfo}" metainfo_text)
if(NOT metainfo_text MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
  fail("the metainfo does not launch ${APP_ID}.desktop")
endif()

# The validator checks the installed tree as a whole: the metainfo finds its desktop entry.
execute_process(
  COMMAND appstreamcli validate-tree --no-net --strict "${PREFIX}"
  RESULT_VARIABLE tree_result
  OUTPUT_VARIABLE tree_output
  ERROR_VARIABLE tree_output)
if(NOT tree_result EQUAL 0)
  fail("appstreamcli validate-tree failed (${tree_result}):\n${tree_output}")
endif()

message(STATUS "Data files installed where the desktop entry says: ${help_dir}")

#pragma once

#include <filesystem>

// Where the running program's own files lie.

// The folder of the running executable.
std::filesystem::path ExecutableFolder();

// The data folder of an installed program: <prefix>/share beside <prefix>/bin, following the
// layout the build installs with.
std::filesystem::path InstalledDataFolder();

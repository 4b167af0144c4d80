#include "platform/program_files.h"

#include <QCoreApplication>

std::filesystem::path ExecutableFolder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

std::filesystem::path InstalledDataFolder() {
    return (ExecutableFolder() / PLATFORM_BIN_TO_DATADIR).lexically_normal();
}

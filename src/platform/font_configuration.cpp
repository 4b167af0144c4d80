#include "platform/font_configuration.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <system_error>

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace {

void LoadOnce() {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) {
        return;
    }
    // The file fontconfig itself starts from (FONTCONFIG_FILE, FONTCONFIG_PATH and
    // FONTCONFIG_SYSROOT included). Not complaining here: where it cannot be read, fontconfig's
    // own start reads it again and says why. A configuration without a cache folder is left to
    // fontconfig too, which then adds its fallback folder.
    if (FcConfigParseAndLoad(config, nullptr, FcFalse)) {
        FcStrList* cacheDirs = FcConfigGetCacheDirs(config);
        const bool hasCache = cacheDirs != nullptr && FcStrListNext(cacheDirs) != nullptr;
        if (cacheDirs != nullptr) {
            FcStrListDone(cacheDirs);
        }
        // Reads the font caches, as the first lookup would, and keeps a reference of its own.
        if (hasCache) {
            FcConfigSetCurrent(config);
        }
    }
    FcConfigDestroy(config);
}

// As it starts, the toolkit (or the desktop's theme library it loads) removes the desktop's
// start-up token from the environment, to hand it on to the first window. Removing a variable
// moves every later one down a place, and a reading of the environment on another thread at that
// moment can miss one of those: moved to the end beforehand, the removal moves nothing but the
// tokens, which the font library never reads.
void MoveStartupTokensLast() {
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        if (const char* value = std::getenv(name)) {
            const std::string kept = value;
            unsetenv(name);
            setenv(name, kept.c_str(), 1);
        }
    }
}

} // namespace

void LoadFontConfiguration() {
    // Once per process: the second application object of a test finds it loaded.
    [[maybe_unused]] static const bool loaded = [] {
        LoadOnce();
        return true;
    }();
}

FontConfigurationReader::FontConfigurationReader() {
    // The toolkit sets the user's locale as it starts, and the font library reads the decimal
    // point of the configuration's numbers from it: set here first, the reading sees the locale
    // it always saw, and the toolkit's setting changes nothing under it.
    std::setlocale(LC_ALL, "");
    MoveStartupTokensLast();
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread: the first call of LoadFontConfiguration loads it.
    }
}

FontConfigurationReader::~FontConfigurationReader() {
    Wait();
}

void FontConfigurationReader::Run() {
    LoadFontConfiguration();
    std::unique_lock lock(mutex_);
    decided_.wait(lock, [this] { return next_ != Next::Undecided; });
    if (next_ == Next::ListFonts) {
        lock.unlock();
        // The toolkit's font database guards itself: a lookup on the main thread meanwhile
        // waits for the list, which it would otherwise have made itself.
        [[maybe_unused]] const QStringList families = QFontDatabase::families();
    }
}

void FontConfigurationReader::Decide(Next next) {
    {
        const std::lock_guard lock(mutex_);
        if (next_ == Next::Undecided) {
            next_ = next;
        }
    }
    decided_.notify_one();
}

void FontConfigurationReader::ApplicationMade() {
    Decide(Next::ListFonts);
}

void FontConfigurationReader::Wait() {
    Decide(Next::End);
    if (thread_.joinable()) {
        thread_.join();
    }
}

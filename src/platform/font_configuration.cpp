#include "platform/font_configuration.h"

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

} // namespace

void LoadFontConfiguration() {
    // Once per process: the second application object of a test finds it loaded.
    [[maybe_unused]] static const bool loaded = [] {
        LoadOnce();
        return true;
    }();
}

#pragma once

#include <thread>

// Loads the system's font configuration (fonts.conf and what it includes, the user's own file
// among them) and the fonts it names, and makes it the one every font lookup of the process
// uses. Called before the first text is measured; afterwards, and where the configuration
// cannot be read, it does nothing and the toolkit loads the configuration as it always does.
// A call made while another thread loads it waits for that load.
//
// The toolkit's own first lookup would load the same configuration, and then also read every
// file of the folder of configurations that are available but not enabled (only to list their
// descriptions, which no program but the configuration tools ever asks for): on a Debian
// desktop that second reading costs more than a tenth of the time to the first window.
void LoadFontConfiguration();

// Loads the font configuration on a thread of its own while the toolkit starts. Made before the
// application object, whose making mostly waits on the display server, and waited for once that
// object is made and before anything else is done: by then the reading (about a tenth of the time
// to the first window) is over, and the first text finds it loaded. Where no thread can be
// started, LoadFontConfiguration does the loading when it is first called.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    // Returns once the configuration is loaded.
    void Wait();

private:
    std::thread thread_;
};

#pragma once

#include <condition_variable>
#include <mutex>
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

// Loads the font configuration on a thread of its own while the toolkit starts, and then, once the
// application object is made, the toolkit's list of the installed fonts while the first screen is
// built. Both are what the first text of any window otherwise waits for on the main thread: the
// reading about a tenth of the time to the first window, the list a few milliseconds more (with
// the 140 fonts of a Debian desktop). Made before the application object, whose making mostly
// waits on the display server; the reading is over by the time that object is made. Where no
// thread can be started, both are made when first needed, as without the reader.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    // Called once the application object is made, before anything else: the thread goes on to
    // the toolkit's list of fonts. Not called, the thread ends after the configuration.
    void ApplicationMade();

    // Returns once the thread has ended: called before the application object goes (the
    // toolkit's font list belongs to it). A lookup of fonts made before then waits for the list.
    void Wait();

private:
    enum class Next { Undecided, ListFonts, End };

    void Run();
    void Decide(Next next);

    std::mutex mutex_;
    std::condition_variable decided_;
    Next next_ = Next::Undecided;
    std::thread thread_; // last: started once the members it uses are made
};

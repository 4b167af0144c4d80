#pragma once

// Loads the system's font configuration (fonts.conf and what it includes, the user's own file
// among them) and the fonts it names, and makes it the one every font lookup of the process
// uses. Called before the first text is measured; afterwards, and where the configuration
// cannot be read, it does nothing and the toolkit loads the configuration as it always does.
//
// The toolkit's own first lookup would load the same configuration, and then also read every
// file of the folder of configurations that are available but not enabled (only to list their
// descriptions, which no program but the configuration tools ever asks for): on a Debian
// desktop that second reading costs more than a tenth of the time to the first window.
void LoadFontConfiguration();

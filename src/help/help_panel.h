#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "help/topics.h"

class TMemo;

// What a screen's help menu does with its panel. Each screen has its own panel; these calls
// touch only the panel they are given.

// Shows the panel (no change when it is shown already) and fills it with the topic: the heading
// as the first line, then the topic's lines. The panel takes the keyboard focus, so that no key
// reaches a control it covers and the keys scroll the topic.
void ShowTopic(TMemo& panel, const HelpTopic& topic);

// Where the title page's help files are looked up, in order: the current folder, the
// executable's folder (where the build puts them) and the installed help folder
// (share/pelladon/help), so the file topics work however the program was started.
std::vector<std::filesystem::path> HelpFolders();

// Replaces the panel's content by the lines of the named file, read afresh from the first of
// the application's data folders that has it. When none has it, or it cannot be read or is too
// large to show, throws the platform's error naming the file ("File not found: About.txt") and
// leaves the content as it was.
void LoadFile(TMemo& panel, const std::string& fileName);

// A file topic: shows the panel, loads the file, then gives the panel the focus as a built-in
// topic does. When the file cannot be opened the panel stays shown with its old content, the
// focus does not move, and the error goes on to the handler's guard.
void ShowFileTopic(TMemo& panel, const std::string& fileName);

// Hides the panel, the focus going back to where the topic found it; the content stays, and the
// next topic replaces all of it.
void CloseHelp(TMemo& panel);

#pragma once

#include <string>

#include "help/topics.h"

class TMemo;

// What a screen's help menu does with its panel. Each screen has its own panel; these calls
// touch only the panel they are given.

// Shows the panel (no change when it is shown already) and fills it with the topic: the heading
// as the first line, then the topic's lines. The keyboard focus stays where it is, even on a
// control the panel now covers.
void ShowTopic(TMemo& panel, const HelpTopic& topic);

// Replaces the panel's content by the lines of the named file, read afresh from the current
// directory. A file that cannot be opened throws the platform's "File not found" error and
// leaves the content as it was.
void LoadFile(TMemo& panel, const std::string& fileName);

// A file topic: shows the panel, loads the file, then gives the panel the focus so the arrow
// keys scroll the text. When the file cannot be opened the panel stays shown with its old
// content, the focus does not move, and the error goes on to the handler's guard.
void ShowFileTopic(TMemo& panel, const std::string& fileName);

// Hides the panel; its content stays, and the next topic replaces all of it.
void CloseHelp(TMemo& panel);

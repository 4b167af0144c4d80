#include "help/help_panel.h"

#include <vector>

#include "platform/memo.h"

void ShowTopic(TMemo& panel, const HelpTopic& topic) {
    panel.Show();
    // One replacement with every line, so the panel is redrawn once, not once per line.
    std::vector<std::string> lines;
    lines.reserve(topic.Lines.size() + 1);
    lines.emplace_back(topic.Heading);
    for (std::string_view line : topic.Lines) {
        lines.emplace_back(line);
    }
    panel.SetLines(lines);
}

void LoadFile(TMemo& panel, const std::string& fileName) {
    panel.LoadFromFile(fileName);
}

void ShowFileTopic(TMemo& panel, const std::string& fileName) {
    panel.Show();
    LoadFile(panel, fileName);
    panel.SetFocus();
}

void CloseHelp(TMemo& panel) {
    panel.Hide();
}

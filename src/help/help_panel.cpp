#include "help/help_panel.h"

#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/platform_error.h"
#include "platform/program_files.h"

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
    panel.TakeFocus();
}

std::vector<std::filesystem::path> HelpFolders() {
    return {std::filesystem::path(), ExecutableFolder(),
            InstalledDataFolder() / "pelladon" / "help"};
}

void LoadFile(TMemo& panel, const std::string& fileName) {
    const auto path = panel.Form().App().FindDataFile(fileName);
    if (!path) {
        throw PlatformError("File not found: " + fileName);
    }
    panel.LoadFromFile(path->string());
}

void ShowFileTopic(TMemo& panel, const std::string& fileName) {
    panel.Show();
    LoadFile(panel, fileName);
    panel.TakeFocus();
}

void CloseHelp(TMemo& panel) {
    // The focus goes back before the panel hides, or Qt would hand it to the next control.
    if (panel.IsVisible()) {
        panel.ReturnFocus();
    }
    panel.Hide();
}

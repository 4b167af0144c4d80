/*
 * Answers the two text options first, then builds the Qt application, the plan and the screens,
 * and hands control to the event loop, whose result becomes the exit code. The first recognised
 * option wins, and other arguments fall through to Qt.
 */
#include "model/plan.h"
#include "platform/application.h"
#include "platform/font_configuration.h"
#include "ui/screens.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* Usage =
    "usage: pelladon [--help | --version]\n"
    "\n"
    "Starts PELLADON, the retirement tax calculator, in a window. Its help files are looked up in\n"
    "the folder it is started from, then beside the program, then in share/pelladon/help.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n";

} // namespace

int main(int argc, char** argv) {
    // Answered before any window system is needed, so they work without a display too.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::fputs("pelladon " PELLADON_VERSION "\n", stdout);
            return 0;
        }
    }
    // Constructed ahead of QApplication, told once that exists, and waited for after the screens
    // are built but before the loop runs.
    FontConfigurationReader fonts;
    QApplication qt(argc, argv);
    fonts.ApplicationMade();
    TApplication app;
    Plan plan;
    Screens screens;
    CreateScreens(app, plan, screens);
    fonts.Wait();
    return app.Run();
}

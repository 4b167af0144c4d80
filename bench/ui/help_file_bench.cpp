// What a help file of the largest size the title page shows costs, from choosing its topic to
// the panel painted: one line of 1 MiB - 1 bytes without a space, the same as one line of words,
// and 1 MiB of short lines. Each should be shown well within half a second, whatever its line
// lengths; a FIFO named like a help file is refused at once.

#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include "help/help_panel.h"
#include "model/plan.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/memo.h"
#include "ui/screens.h"
#include "ui/title_page.h"

namespace {

// The title page shown, in a fresh current folder that holds the help file.
struct ShownTitlePage {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    Plan plan;
    Screens screens;
    TApplication app;
    TTitlePage* page = nullptr;

    ShownTitlePage() {
        QDir::setCurrent(dir.path());
        app.InstallDialogs(std::make_unique<ScriptedDialogs>());
        page = screens.TitlePage = &app.CreateForm<TTitlePage>(plan, screens);
        page->Show();
        QApplication::processEvents();
    }
    ~ShownTitlePage() { QDir::setCurrent(previous); }

    static void Write(const std::string& content) {
        std::ofstream("About.txt", std::ios::binary) << content;
    }
};

constexpr std::size_t kLargest = TMemo::MaxFileSize;

// "About" chosen and the panel painted, as a person waits for it.
void ShowAbout(benchmark::State& state, const std::string& content) {
    ShownTitlePage shown;
    ShownTitlePage::Write(content);
    for (auto _ : state) {
        ShowFileTopic(shown.page->memoDisplay, "About.txt");
        QPixmap shot = shown.page->grab();
        benchmark::DoNotOptimize(shot);
        state.PauseTiming();
        // An unchanged text is laid out again only after something else was shown.
        shown.page->memoDisplay.SetLines({});
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OneLineWithoutSpaces(benchmark::State& state) {
    ShowAbout(state, std::string(kLargest - 1, 'A'));
}
BENCHMARK(BM_OneLineWithoutSpaces)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OneLineOfWords(benchmark::State& state) {
    std::string content;
    while (content.size() + 6 < kLargest) {
        content += "words ";
    }
    ShowAbout(state, content);
}
BENCHMARK(BM_OneLineOfWords)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ShortLines(benchmark::State& state) {
    const std::string line = std::string(69, 'a') + "\n";
    std::string content;
    while (content.size() + line.size() <= kLargest) {
        content += line;
    }
    ShowAbout(state, content);
}
BENCHMARK(BM_ShortLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Fifo(benchmark::State& state) {
    ShownTitlePage shown;
    if (mkfifo("About.txt", 0600) != 0) {
        state.SkipWithError("no FIFO could be made");
        return;
    }
    for (auto _ : state) {
        shown.app.Guard([&] { ShowFileTopic(shown.page->memoDisplay, "About.txt"); });
    }
}
BENCHMARK(BM_Fifo)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Helpers that let UI tests build the program's screens, operate them as a user would and read
 * back what they display. The ProgramFixture constructor wires the application to scripted dialogs
 * and a beep counter, then creates the screens. Lookups by object name or screen type hand out
 * references to live widgets and throw std::logic_error when nothing fits. ShownLines and
 * TopicLines both yield plain lines of text, so a panel can be compared directly with the topic it
 * should show.
 */
#include "ui_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "help/topics.h"
#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/title_page.h"

ProgramFixture::ProgramFixture()
    : dialogs(app.InstallDialogs(std::make_unique<ScriptedDialogs>())) {
    // Set before the screens are created, so a beep during their creation is counted too.
    app.SetBeep([this] { ++beeps; });
    CreateScreens(app, plan, screens);
}

QAction& MenuItem(const TForm& form, const char* name) {
    for (QAction* action : form.findChildren<QAction*>()) {
        if (action->objectName() == QLatin1String(name)) {
            return *action;
        }
    }
    throw std::logic_error(std::string("no menu item named ") + name);
}

void Type(QWidget& widget, const QString& keys) {
    QTest::keyClicks(&widget, keys);
}

void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton);
}

QPlainTextEdit& PanelOf(const TForm& screen) {
    if (const auto* title = dynamic_cast<const TTitlePage*>(&screen)) {
        return *title->memoDisplay.TextEdit();
    }
    if (const auto* input = dynamic_cast<const TDataInput*>(&screen)) {
        return *input->memoDisplay.TextEdit();
    }
    if (const auto* results = dynamic_cast<const TDisplayScreen*>(&screen)) {
        return *results->memoDisplay.TextEdit();
    }
    throw std::logic_error("no help panel on " + screen.objectName().toStdString());
}

std::vector<std::string> ShownLines(const QPlainTextEdit& panel) {
    std::vector<std::string> lines;
    const QString text = panel.toPlainText();
    // Splitting an empty string would give one empty line, so an empty panel returns early with no
    // lines.
    if (text.isEmpty()) {
        return lines;
    }
    for (const QString& line : text.split(QChar('\n'))) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

std::vector<std::string> TopicLines(std::string_view heading) {
    const HelpTopic& topic = FindTopic(heading);
    std::vector<std::string> lines{std::string(topic.Heading)};
    for (std::string_view line : topic.Lines) {
        lines.emplace_back(line);
    }
    return lines;
}

// The old directory is stored before setCurrent changes it, so the destructor has a path to go
// back to.
TemporaryCurrentDirectory::TemporaryCurrentDirectory() : previous_(QDir::currentPath()) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) {
        throw std::runtime_error("cannot enter a temporary directory");
    }
}

// The body runs before dir_ is destroyed, so the process has left the folder by the time
// QTemporaryDir deletes it.
TemporaryCurrentDirectory::~TemporaryCurrentDirectory() {
    QDir::setCurrent(previous_);
}

void TemporaryCurrentDirectory::Write(const std::string& name, const std::string& content) const {
    QFile file(dir_.filePath(QString::fromStdString(name)));
    // Opened without the Text flag, so Qt does not translate line ends. A short write counts as a
    // failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content.data(), qint64(content.size())) != qint64(content.size())) {
        throw std::runtime_error("cannot write " + name);
    }
}

void TemporaryCurrentDirectory::Remove(const std::string& name) const {
    QFile::remove(dir_.filePath(QString::fromStdString(name)));
}

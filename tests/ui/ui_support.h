#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include "model/plan.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "ui/screens.h"

class QAction;
class QPlainTextEdit;

// The whole program as main builds it, offscreen, with boxes that record what they show instead
// of opening. The screens are created (the title page's creation fills the Plan) but nothing is
// shown yet. Use it as a second base of a test fixture.
struct ProgramFixture {
    ProgramFixture();

    // Declared before the application, so the screens go before the Plan they refer to.
    Plan plan;
    Screens screens;
    TApplication app;
    ScriptedDialogs& dialogs;
    // Each refused key or paste beeps once.
    int beeps = 0;
};

// The control of the form with this objectName, as its Qt widget; throws when there is none or
// it is of another kind, so a test fails with the name in the message.
template <class W = QWidget> W& Control(const TForm& form, const char* name) {
    W* widget = form.findChild<W*>(QString::fromUtf8(name));
    if (widget == nullptr) {
        throw std::logic_error(std::string("no control named ") + name);
    }
    return *widget;
}

// The menu command or drop-down of the form's menu bar with this objectName (throws when none).
QAction& MenuItem(const TForm& form, const char* name);

// A person's keystrokes into a widget (QTest::keyClicks) and a left click at its centre.
void Type(QWidget& widget, const QString& keys);
void Click(QWidget& widget);

// The help panel of one of the three screens, as its text control (made now if the panel was
// never shown yet: until then a stand-in of the same name holds its place).
QPlainTextEdit& PanelOf(const TForm& screen);

// What a help panel shows, line by line (no lines for an empty panel).
std::vector<std::string> ShownLines(const QPlainTextEdit& panel);
// What a built-in topic should show: its heading, then its lines.
std::vector<std::string> TopicLines(std::string_view heading);

// Makes a fresh temporary folder the current directory while it lives (help files are looked
// up there by bare name); the previous current directory comes back afterwards.
class TemporaryCurrentDirectory {
public:
    TemporaryCurrentDirectory();
    ~TemporaryCurrentDirectory();
    TemporaryCurrentDirectory(const TemporaryCurrentDirectory&) = delete;
    TemporaryCurrentDirectory& operator=(const TemporaryCurrentDirectory&) = delete;

    // Writes the bytes as given (line ends included) into a file of that name.
    void Write(const std::string& name, const std::string& content) const;
    void Remove(const std::string& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

/*
 * Shows the program's modal boxes, either as real Qt windows or as records made without a window.
 * Both kinds answer a cancelled input box with its default text, so a caller cannot tell Cancel
 * from OK on an unchanged text.
 */
#include "platform/dialogs.h"

#include <utility>

#include <QInputDialog>
#include <QMessageBox>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// No parent: the boxes are application-modal and centred on the screen, not on a form.
void RunMessageBox(QMessageBox::Icon icon, const std::string& title, const std::string& text) {
    QMessageBox box(icon, Q(title), Q(text), QMessageBox::Ok);
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

QtDialogs::QtDialogs(std::string title) : title_(std::move(title)) {}

void QtDialogs::ShowMessage(const std::string& text) {
    RunMessageBox(QMessageBox::NoIcon, title_, text);
}

void QtDialogs::ShowError(const std::string& text) {
    RunMessageBox(QMessageBox::Critical, title_, text);
}

std::string QtDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                const std::string& defaultText) {
    QInputDialog box;
    box.setWindowTitle(Q(caption));
    box.setLabelText(Q(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(Q(defaultText));
    if (box.exec() == QDialog::Accepted) {
        return box.textValue().toStdString();
    }
    return defaultText;
}

ScriptedDialogs::ScriptedDialogs(std::string title) : title_(std::move(title)) {}

void ScriptedDialogs::QueueInput(std::optional<std::string> answer) {
    answers_.push_back(std::move(answer));
}

// The box is recorded before WhileShown runs, so the callback already finds it at the end of
// Shown().
void ScriptedDialogs::Record(ShownDialog dialog) {
    shown_.push_back(std::move(dialog));
    if (WhileShown) {
        // A copy: the callback may show further boxes and so grow shown_.
        const ShownDialog current = shown_.back();
        WhileShown(current);
    }
}

void ScriptedDialogs::ShowMessage(const std::string& text) {
    Record({DialogKind::Message, title_, text, {}, {}});
}

void ScriptedDialogs::ShowError(const std::string& text) {
    Record({DialogKind::Error, title_, text, {}, {}});
}

// The answer is settled before the box is recorded, so an answer queued from WhileShown serves a
// later box, not this one.
std::string ScriptedDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& defaultText) {
    std::string result = defaultText;
    if (!answers_.empty()) {
        if (answers_.front()) {
            result = *answers_.front();
        }
        // A queued nullopt is used up as well: after "5" and nullopt, the first box returns "5"
        // and the second its default. Removing it before Record lets a box opened from the
        // callback take the next answer.
        answers_.pop_front();
    }
    Record({DialogKind::Input, caption, prompt, defaultText, result});
    return result;
}

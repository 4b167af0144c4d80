/*
 * Checks two ways of showing dialogs: QtDialogs, which opens real modal boxes, and
 * ScriptedDialogs, which answers from a queue and keeps a record. A real box blocks the caller
 * until it is closed, so each such test first starts a timer-driven helper that finds the box,
 * copies what it shows and presses a button. The values copied are compared after the blocking
 * call has returned.
 */
#include "platform/dialogs.h"

#include <functional>
#include <string>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Polls for the modal box the code under test opens and hands it to answer, once. Gives up
// (closing whatever is open) after a few seconds so a missing box cannot hang the test.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        // The dialog call blocks in its own event loop, which still delivers timer events, so the
        // poll can run while the test is waiting. The answerer must therefore be built before the
        // call that opens the box.
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
    }
    bool Answered() const { return answered_; }

private:
    void Poll() {
        QWidget* box = QApplication::activeModalWidget();
        if (box != nullptr && !answered_) {
            // Marked and stopped before the callback runs, so that events processed inside the
            // callback cannot lead to a second answer.
            answered_ = true;
            timer_.stop();
            answer_(box);
        } else if (++ticks_ > 500 && box != nullptr) {
            box->close();
        }
    }

    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    bool answered_ = false;
    int ticks_ = 0;
};

TEST(QtDialogs, MessageBoxHasTheTitleNoIconAndOneOk) {
    QtDialogs dialogs("PELLADON");
    QString title, text;
    // Starts as a different icon from the expected one, so the check passes only if the callback
    // has read the box.
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttons = 0;
    ModalAnswerer answerer([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        // Closes the box, which lets ShowMessage return.
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.ShowMessage("Your retirement age cannot be less than 60.");
    ASSERT_TRUE(answerer.Answered());
    EXPECT_EQ(title, "PELLADON");
    EXPECT_EQ(text, "Your retirement age cannot be less than 60.");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
}

TEST(QtDialogs, ErrorBoxHasTheStopIcon) {
    QtDialogs dialogs("PELLADON");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    ModalAnswerer answerer([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.ShowError("File not found.");
    ASSERT_TRUE(answerer.Answered());
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(text, "File not found.");
}

TEST(QtDialogs, InputBoxOkGivesTheTextCancelTheDefault) {
    QtDialogs dialogs("PELLADON");
    QString caption, prompt, shownDefault;
    {
        // The enclosing block destroys this answerer and its timer before the next one is built,
        // so two of them do not compete for the second box.
        ModalAnswerer answerer([&](QWidget* widget) {
            auto* box = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            prompt = box->labelText();
            shownDefault = box->textValue();
            box->setTextValue("2500");
            box->accept();
        });
        EXPECT_EQ(
            dialogs.InputBox("Monthly Budget ", "Enter your total monthly budget need. ", "5000"),
            "2500");
        ASSERT_TRUE(answerer.Answered());
    }
    EXPECT_EQ(caption, "Monthly Budget ");
    EXPECT_EQ(prompt, "Enter your total monthly budget need. ");
    EXPECT_EQ(shownDefault, "5000");

    ModalAnswerer cancel([](QWidget* widget) {
        auto* box = qobject_cast<QInputDialog*>(widget);
        ASSERT_NE(box, nullptr);
        // Entered and then rejected, to show that cancelling discards what was typed and returns
        // the default.
        box->setTextValue("70000");
        box->reject();
    });
    EXPECT_EQ(dialogs.InputBox("Monthly Budget ", "Enter your total monthly budget need. ", "5000"),
              "5000");
}

TEST(ScriptedDialogs, AnswersFromTheQueueAndRecordsEveryBox) {
    ScriptedDialogs dialogs;
    dialogs.QueueInput("2500");
    // An empty optional plays the part of Cancel, so the second InputBox below returns its
    // default.
    dialogs.QueueInput(std::nullopt);
    std::vector<std::string> seenWhileOpen;
    dialogs.WhileShown = [&](const ShownDialog& shown) { seenWhileOpen.push_back(shown.Text); };

    EXPECT_EQ(dialogs.InputBox("Monthly Budget ", "Enter", "5000"), "2500");
    EXPECT_EQ(dialogs.InputBox("Monthly Budget ", "Enter", "5000"), "5000") << "Cancel";
    // Both queued answers are used up by now. The default here is 4000 instead of 5000, so the
    // result must come from this call.
    EXPECT_EQ(dialogs.InputBox("Monthly Budget ", "Enter", "4000"), "4000") << "queue empty";
    dialogs.ShowMessage("hello");
    dialogs.ShowError("File not found.");

    const auto& shown = dialogs.Shown();
    // Three inputs, a message and an error make five. The assertion also keeps the indexing below
    // within bounds.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].Kind, DialogKind::Input);
    EXPECT_EQ(shown[0].Caption, "Monthly Budget ");
    EXPECT_EQ(shown[0].DefaultText, "5000");
    EXPECT_EQ(shown[0].Result, "2500");
    EXPECT_EQ(shown[3].Kind, DialogKind::Message);
    // ShowMessage was given no caption, so this one is supplied by the dialogs object.
    EXPECT_EQ(shown[3].Caption, "PELLADON");
    EXPECT_EQ(shown[4].Kind, DialogKind::Error);
    EXPECT_EQ(shown[4].Text, "File not found.");
    EXPECT_EQ(seenWhileOpen.size(), 5u);
}

} // namespace

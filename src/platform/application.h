#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <QObject>

#include "platform/dialogs.h"
#include "platform/form.h"

class QEventLoop;

// The application object: owns the dialog boxes and the forms, knows which form is active,
// runs the event loop and guards every handler a person's action runs.
//
// It does not create the QApplication (main does, or the test runner); several TApplication
// objects may live one after another inside one QApplication.
class TApplication : public QObject {
public:
    explicit TApplication(std::string title = "PELLADON");
    ~TApplication() override;

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The program's own title: caption of the message and error boxes.
    const std::string& Title() const { return title_; }

    // Constructs a form T(*this, args...), keeps it until the application ends, then runs its
    // FormCreate. The first form registered with the application is the main window.
    template <class T, class... Args> T& CreateForm(Args&&... args) {
        static_assert(std::is_base_of_v<TForm, T>, "CreateForm makes forms only");
        auto form = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *form;
        owned_.push_back(std::move(form));
        ref.FormCreate();
        return ref;
    }

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    // The form the layer last activated (nullptr before the first show).
    TForm* ActiveForm() const { return active_; }
    // Every live form, in creation order.
    const std::vector<TForm*>& Forms() const { return forms_; }
    // The visible form nearest the front, skipping except (nullptr when none).
    TForm* FrontmostVisibleForm(const TForm* except = nullptr) const;

    // Shows the main form and dispatches events until Terminate; returns the exit code (0).
    // Returns at once when Terminate was called before.
    int Run();
    // Ends the event loop of Run (or makes the next Run return at once).
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Runs handler; an exception escaping it is shown in the standard error box (its message
    // followed by a full stop) and swallowed, so the program carries on.
    void Guard(const std::function<void()>& handler);

    // The installed boxes (QtDialogs unless replaced).
    // Replaces the boxes; returns the installed object so tests can script and inspect it.
    template <class D> D& InstallDialogs(std::unique_ptr<D> dialogs) {
        static_assert(std::is_base_of_v<Dialogs, D>, "InstallDialogs takes a Dialogs");
        D& ref = *dialogs;
        dialogs_ = std::move(dialogs);
        return ref;
    }
    void ShowMessage(const std::string& text) { dialogs_->ShowMessage(text); }
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) {
        return dialogs_->InputBox(caption, prompt, defaultText);
    }
    void ShowError(const std::string& text) { dialogs_->ShowError(text); }

    // The warning sound of a refused key: the desktop's beep, unless replaced (tests count it).
    void Beep();
    void SetBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    // Folders where the program's data files are looked up by name, first to last; an empty
    // path is the current folder at the time of the lookup. The current folder only, unless set.
    void SetDataFolders(std::vector<std::filesystem::path> folders) {
        dataFolders_ = std::move(folders);
    }
    const std::vector<std::filesystem::path>& DataFolders() const { return dataFolders_; }
    // The file of that name in the first folder that has one (a folder of that name does not
    // count); std::nullopt when none has it.
    std::optional<std::filesystem::path> FindDataFile(const std::string& name) const;

    // Names the program to the desktop: the id of its desktop entry, by which docks and task
    // bars match its windows to the entry's name and icon, and the windows' icon, the installed
    // <datadir>/icons/hicolor/48x48/apps/<id>.png or else the <id>.png beside the executable.
    void SetDesktopIdentity(const std::string& desktopId);

    // Makes form the layer's active form, bringing it to the front of the stacking order; runs
    // its FormActivate (directly, unguarded) when the active form changes.
    void Activate(TForm& form);

protected:
    // Activates a visible inactive form on a mouse press inside it, unless a modal box is open.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TForm;
    void Register(TForm& form);
    void Unregister(TForm& form);
    // A form other than the main one was closed or hidden: activate the frontmost one left.
    void FormHidden(TForm& form);
    // The registered form a widget lies in (nullptr for other windows: boxes, menus).
    TForm* FormOf(QObject* watched) const;

    std::string title_;
    std::unique_ptr<Dialogs> dialogs_;
    std::function<void()> beep_;
    std::vector<std::filesystem::path> dataFolders_{std::filesystem::path()};
    std::vector<TForm*> forms_;  // creation order
    std::vector<TForm*> zOrder_; // back to front
    TForm* active_ = nullptr;
    QEventLoop* loop_ = nullptr;
    bool terminated_ = false;
    // Declared last so the forms go before the bookkeeping they unregister from.
    std::vector<std::unique_ptr<TForm>> owned_;
};

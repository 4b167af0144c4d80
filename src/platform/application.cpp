#include "platform/application.h"

#include <algorithm>
#include <exception>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QPixmap>

#include "platform/access_keys.h"
#include "platform/font_configuration.h"
#include "platform/program_files.h"
#include "platform/program_style.h"

TApplication::TApplication(std::string title)
    : title_(std::move(title)), dialogs_(std::make_unique<QtDialogs>(title_)) {
    // Before any control measures its text, or is made.
    LoadFontConfiguration();
    UseProgramStyle();
    QCoreApplication::instance()->installEventFilter(this);
}

TApplication::~TApplication() {
    if (auto* core = QCoreApplication::instance()) {
        core->removeEventFilter(this);
    }
    active_ = nullptr;
    // Later forms first: a screen may refer to one created before it.
    while (!owned_.empty()) {
        owned_.pop_back();
    }
}

TForm* TApplication::FrontmostVisibleForm(const TForm* except) const {
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        if (*it != except && (*it)->isVisible() && !(*it)->IsToolWindow()) {
            return *it;
        }
    }
    return nullptr;
}

int TApplication::Run() {
    if (terminated_) {
        return 0;
    }
    // Only Terminate ends the loop; a hidden last window must not.
    const bool quitOnLastClosed = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (TForm* main = MainForm()) {
        // The first activation is the loop's first event: an error in it is reported, not fatal.
        Guard([main] { main->Show(); });
    }
    int code = 0;
    if (!terminated_) {
        QEventLoop loop;
        loop_ = &loop;
        code = loop.exec();
        loop_ = nullptr;
    }
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastClosed);
    return code;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (loop_ != nullptr) {
        loop_->exit(0);
    }
}

void TApplication::Guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        dialogs_->ShowError(std::string(error.what()) + ".");
    } catch (...) {
        // Nothing may unwind into Qt's event dispatch.
        dialogs_->ShowError("Unknown error.");
    }
}

void TApplication::Beep() {
    if (beep_) {
        beep_();
    } else {
        QApplication::beep();
    }
}

std::optional<std::filesystem::path> TApplication::FindDataFile(const std::string& name) const {
    if (name.empty()) {
        return std::nullopt;
    }
    for (const std::filesystem::path& folder : dataFolders_) {
        const std::filesystem::path path = folder / name;
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(path, ec);
        if (!ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
            return path;
        }
    }
    return std::nullopt;
}

void TApplication::SetDesktopIdentity(const std::string& desktopId) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId));
    // The 48-pixel icon: a window icon is drawn at most that large, and the smaller file is
    // cheaper to read at start. Read as the PNG it is: a reader left to guess the format first
    // loads every image plugin of the toolkit (and their libraries) to ask each of them.
    const std::string iconName = desktopId + ".png";
    for (const std::filesystem::path& file :
         {InstalledDataFolder() / "icons" / "hicolor" / "48x48" / "apps" / iconName,
          ExecutableFolder() / iconName}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            continue;
        }
        QImageReader reader(QString::fromStdString(file.string()), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) {
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
        }
        return;
    }
}

void TApplication::Activate(TForm& form) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), &form);
    if (it != zOrder_.end()) {
        zOrder_.erase(it);
    }
    zOrder_.push_back(&form);
    if (active_ == &form) {
        return;
    }
    active_ = &form;
    form.FormActivate();
}

TForm* TApplication::FormOf(QObject* watched) const {
    if (!watched->isWidgetType()) {
        return nullptr;
    }
    QWidget* window = static_cast<QWidget*>(watched)->window();
    auto it = std::find(forms_.begin(), forms_.end(), window);
    return it == forms_.end() ? nullptr : *it;
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        // Keys meant for a menu or a box that is open go to it.
        TForm* form = FormOf(watched);
        if (form != nullptr && QApplication::activePopupWidget() == nullptr &&
            QApplication::activeModalWidget() == nullptr) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (type == QEvent::ShortcutOverride && ClaimsAccessKey(*form, key)) {
                // Taken from the shortcut map: the key comes back as a key press.
                event->accept();
                return true;
            }
            if (type == QEvent::KeyPress && PressAccessKey(*form, key)) {
                return true;
            }
            if (type == QEvent::KeyPress && IsMenuBarKey(key)) {
                EnterMenuBar(*form);
                return true;
            }
        }
    }
    if (type == QEvent::MouseButtonPress && watched->isWidgetType()) {
        QWidget* window = static_cast<QWidget*>(watched)->window();
        auto it = std::find(forms_.begin(), forms_.end(), window);
        if (it != forms_.end()) {
            TForm* form = *it;
            if (form != active_ && form->isVisible() && !form->IsToolWindow() &&
                QApplication::activeModalWidget() == nullptr) {
                Guard([form] { form->Show(); });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void TApplication::Register(TForm& form) {
    forms_.push_back(&form);
    zOrder_.insert(zOrder_.begin(), &form);
}

void TApplication::Unregister(TForm& form) {
    std::erase(forms_, &form);
    std::erase(zOrder_, &form);
    if (active_ == &form) {
        active_ = nullptr;
    }
}

void TApplication::FormHidden(TForm& form) {
    if (active_ != &form) {
        return;
    }
    if (TForm* next = FrontmostVisibleForm(&form)) {
        next->Show();
    } else {
        active_ = nullptr;
    }
}

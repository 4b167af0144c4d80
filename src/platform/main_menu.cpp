#include "platform/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/platform_error.h"

TMainMenu::TMainMenu(TForm& form) : form_(form), bar_(form.menuBar()) {
    bar_->setObjectName(QStringLiteral("MainMenu1"));
    // Inside the window on every desktop, so the client area is where the screens expect it.
    bar_->setNativeMenuBar(false);
}

QMenu* TMainMenu::FindMenu(const std::string& name) const {
    QAction* action = Find(name);
    if (action == nullptr || action->menu() == nullptr) {
        throw PlatformError("No drop-down menu named " + name);
    }
    return action->menu();
}

QMenu* TMainMenu::AddDropDown(const std::string& name, const std::string& caption,
                              const std::string& parent) {
    QWidget* owner = parent.empty() ? static_cast<QWidget*>(bar_) : FindMenu(parent);
    auto* menu = new QMenu(QString::fromStdString(caption), owner);
    menu->setObjectName(QString::fromStdString(name));
    menu->menuAction()->setObjectName(QString::fromStdString(name));
    if (parent.empty()) {
        bar_->addMenu(menu);
    } else {
        FindMenu(parent)->addMenu(menu);
    }
    return menu;
}

QAction* TMainMenu::AddCommand(const std::string& name, const std::string& caption,
                               std::function<void()> onClick, const std::string& parent) {
    QWidget* owner = parent.empty() ? static_cast<QWidget*>(bar_) : FindMenu(parent);
    auto* action = new QAction(QString::fromStdString(caption), owner);
    action->setObjectName(QString::fromStdString(name));
    owner->addAction(action);
    TForm* form = &form_;
    QObject::connect(action, &QAction::triggered, action, [form, handler = std::move(onClick)] {
        if (handler) {
            form->App().Guard(handler);
        }
    });
    return action;
}

QAction* TMainMenu::Find(const std::string& name) const {
    const QString wanted = QString::fromStdString(name);
    for (QAction* action : bar_->findChildren<QAction*>()) {
        if (action->objectName() == wanted) {
            return action;
        }
    }
    return nullptr;
}

void TMainMenu::Click(const std::string& name) const {
    QAction* action = Find(name);
    if (action == nullptr) {
        throw PlatformError("No menu item named " + name);
    }
    action->trigger();
}

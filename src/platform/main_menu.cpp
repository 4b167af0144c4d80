#include "platform/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/platform_error.h"

namespace {

// Entered from the keyboard (Alt or F10) the bar has the focus and a current entry but no drop-down
// open, which most styles draw as nothing at all: the entry is drawn as selected, as it is with its
// drop-down open, so a person sees where the arrow keys start.
class MenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && widget != nullptr && widget->hasFocus() &&
            (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem selected(*item);
                selected.state |= State_Sunken;
                QProxyStyle::drawControl(element, &selected, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

TMainMenu::TMainMenu(TForm& form) : form_(form), bar_(form.menuBar()) {
    bar_->setObjectName(QStringLiteral("MainMenu1"));
    // Inside the window on every desktop, so the client area is where the screens expect it.
    bar_->setNativeMenuBar(false);
    auto* style = new MenuBarStyle();
    style->setParent(bar_);
    bar_->setStyle(style);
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
    // A drop-down is a window of its own, which takes no font from its parent unless told to:
    // its items are drawn in the bar's face.
    menu->setAttribute(Qt::WA_WindowPropagation);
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

QAction& TMainMenu::Item(const std::string& name) const {
    QAction* action = Find(name);
    if (action == nullptr) {
        throw PlatformError("No menu item named " + name);
    }
    return *action;
}

void TMainMenu::Click(const std::string& name) const {
    Item(name).trigger();
}

void TMainMenu::AddSeparator(const std::string& parent) {
    if (parent.empty()) {
        bar_->addSeparator();
    } else {
        FindMenu(parent)->addSeparator();
    }
}

void TMainMenu::SetShortcuts(const std::string& name, const std::string& keys) {
    QAction& action = Item(name);
    if (keys.empty()) {
        action.setShortcuts({});
        return;
    }
    const QList<QKeySequence> sequences =
        QKeySequence::listFromString(QString::fromStdString(keys), QKeySequence::PortableText);
    for (const QKeySequence& sequence : sequences) {
        // Qt turns a word it does not know into an unknown key, or into nothing at all.
        bool known = !sequence.isEmpty();
        for (int i = 0; i < sequence.count(); ++i) {
            known = known && sequence[i].key() != Qt::Key_unknown;
        }
        if (!known) {
            throw PlatformError("Not a shortcut: " + keys);
        }
    }
    action.setShortcuts(sequences);
}

std::string TMainMenu::Shortcuts(const std::string& name) const {
    return QKeySequence::listToString(Item(name).shortcuts(), QKeySequence::PortableText)
        .toStdString();
}

void TMainMenu::SetEnabled(const std::string& name, bool enabled) {
    Item(name).setEnabled(enabled);
}

bool TMainMenu::IsEnabled(const std::string& name) const {
    return Item(name).isEnabled();
}

void TMainMenu::AddToExclusiveGroup(const std::string& name, const std::string& group) {
    QAction& action = Item(name);
    if (action.menu() != nullptr) {
        throw PlatformError("Menu item " + name + " is a drop-down, not a command");
    }
    const QString groupName = QString::fromStdString(group);
    auto* actions = bar_->findChild<QActionGroup*>(groupName, Qt::FindDirectChildrenOnly);
    if (actions == nullptr) {
        actions = new QActionGroup(bar_);
        actions->setObjectName(groupName);
        actions->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    action.setCheckable(true);
    actions->addAction(&action);
}

void TMainMenu::MakeToggle(const std::string& name) {
    QAction& action = Item(name);
    if (action.menu() != nullptr) {
        throw PlatformError("Menu item " + name + " is a drop-down, not a command");
    }
    // A checkable action flips its check before it emits triggered.
    action.setCheckable(true);
}

void TMainMenu::SetChecked(const std::string& name, bool checked) {
    QAction& action = Item(name);
    if (!action.isCheckable()) {
        throw PlatformError("Menu item " + name + " cannot be checked");
    }
    // setChecked emits toggled, never triggered: no handler runs.
    action.setChecked(checked);
}

bool TMainMenu::IsChecked(const std::string& name) const {
    return Item(name).isChecked();
}

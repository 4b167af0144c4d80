#include "platform/tab_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>

#include <vector>

#include "platform/form.h"
#include "platform/platform_error.h"

namespace {

// The bar's accessible name is the one the form gives it ("Chart views"): Qt's own names a tab
// list after its current tab, which the current tab itself already says.
constexpr const char* NamedTabBarProperty = "pelladonNamedTabBar";

QString WithoutAccessKey(QString caption) {
    // "&&" is a literal ampersand; a single "&" marks the access key.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

// One tab of the bar, for a screen reader: its caption, selected when current, and a press that
// makes it current.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabInterface(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return bar_ != nullptr ? bar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? WithoutAccessKey(bar_->tabText(index_))
                                                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = bar_->currentIndex() == index_;
        s.focused = s.selected && bar_->hasFocus();
        s.invisible = !bar_->isVisible();
        return s;
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect tab = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) {
            bar_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

class NamedTabBarInterface : public QAccessibleWidget {
public:
    explicit NamedTabBarInterface(QTabBar* bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~NamedTabBarInterface() override {
        for (QAccessible::Id id : tabs_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return widget()->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return Bar()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Bar()->count()) {
            return nullptr;
        }
        while (static_cast<int>(tabs_.size()) <= index) {
            tabs_.push_back(QAccessible::registerAccessibleInterface(
                new TabInterface(Bar(), static_cast<int>(tabs_.size()))));
        }
        return QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            if (QAccessible::accessibleInterface(tabs_[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
    mutable std::vector<QAccessible::Id> tabs_;
};

QAccessibleInterface* NamedTabBarFactory(const QString&, QObject* object) {
    if (auto* bar = qobject_cast<QTabBar*>(object);
        bar != nullptr && bar->property(NamedTabBarProperty).toBool()) {
        return new NamedTabBarInterface(bar);
    }
    return nullptr;
}

} // namespace

TTabBar::TTabBar(TForm& form, const std::string& name, const std::vector<std::string>& captions,
                 int left, int top, int width, int height, const std::optional<FontSpec>& font)
    : TControl(form, new QTabBar(form.ClientArea()), name, left, top, width, height, font) {
    QTabBar* bar = Bar();
    bar->setExpanding(false);
    bar->setDrawBase(true);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(NamedTabBarFactory);
        return true;
    }();
    (void)factoryInstalled;
    bar->setProperty(NamedTabBarProperty, true);
    for (const std::string& caption : captions) {
        bar->addTab(QString::fromStdString(caption));
    }
    QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int) {
        if (OnChange) {
            Guarded(OnChange);
        }
    });
}

QTabBar* TTabBar::Bar() const {
    return static_cast<QTabBar*>(Widget());
}

int TTabBar::TabCount() const {
    return Bar()->count();
}

std::string TTabBar::TabCaption(int index) const {
    return Bar()->tabText(index).toStdString();
}

int TTabBar::TabIndex() const {
    return Bar()->currentIndex();
}

void TTabBar::SetTabIndex(int index) {
    if (index < 0 || index >= TabCount()) {
        throw PlatformError("Tab index out of range");
    }
    if (index == TabIndex()) {
        return;
    }
    {
        const QSignalBlocker block(Bar());
        Bar()->setCurrentIndex(index);
    }
    if (OnChange) {
        OnChange();
    }
}

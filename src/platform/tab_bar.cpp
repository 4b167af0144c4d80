#include "platform/tab_bar.h"

#include <QSignalBlocker>
#include <QTabBar>

#include "platform/form.h"
#include "platform/platform_error.h"

TTabBar::TTabBar(TForm& form, const std::string& name, const std::vector<std::string>& captions,
                 int left, int top, int width, int height, const std::optional<FontSpec>& font)
    : TControl(form, new QTabBar(form.ClientArea()), name, left, top, width, height, font) {
    QTabBar* bar = Bar();
    bar->setExpanding(false);
    bar->setDrawBase(true);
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

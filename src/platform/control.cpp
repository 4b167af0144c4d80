/*
 * Keeps one Qt widget in step with the control that stands for it, and holds that widget's name,
 * place, font and state in the widget itself rather than in copies. The methods therefore read and
 * write through widget_, which must still be alive when they are called. ReplaceWidget may swap
 * the widget during the control's life, so a pointer taken earlier from Widget() can go stale.
 */
#include "platform/control.h"

#include "platform/application.h"
#include "platform/form.h"

TControl::TControl(TForm& form, QWidget* widget, const std::string& name, int left, int top,
                   int width, int height, const std::optional<FontSpec>& font)
    : form_(form), widget_(widget) {
    widget_->setObjectName(QString::fromStdString(name));
    if (font) {
        widget_->setFont(ToQFont(*font));
    }
    // Both sizes must be positive to be used: 200 by 0 only moves the widget, and the 200 is
    // dropped too.
    if (width > 0 && height > 0) {
        widget_->setGeometry(left, top, width, height);
    } else {
        widget_->move(left, top);
    }
}

// The old widget is the source of all the state copied here, so it is deleted last.
void TControl::ReplaceWidget(QWidget* replacement) {
    QWidget* old = widget_;
    replacement->setObjectName(old->objectName());
    // WA_SetFont marks a font set on the widget itself. Copying an inherited font would fix it on
    // the replacement, which would then stop following the form's font.
    if (old->testAttribute(Qt::WA_SetFont)) {
        replacement->setFont(old->font());
    }
    replacement->setGeometry(old->geometry());
    // WA_ForceDisabled is the widget's own flag. isEnabled() is also false under a disabled
    // parent, and copying that would leave the replacement disabled after the parent is enabled
    // again.
    replacement->setEnabled(!old->testAttribute(Qt::WA_ForceDisabled));
    replacement->setAccessibleName(old->accessibleName());
    replacement->setVisible(!old->isHidden());
    // Right after the old widget, which then leaves the chain.
    if (old->focusPolicy() != Qt::NoFocus && replacement->focusPolicy() != Qt::NoFocus) {
        QWidget::setTabOrder(old, replacement);
    }
    // The form is told while both widgets still exist, so it can handle either pointer.
    form_.WidgetReplaced(old, replacement);
    widget_ = replacement;
    delete old;
}

// widget_ is a QPointer, so it is null if the client area has already deleted the widget, and the
// delete then does nothing.
TControl::~TControl() {
    // Owned by the client area, but it must not outlive the control whose callbacks it calls.
    delete widget_.data();
}

std::string TControl::Name() const {
    return widget_->objectName().toStdString();
}

void TControl::SetVisible(bool visible) {
    widget_->setVisible(visible);
}

bool TControl::IsVisible() const {
    return !widget_->isHidden();
}

void TControl::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

// Unlike IsVisible, this gives the effective state: false also while a parent of the widget is
// disabled.
bool TControl::IsEnabled() const {
    return widget_->isEnabled();
}

void TControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::HasFocus() const {
    // The form's focus widget, whether or not the form is the active window right now.
    return widget_->window()->focusWidget() == widget_;
}

void TControl::SetAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

std::string TControl::AccessibleName() const {
    return widget_->accessibleName().toStdString();
}

void TControl::SetFont(const FontSpec& font) {
    widget_->setFont(ToQFont(font));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}

void TControl::Guarded(const std::function<void()>& fn) const {
    form_.App().Guard(fn);
}

// "Save && E&xit" becomes "Save & Exit". Pairs are taken from the left, so "&&&x" gives "&x", and
// a lone "&" at the end is dropped.
std::string StripAccessKey(const std::string& caption) {
    std::string result;
    result.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                result += '&';
                ++i;
            }
            continue;
        }
        result += caption[i];
    }
    return result;
}

/*
 * Wraps a QLabel as a form control; the widget itself stores the caption, and the size given at
 * construction settles whether caption changes resize it.
 */
#include "platform/label.h"

#include <QLabel>

#include "platform/form.h"

// One missing dimension is enough: width 80 with height 0 lets the caption set both.
TLabel::TLabel(TForm& form, const std::string& name, const std::string& caption, int left, int top,
               int width, int height, const std::optional<FontSpec>& font)
    : TControl(form, new QLabel(form.ClientArea()), name, left, top, width, height, font),
      autoSize_(width <= 0 || height <= 0) {
    // Captions such as "/\" or "<" are text, never markup.
    Label()->setTextFormat(Qt::PlainText);
    SetCentred(false);
    // Follows the plain-text setting, so auto-sizing measures the caption as literal text.
    SetCaption(caption);
}

QLabel* TLabel::Label() const {
    return static_cast<QLabel*>(Widget());
}

std::string TLabel::Caption() const {
    return Label()->text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    Label()->setText(QString::fromStdString(caption));
    SetAccessibleName(caption);
    if (autoSize_) {
        Label()->adjustSize();
    }
}

void TLabel::SetCentred(bool centred) {
    Label()->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

void TLabel::FitCaptionWidth() {
    // If 60 is needed, width 40 becomes 60; the height stays.
    const int needed = Label()->sizeHint().width();
    if (needed > Width()) {
        SetBounds(Left(), Top(), needed, Height());
    }
}

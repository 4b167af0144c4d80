#include "platform/group_box.h"

#include <QGroupBox>

#include "platform/form.h"

TGroupBox::TGroupBox(TForm& form, const std::string& name, const std::string& caption, int left,
                     int top, int width, int height, const std::optional<FontSpec>& font)
    : TControl(form, new QGroupBox(QString::fromStdString(caption), form.ClientArea()), name, left,
               top, width, height, font) {
    SetAccessibleName(StripAccessKey(caption));
    // A frame only: the radio buttons drawn in it are the form's, and so is the focus.
    Box()->setFocusPolicy(Qt::NoFocus);
    // The frame's line runs through the middle of its caption, which may be nearly as wide as
    // the frame itself.
    Box()->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 8px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 2px; padding: 0 1px; }"));
}

QGroupBox* TGroupBox::Box() const {
    return static_cast<QGroupBox*>(Widget());
}

/*
 * Wraps a Qt push button as a form control and passes a click on to OnClick, through Guarded, when
 * a handler is set.
 */
#include "platform/button.h"

#include <QPushButton>

#include "platform/form.h"

TButton::TButton(TForm& form, const std::string& name, const std::string& caption, int left,
                 int top, int width, int height, const std::optional<FontSpec>& font)
    : TControl(form, new QPushButton(QString::fromStdString(caption), form.ClientArea()), name,
               left, top, width, height, font) {
    // Enter on a focused button presses it, as Space does.
    Button()->setAutoDefault(true);
    SetAccessibleName(StripAccessKey(caption));
    // OnClick is read at the moment of the click, so it may be set or replaced after construction.
    QObject::connect(Button(), &QPushButton::clicked, Button(), [this] {
        if (OnClick) {
            Guarded(OnClick);
        }
    });
}

QPushButton* TButton::Button() const {
    return static_cast<QPushButton*>(Widget());
}

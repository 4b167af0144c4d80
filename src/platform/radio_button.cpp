#include "platform/radio_button.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/form.h"

TRadioButton::TRadioButton(TForm& form, const std::string& name, const std::string& caption,
                           int left, int top, int width, int height,
                           const std::optional<FontSpec>& font)
    : TControl(form, new QRadioButton(QString::fromStdString(caption), form.ClientArea()), name,
               left, top, width, height, font) {
    SetAccessibleName(StripAccessKey(caption));
    // A small indicator, so a button fits a designed height of 9 pixels.
    Radio()->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 9px; height: 9px; }"));
    // toggled(true) comes only when the button becomes checked, by mouse, Space or the arrow
    // keys; a click on the checked button toggles nothing.
    QObject::connect(Radio(), &QRadioButton::toggled, Radio(), [this](bool checked) {
        if (checked && OnClick) {
            Guarded(OnClick);
        }
    });
}

QRadioButton* TRadioButton::Radio() const {
    return static_cast<QRadioButton*>(Widget());
}

void TRadioButton::SetGroup(const std::string& group) {
    QWidget* client = Radio()->parentWidget();
    const QString name = QString::fromStdString("radioGroup_" + group);
    auto* buttons = client->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (buttons == nullptr) {
        buttons = new QButtonGroup(client);
        buttons->setObjectName(name);
    }
    // A button group is exclusive by itself; the parent's own grouping would join the others.
    Radio()->setAutoExclusive(false);
    buttons->addButton(Radio());
}

bool TRadioButton::Checked() const {
    return Radio()->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
    if (Radio()->isChecked() == checked) {
        return;
    }
    {
        // The others of the group are unchecked by Qt; their toggled(false) runs nothing.
        const QSignalBlocker block(Radio());
        // Qt refuses to uncheck the checked button of an exclusive group; a program may.
        QButtonGroup* buttons = Radio()->group();
        if (buttons != nullptr) {
            buttons->setExclusive(checked);
            Radio()->setChecked(checked);
            buttons->setExclusive(true);
        } else {
            const bool exclusive = Radio()->autoExclusive();
            Radio()->setAutoExclusive(checked && exclusive);
            Radio()->setChecked(checked);
            Radio()->setAutoExclusive(exclusive);
        }
    }
    if (checked && OnClick) {
        OnClick();
    }
}

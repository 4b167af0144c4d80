#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "platform/font_spec.h"

class TForm;

// What every control has: the designed name (objectName), place and size in the form's client
// area, visibility, focus and an accessible name. The Qt widget is a child of the client area;
// the control deletes it first when it goes, so no callback ever reaches a dead control.
class TControl {
public:
    virtual ~TControl();

    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    QWidget* Widget() const { return widget_; }
    TForm& Form() const { return form_; }
    std::string Name() const;

    virtual void SetVisible(bool visible);
    // The control's own visibility flag (true while the form itself is still hidden).
    bool IsVisible() const;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // A disabled control takes no input and no focus, and shows greyed.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;

    void SetFocus();
    // Whether the control holds its form's keyboard focus (gets the keys when the form is
    // active).
    bool HasFocus() const;

    void SetAccessibleName(const std::string& name);
    std::string AccessibleName() const;

    void SetBounds(int left, int top, int width, int height);
    // Another face or size than the control was made with.
    void SetFont(const FontSpec& font);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

protected:
    // widget must already be a child of form.ClientArea(). A font of std::nullopt keeps the
    // form's font; a width or height of 0 leaves the size to the control.
    TControl(TForm& form, QWidget* widget, const std::string& name, int left, int top, int width,
             int height, const std::optional<FontSpec>& font);

    // Puts replacement (a child of the client area too) where the control's widget is: its
    // name, place, size, font, enabled state, accessible name and place in the tab order; then
    // deletes the old widget. For a control whose real widget is made only when first needed.
    void ReplaceWidget(QWidget* replacement);

    // Runs fn through the application's guard: the way every person-caused event reaches a
    // handler.
    void Guarded(const std::function<void()>& fn) const;

private:
    TForm& form_;
    QPointer<QWidget> widget_;
};

// The caption as shown: "&&" becomes "&", a single "&" (the access-key mark) is dropped.
std::string StripAccessKey(const std::string& caption);

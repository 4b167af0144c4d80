#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "platform/font_spec.h"
#include "platform/main_menu.h"

class QPoint;
class QRect;
class TApplication;
class TControl;

// Where a window whose outer rectangle is frame goes to lie inside the screen's available area:
// where it is when it fits, else moved as little as it takes. A window larger than the area
// keeps its size and puts its top left corner (title bar and menu bar) inside.
QPoint PlaceInside(const QRect& frame, const QRect& available);

// A rectangle on the screen, in device-independent pixels.
struct FormRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }  // one past the last column
    int Bottom() const { return Top + Height; } // one past the last row
    bool operator==(const FormRect&) const = default;
};

// Where a window of the wanted size goes so that it covers nothing of owner, inside area: to the
// right of owner when at least minWidth fits there, else below it when at least minHeight fits,
// else in the larger of the two free strips (smaller than wanted, never below 1 x 1). A window
// that fits keeps the wanted size; one that does not is cut to the strip.
FormRect PlaceBeside(const FormRect& owner, int width, int height, int minWidth, int minHeight,
                     const FormRect& area);

// A top-level window: a menu bar (MainMenu1) above a client area that holds the controls.
// Derive a screen from it and override FormCreate / FormActivate.
//
// Left, Top, Width and Height are the outer rectangle, frame included; controls are placed in
// client-area coordinates.
class TForm : public QMainWindow {
public:
    TForm(TApplication& app, const std::string& name, const std::string& caption, int left, int top,
          int width, int height, const FontSpec& font);
    ~TForm() override;

    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    TApplication& App() const { return app_; }
    // The widget the controls live in (their parent).
    QWidget* ClientArea() const { return client_; }

    // Runs once, right after the application has created the form.
    virtual void FormCreate() {}
    // Runs each time the form becomes the layer's active form.
    virtual void FormActivate() {}
    // Runs after every change of the client area's size, the first layout included.
    virtual void FormResize() {}
    // Runs each time the visible form is hidden: by Hide, or closed through its frame.
    virtual void FormHide() {}

    // Makes the form visible, brings it to the front and activates it (FormActivate runs when
    // the active form changes).
    void Show();
    // Hides the form; a hidden active form hands activation to the frontmost visible one.
    void Hide();
    // As the window frame's close: the main form ends the program, another form hides.
    void Close();
    bool IsActive() const;
    bool IsShown() const { return isVisible(); }

    // A form that stays beside the others without taking part in activation: Show makes it
    // visible and brings it to the front but leaves the active form (and the keyboard) where they
    // were, and a press inside it activates nothing. It never becomes the layer's active form.
    void SetToolWindow(bool tool);
    bool IsToolWindow() const { return toolWindow_; }

    // Gives the form's window the keyboard, with the focus where it was in it, without making
    // it the layer's active form: how a tool window is entered from the keyboard.
    void TakeKeyboard();

    // The outer rectangle on screen now (the designed one before the first show), and the
    // available area of the screen it is on.
    FormRect FrameRect() const;
    FormRect ScreenArea() const;
    // A new outer rectangle: the designed one before the first show, else applied at once.
    void SetBounds(const FormRect& bounds);

    // The size of the client area.
    int ClientWidth() const;
    int ClientHeight() const;

    std::string Name() const;
    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // What a screen reader tells of the window besides its caption; a change is announced.
    void SetAccessibleDescription(const std::string& description);
    std::string AccessibleDescription() const;

    // The designed outer rectangle; the window is moved into the screen's available area when
    // it would not lie inside it there.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Tab order among the given widgets, first to last (those that take no focus are skipped).
    // The first gets the focus when the form is first shown.
    void SetTabOrder(const std::vector<QWidget*>& widgets);
    void SetTabOrder(std::initializer_list<const TControl*> controls);
    // A control's widget gave way to another (TControl::ReplaceWidget).
    void WidgetReplaced(const QWidget* old, QWidget* replacement);

    TMainMenu MainMenu1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Puts the frame at the designed place and size once the frame margins are known.
    void ApplyGeometry();

    TApplication& app_;
    QWidget* client_;
    int left_, top_, width_, height_;
    bool geometryFixed_ = false;
    bool toolWindow_ = false;
    QPointer<QWidget> firstTabStop_;
};

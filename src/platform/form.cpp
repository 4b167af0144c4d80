#include "platform/form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QRect>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include "platform/application.h"
#include "platform/control.h"

TForm::TForm(TApplication& app, const std::string& name, const std::string& caption, int left,
             int top, int width, int height, const FontSpec& font)
    : QMainWindow(nullptr), MainMenu1(*this), app_(app), client_(new QWidget(this)), left_(left),
      top_(top), width_(width), height_(height) {
    setObjectName(QString::fromStdString(name));
    client_->setObjectName(QString::fromStdString(name + "_client"));
    setCentralWidget(client_);
    setWindowTitle(QString::fromStdString(caption));
    setFont(ToQFont(font));
    // The frame's margins are known only once the window is shown; until then the outer
    // rectangle is taken as the inner one.
    move(left, top);
    resize(width, height);
    app_.Register(*this);
}

TForm::~TForm() {
    app_.Unregister(*this);
}

void TForm::Show() {
    if (!geometryFixed_ && firstTabStop_ && focusWidget() == nullptr) {
        // Taken over by Qt when the window becomes active.
        firstTabStop_->setFocus(Qt::TabFocusReason);
    }
    setVisible(true);
    if (!geometryFixed_) {
        // Once only: later shows keep wherever the person moved the window.
        ApplyGeometry();
        geometryFixed_ = true;
    }
    raise();
    if (toolWindow_) {
        return;
    }
    activateWindow();
    app_.Activate(*this);
}

void TForm::TakeKeyboard() {
    raise();
    activateWindow();
}

FormRect TForm::FrameRect() const {
    if (!geometryFixed_) {
        return {left_, top_, width_, height_};
    }
    const QRect frame = frameGeometry();
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}

FormRect TForm::ScreenArea() const {
    const FormRect frame = FrameRect();
    QScreen* screen = QGuiApplication::screenAt(QPoint(frame.Left, frame.Top));
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return frame;
    }
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.width(), area.height()};
}

void TForm::SetBounds(const FormRect& bounds) {
    left_ = bounds.Left;
    top_ = bounds.Top;
    width_ = bounds.Width;
    height_ = bounds.Height;
    if (geometryFixed_) {
        ApplyGeometry();
    } else {
        move(left_, top_);
        resize(width_, height_);
    }
}

FormRect PlaceBeside(const FormRect& owner, int width, int height, int minWidth, int minHeight,
                     const FormRect& area) {
    const int rightRoom = area.Right() - owner.Right();
    const int belowRoom = area.Bottom() - owner.Bottom();
    const FormRect right{
        owner.Right(), std::max(owner.Top, area.Top), std::max(1, std::min(width, rightRoom)),
        std::max(1, std::min(height, area.Bottom() - std::max(owner.Top, area.Top)))};
    const int belowLeft = std::max(area.Left, std::min(owner.Left, area.Right() - width));
    const FormRect below{belowLeft, owner.Bottom(),
                         std::max(1, std::min(width, area.Right() - belowLeft)),
                         std::max(1, std::min(height, belowRoom))};
    if (rightRoom >= minWidth) {
        return right;
    }
    if (belowRoom >= minHeight) {
        return below;
    }
    // Nothing of the wanted size fits: the strip with more room, the window cut to it.
    const long rightArea = long(right.Width) * right.Height;
    const long belowArea = long(below.Width) * below.Height;
    return rightArea >= belowArea ? right : below;
}

void TForm::SetToolWindow(bool tool) {
    toolWindow_ = tool;
    setAttribute(Qt::WA_ShowWithoutActivating, tool);
}

int TForm::ClientWidth() const {
    return client_->width();
}

int TForm::ClientHeight() const {
    return client_->height();
}

void TForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The central widget has its new size once the main window's layout has run.
    if (QLayout* frame = layout()) {
        frame->activate();
    }
    app_.Guard([this] { FormResize(); });
}

void TForm::Hide() {
    if (isHidden()) {
        return;
    }
    setVisible(false);
    FormHide();
    app_.FormHidden(*this);
}

void TForm::Close() {
    close();
}

void TForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (app_.MainForm() == this) {
        app_.Terminate();
        return;
    }
    // Qt hides the window after this returns; hide now so the next form can be activated.
    const bool wasVisible = isVisible();
    setVisible(false);
    app_.Guard([this, wasVisible] {
        if (wasVisible) {
            FormHide();
        }
        app_.FormHidden(*this);
    });
}

bool TForm::IsActive() const {
    return app_.ActiveForm() == this;
}

std::string TForm::Name() const {
    return objectName().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

std::string TForm::Caption() const {
    return windowTitle().toStdString();
}

void TForm::SetAccessibleDescription(const std::string& description) {
    setAccessibleDescription(QString::fromStdString(description));
}

std::string TForm::AccessibleDescription() const {
    return accessibleDescription().toStdString();
}

QPoint PlaceInside(const QRect& frame, const QRect& available) {
    const int left =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top =
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {left, top};
}

void TForm::ApplyGeometry() {
    QMargins frame;
    if (QWindow* window = windowHandle()) {
        frame = window->frameMargins();
    }
    // The inner area always holds every shown control: where the frame's title bar takes more
    // than the design left free below the lowest control, the window grows by the difference.
    int lowest = 0;
    for (const QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            lowest = std::max(lowest, child->geometry().bottom() + 1);
        }
    }
    const int menu = menuWidget() != nullptr && !menuWidget()->isHidden()
                         ? menuWidget()->sizeHint().height()
                         : 0;
    resize(std::max(1, width_ - frame.left() - frame.right()),
           std::max({1, height_ - frame.top() - frame.bottom(), lowest + menu}));
    const QRect designed(left_, top_, width_, height_);
    QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // move() places the frame's top-left corner of a top-level window.
    move(screen != nullptr ? PlaceInside(designed, screen->availableGeometry())
                           : designed.topLeft());
}

void TForm::SetTabOrder(const std::vector<QWidget*>& widgets) {
    // Qt ignores a pair with a widget that takes no focus (a label, a frame), which would leave
    // the widget after it where it was: chain only the focusable ones.
    std::vector<QWidget*> chain;
    for (QWidget* widget : widgets) {
        if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus) {
            chain.push_back(widget);
        }
    }
    if (chain.empty()) {
        return;
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
    // Qt's chain is a ring; only where a person enters it is ours to choose.
    firstTabStop_ = chain.front();
}

void TForm::WidgetReplaced(const QWidget* old, QWidget* replacement) {
    if (firstTabStop_ == old) {
        firstTabStop_ = replacement;
    }
}

void TForm::SetTabOrder(std::initializer_list<const TControl*> controls) {
    std::vector<QWidget*> widgets;
    widgets.reserve(controls.size());
    for (const TControl* control : controls) {
        widgets.push_back(control->Widget());
    }
    SetTabOrder(widgets);
}

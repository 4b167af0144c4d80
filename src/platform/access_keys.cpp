#include "platform/access_keys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>

#include "platform/memo.h"

namespace {

// The buttons of the form's client area that answer this key, in the order Qt created them.
QList<QAbstractButton*> ButtonsFor(const QMainWindow& form, const QKeyEvent& key) {
    QList<QAbstractButton*> found;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier || key.key() == Qt::Key_Alt) {
        return found;
    }
    QWidget* client = form.centralWidget();
    if (client == nullptr) {
        return found;
    }
    const QKeySequence pressed(key.keyCombination());
    for (QAbstractButton* button : client->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && !IsCoveredByPanel(*button) &&
            QKeySequence::mnemonic(button->text()) == pressed) {
            found.push_back(button);
        }
    }
    return found;
}

} // namespace

bool ClaimsAccessKey(const QMainWindow& form, const QKeyEvent& key) {
    return !ButtonsFor(form, key).isEmpty();
}

bool PressAccessKey(QMainWindow& form, const QKeyEvent& key) {
    const QList<QAbstractButton*> buttons = ButtonsFor(form, key);
    if (buttons.isEmpty()) {
        return false;
    }
    if (buttons.size() == 1) {
        buttons.front()->setFocus(Qt::ShortcutFocusReason);
        buttons.front()->animateClick();
        return true;
    }
    // Several buttons share the key: each press moves to the next one, none is pressed.
    const auto current = std::find(buttons.begin(), buttons.end(), form.focusWidget());
    const auto next =
        current == buttons.end() || current + 1 == buttons.end() ? buttons.begin() : current + 1;
    (*next)->setFocus(Qt::ShortcutFocusReason);
    return true;
}

bool IsMenuBarKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void EnterMenuBar(QMainWindow& form) {
    QMenuBar* bar = form.menuBar();
    if (bar == nullptr || !bar->isVisible() || bar->actions().isEmpty()) {
        return;
    }
    // The menu bar watches its window for a tap of Alt (its override, then its release) and
    // enters keyboard navigation on it; F10 plays that tap.
    QKeyEvent altOverride(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &altOverride);
    QKeyEvent altRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &altRelease);
}

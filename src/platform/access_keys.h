#pragma once

class QKeyEvent;
class QMainWindow;

// Alt + letter on a form. Qt puts a control's access key and a menu-bar entry's key into one
// shortcut map, where two owners of one letter cancel out ("&Continue" and "&Close Help" both
// take Alt+C, and the key then selects nothing). Here a control of the form wins: the menu bar
// keeps the keys no control claims (entries of the bar sharing a letter are still selected in
// turn by Qt) and stays reachable with Alt or F10 and the arrow keys.

// Whether the key is Alt + the access key of a visible, enabled button of the form's client
// area that no shown help panel covers; the form then takes the key itself instead of letting
// it reach the shortcut map.
bool ClaimsAccessKey(const QMainWindow& form, const QKeyEvent& key);

// Presses the button whose access key this is, as Qt does for a key no one else shares: focus
// and a brief press. When several buttons share the key, moves the focus to the next of them
// instead. Returns false when no button has the key.
bool PressAccessKey(QMainWindow& form, const QKeyEvent& key);

// F10 puts the form's menu bar into keyboard navigation, as a tap of Alt does.
bool IsMenuBarKey(const QKeyEvent& key);
void EnterMenuBar(QMainWindow& form);

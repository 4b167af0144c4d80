#pragma once

// Makes the application's style one that draws as the toolkit's own style does, except that the
// icon of a menu bar's overflow button is read when the button first draws it, not when a menu
// bar is made. That button shows only in a window too narrow for its menu; reading its three
// pictures at once has the toolkit load every image plugin it has (three libraries and a JPEG
// decoder) before the first window is drawn. Does nothing when the style is already this one.
void UseProgramStyle();

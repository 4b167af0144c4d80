#pragma once

#include <QCursor>
#include <QGuiApplication>

// Shows the wait cursor over every window of the program while it lives, for work a handler does
// on the user-interface thread that a person may notice. Nested ones stack: the cursor comes
// back when the last one goes. Inline, so the layer's library needs no new source.
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }

    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

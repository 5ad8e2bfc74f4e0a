#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace tessaly {

/// Shows the pointer that asks the user to wait, for its own lifetime.
class WaitPointer {
public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
    ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace tessaly

#pragma once
// The hourglass while something slow runs (a window being built, the help viewer starting).

#include <QApplication>

namespace pelagrix {

struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

}  // namespace pelagrix

#pragma once
// What the program knows about a tool window before it exists: the name (object name and settings
// section), the caption, the status title shown while it is active, and its help topic. The window
// catalogue of the main window hands one of these to every window it creates.

#include <QString>

namespace pelagrix {

struct Fensterart {
    QString name;         // "frmFidK"
    QString titel;        // caption of the window
    QString statustitel;  // first status-bar panel while active; empty: none
    int hilfethema = 0;   // topic that F1 and the help button open
};

}  // namespace pelagrix

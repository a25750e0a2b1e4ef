#pragma once
// The rows of a place and an instant that the star chart and the sight planning share: the date,
// the time with its offset to UTC, latitude, longitude and the waypoint list, laid out and named
// alike so that both windows read, check and fill them the same way.

#include "almanac/modSternkarte.h"

#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QGridLayout;
class QWidget;

namespace pelagrix {

class Hemisphaere;
class Maskenfeld;
class Zahlenfeld;

struct Ortzeitfelder {
    std::array<Maskenfeld*, 4> msk{};  // date, time, latitude, longitude ("mskEingabe0" ... "3")
    Zahlenfeld* utc = nullptr;          // "txtUTC"
    Hemisphaere* vzPhi = nullptr;       // "txtVzPhi"
    Hemisphaere* vzLambda = nullptr;    // "txtVzLambda"
    QComboBox* wegpunkt = nullptr;      // "cboWegpunkt"
};

// Adds the five rows below those of `gitter`, as children of `eltern`; `eingabe` runs for each box
// in reading order (date, time, offset, latitude, longitude, waypoint list).
Ortzeitfelder Ortzeitfelder_anlegen(QGridLayout* gitter, QWidget* eltern,
                                    const std::function<void(QWidget*)>& eingabe = {});

// Reads the rows through the star chart's reader. With `melden`, each box reached by the checks
// shows the completed text that was read, and the box that fails its check gets message 1 (naming
// it), the focus and its text selected.
SternkartenLesung Ortzeitfelder_lesen(const Ortzeitfelder& f, bool melden, QWidget* fenster);

}  // namespace pelagrix

#pragma once
// Saving and restoring window placements in the settings store (twips = logical pixels × 15).

#include <QRect>
#include <QString>

class QWidget;

namespace pelagrix {

inline constexpr int TWIPS_PRO_PIXEL = 15;

struct Platzierung {
    QRect normal;   // restored rectangle in pixels
    int zustand = 0;  // 0 normal, 1 minimised, 2 maximised
};

// Reads a placement; returns false (and leaves p alone) when "Width" is 0 or missing, or when the
// width or height is less than a pixel. A value that is no number counts as 0.
bool Platzierung_lesen(const QString& abschnitt, Platzierung& p);
// False when the store could not be written (nothing of the placement is then stored).
bool Platzierung_schreiben(const QString& abschnitt, const Platzierung& p);

// Window forms: for an MDI child (a QMdiSubWindow or a widget inside one) the rectangle is
// relative to the MDI area; for a top-level window to the screen. With mitZustand the window
// state is set as well. A restored window gets at least its smallest usable size, a top-level
// window at most its screen's work area; the caller corrects the position.
void Fenster_laden(QWidget* fenster, const QString& abschnitt, bool mitZustand);
// False when the placement could not be stored; closing a window goes on all the same.
bool Fenster_speichern(QWidget* fenster, const QString& abschnitt);

// The restored rectangle of a window, also while it is minimised or maximised.
QRect Normales_Rechteck(QWidget* fenster);

// Starts keeping the restored rectangle of a window (an MDI subwindow, the widget inside one, or
// a top-level window), which Qt does not report for a maximised MDI subwindow. Fenster_laden and
// Normales_Rechteck start it themselves; a window that may be maximised before either of them
// runs (placement memory off) should call it when it opens. Calling it again does nothing.
void Platzierung_verfolgen(QWidget* fenster);

}  // namespace pelagrix

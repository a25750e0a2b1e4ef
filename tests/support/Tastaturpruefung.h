#pragma once
// What a keyboard user meets in a window, measured from outside: the Tab round, the reading order
// of its stops, the access keys the window claims. Each check returns the faults it found as
// readable lines (empty: none), naming the widgets by caption or object name.

#include "core/Tastaturregeln.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace pelagrix::test {

// A widget as a failure message names it: class, object name and caption where it has them.
QString Name(const QWidget* w);

// The widget that holds the focus as the window sees it: an open drop-down list counts as its box.
QWidget* Fokus();

// Every stop Tab should reach: visible, enabled widgets of the window that take the focus by Tab.
QList<QWidget*> Tabziele(QWidget* fenster);

// Presses Tab (or Shift+Tab) from the focus until the focus is back where it started; the stops in
// the order visited, the start first. A focus outside the window, or no return within 200 steps,
// ends the round with a fault.
QList<QWidget*> Tabrunde(QWidget* fenster, bool vorwaerts, QStringList& fehler);

// Reading order of consecutive stops: a stop may follow another in the same row only to its right,
// and above it only in a column entirely to its right. The round is a cycle: one step back to its
// beginning, wherever the round started, is allowed.
QStringList Lesefolge_pruefen(QWidget* fenster, const QList<QWidget*>& runde);

// The access keys of the visible controls of the window (buttons, group boxes, labels with a
// buddy) claimed by more than one control. Controls with the same caption (one per line) are one
// routed key and are not listed.
QStringList Doppelte_Zugriffstasten(QWidget* fenster);

// The controls of the window whose caption underlines that letter.
QList<QWidget*> Zugriffsziele(QWidget* fenster, QChar buchstabe);

}  // namespace pelagrix::test

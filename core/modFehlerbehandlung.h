#pragma once
// The catalogue of numbered messages through which every window talks to the user, and the
// error trap of the command handlers.

#include <QString>

#include <functional>

class QWidget;

namespace pelagrix {

// Text of message `nummer` with `text` (field name for 1, handler name for 100); empty for an
// unknown number.
QString Meldungstext(int nummer, const QString& text = {});

// Shows message `nummer` (OK and help button, help topic = number). Any other number shows nothing.
void Fehlermeldung(int nummer, const QString& text = {}, QWidget* eltern = nullptr);

// Runs a command handler. Any exception (a failed conversion, a non-finite result, a file error)
// ends it and shows message 100 with the handler name (" cmdBerechnen_Click"). Returns false then.
bool Fehlerfalle(const QString& handler, const std::function<void()>& befehl, QWidget* eltern = nullptr);

// Throws when a computed value is NaN or infinite, so that the error trap reports it.
double Endlich(double wert);

}  // namespace pelagrix

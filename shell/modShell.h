#pragma once
// Hand-over of web and mail addresses to the desktop (browser, mail program).

#include <QString>

#include <functional>

namespace pelagrix {

// Opens an "http://", "https://" or "mailto:" target with the desktop's handler. Returns true
// when the desktop accepted it. Other targets (files, programs, other schemes) are refused: the
// program only ever opens its own fixed addresses, so nothing else needs to pass. A failure shows
// nothing.
bool Dokument_oeffnen(const QString& ziel);

// Whether `ziel` is a target Dokument_oeffnen hands on.
bool Dokument_erlaubt(const QString& ziel);

// Replaces the desktop hand-over (tests record the target instead of starting a browser).
// An empty function restores the desktop. Returns the previous replacement.
using Dokumentoeffner = std::function<bool(const QString&)>;
Dokumentoeffner Dokumentoeffner_setzen(Dokumentoeffner oeffner);

}  // namespace pelagrix

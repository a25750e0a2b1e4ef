#pragma once
// The tasks of a class sheet, taken from the tool's own window: each task is set and computed in
// it as in practice mode, its inputs are the lines of the worked record before the first result
// (or, for a window without a record, its open boxes and switches by caption) and the captions
// of what it asks for, its solution the answered results by caption. The window is put back as it was afterwards.

#include "core/Uebung.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace pelagrix {

class Formfenster;

struct Blattaufgabe {
    std::uint32_t nummer = 0;
    QString fall;
    QStringList aufgabe;  // the inputs
    QStringList gesucht;  // the captions of the answered results
    QStringList loesung;  // "caption: result" of every answered result
    bool gerechnet = false;
};

// Tasks ab, ab + 1, ... (anzahl of them) of a level in the window; empty when it declares none.
QList<Blattaufgabe> Blattaufgaben(Formfenster* fenster, std::uint32_t ab, Uebungsstufe stufe, int anzahl = 10);

// The record's lines before its first result: the first line that changes when the answered
// results are hidden, or that begins a result row ("Ergebnis"). All lines when neither is found.
QStringList Eingabezeilen(const QStringList& mitErgebnissen, const QStringList& ohneErgebnisse);

}  // namespace pelagrix

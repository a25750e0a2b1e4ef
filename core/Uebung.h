#pragma once
// What a window declares for practice mode: the cases its tasks are drawn from (a table per tool,
// per level) and the results a student answers, each with its answer box and tolerance. The one
// practice mechanism of the frame (core/Uebungsmodus.h) fills the inputs, hides the results, puts
// the answer boxes beside them, checks ("Prüfen"), shows the solution ("Lösung") and restores the
// window when practice ends. A window without a declaration has no practice mode.
//
//   Uebungsbeschreibung frmFidK::uebung()
//   {
//       auto hoehen = [this](Aufgabenzufall& z, double bis) {
//           m_augeshoehe->setText(Zahltext(z.zahl(1, 30, 0.5)));
//           m_feuerhoehe->setText(Zahltext(z.zahl(5, bis, 1)));
//       };
//       return {
//           {   // name, Grundlagen, Prüfung, how the inputs are set
//               {QStringLiteral("Leuchtfeuer an der Küste"), true, true, [=](Aufgabenzufall& z) { hoehen(z, 60); }},
//               {QStringLiteral("Hohes Feuer"), false, true, [=](Aufgabenzufall& z) { hoehen(z, 150); }},
//           },
//           {   // result, kind, tolerance, answer box: mask or key filter, hemisphere letters
//               {m_feuer, Antwortart::Zahl, 0.1, {}, feld::Hoehe, {}},
//               {m_kimm, Antwortart::Zahl, 0.1, {}, feld::Hoehe, {}},
//           }};
//   }

#include "core/Eingabefelder.h"
#include "core/modUebung.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;

namespace pelagrix {

// One kind of task of a tool: what it practises, the levels it belongs to, and how it sets the
// window's inputs (texts, letters, option buttons) from the random source. Every task it sets
// passes every check of the window.
struct Uebungsfall {
    QString name;
    bool grundlagen = true;
    bool pruefung = true;
    std::function<void(Aufgabenzufall&)> stellen;
};

// One result the student answers: the window's result label (its caption names the answer box),
// how answer and result are compared and within what tolerance, and the answer box: a masked box
// of that mask (core/Feldarten.h, feld::Breite ...) or, without a mask, a number box with that key
// filter; `buchstaben` ("NS", "EW") puts a hemisphere letter beside it.
struct Uebungsantwort {
    QLabel* ergebnis = nullptr;
    Antwortart art = Antwortart::Zahl;
    double toleranz = 0;
    QString maske;
    Filtergrenzen grenzen{};
    QString buchstaben;
    // Whether the task as set asks for this result, for a window whose tasks answer different
    // results (a position in one task, course and distance in the other, an arrival time only
    // when one was asked for); empty: every task asks for it.
    std::function<bool()> gefragt = {};
};

// Whether the task now in the window asks for the result.
inline bool Gefragt(const Uebungsantwort& a)
{
    return !a.gefragt || a.gefragt();
}

struct Uebungsbeschreibung {
    QList<Uebungsfall> faelle;
    QList<Uebungsantwort> antworten;
    bool leer() const { return faelle.isEmpty() || antworten.isEmpty(); }
};

// The cases of a level, in table order.
inline QList<const Uebungsfall*> Uebungsfaelle(const Uebungsbeschreibung& b, Uebungsstufe stufe)
{
    QList<const Uebungsfall*> faelle;
    for (const auto& f : b.faelle)
        if (stufe == Uebungsstufe::Pruefung ? f.pruefung : f.grundlagen) faelle.append(&f);
    return faelle;
}

// Sets task `nummer` of a level into the window's inputs: consecutive numbers go round the
// level's cases (a sheet of ten covers them), the rest of the task comes from the number's
// random source. The case set, or nullptr when the level has none.
inline const Uebungsfall* Aufgabe_stellen(const Uebungsbeschreibung& b, std::uint32_t nummer, Uebungsstufe stufe)
{
    const auto faelle = Uebungsfaelle(b, stufe);
    if (faelle.isEmpty()) return nullptr;
    const Uebungsfall* fall = faelle[int(nummer % std::uint32_t(faelle.size()))];
    Aufgabenzufall zufall(nummer, stufe);
    if (fall->stellen) fall->stellen(zufall);
    return fall;
}

}  // namespace pelagrix

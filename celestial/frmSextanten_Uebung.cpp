// Practice tasks of the sextant correction: a body, its limb, a reading a sextant takes, the index
// error and height of eye of a real bridge, and the horizontal parallax or the date it needs.

#include "celestial/frmSextanten.h"

#include "core/Aufgabentexte.h"
#include "core/Feldarten.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>

namespace pelagrix {

namespace {

struct Sicht {
    Sextantkoerper koerper;
    bool oberrand;
    double hoeheVon, hoeheBis;  // the reading, degrees
};

}  // namespace

Uebungsbeschreibung frmSextanten::uebung()
{
    auto stellen = [this](Sicht s) {
        return [this, s](Aufgabenzufall& z) {
            // The body first: choosing it clears the parallax box.
            koerperKnopf(s.koerper)->click();
            (s.oberrand ? m_oberrand : m_unterrand)->click();
            m_augeshoehe->setText(Aufgabe_Zahl(z.zahl(1, 30, 0.5)));
            m_index->setText(Aufgabe_Zahl(z.zahl(-3, 3, 0.1)));
            m_sextant->setzen(Aufgabe_Grad(z.zahl(s.hoeheVon, s.hoeheBis, 0.1 / 60)));
            // The hidden boxes are set as well, so that a task number always leaves the same inputs.
            m_datum->setzen(Aufgabe_Datum(Aufgabe_Tag(z)));
            switch (s.koerper) {
            case Sextantkoerper::Mond: m_parallaxe->setText(Aufgabe_Zahl(z.zahl(54, 61.4, 0.1))); break;
            case Sextantkoerper::Planeten: m_parallaxe->setText(Aufgabe_Zahl(z.zahl(0.1, 0.5, 0.1))); break;
            default: m_parallaxe->clear(); break;
            }
        };
    };
    using K = Sextantkoerper;
    return {
        {
            // name, Grundlagen, Prüfung, how the inputs are set
            {QStringLiteral("Sonne, Unterrand"), true, true, stellen({K::Sonne, false, 15, 70})},
            {QStringLiteral("Fixstern"), true, true, stellen({K::Fixsterne, false, 15, 70})},
            {QStringLiteral("Planet"), true, true, stellen({K::Planeten, false, 15, 70})},
            {QStringLiteral("Sonne, Oberrand"), false, true, stellen({K::Sonne, true, 10, 75})},
            {QStringLiteral("Mond, Unterrand"), false, true, stellen({K::Mond, false, 10, 75})},
            {QStringLiteral("Mond, Oberrand"), false, true, stellen({K::Mond, true, 10, 75})},
            {QStringLiteral("Fixstern in geringer Höhe"), false, true, stellen({K::Fixsterne, false, 10, 15})},
            {QStringLiteral("Sonne in großer Höhe"), false, true, stellen({K::Sonne, false, 70, 80})},
        },
        {
            // result, kind, tolerance, answer box
            {m_lblKimm, Antwortart::Winkel, 0.2, feld::Breite, {}, {}},
            {m_lblGb, Antwortart::Zahl, 0.2, {}, feld::Hoehe_vz, {}},
            {m_lblHb, Antwortart::Winkel, 0.2, feld::Breite, {}, {}},
        }};
}

}  // namespace pelagrix

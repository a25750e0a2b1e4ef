#include "terrestrial/frmFidK.h"

#include "terrestrial/Uebungseingaben.h"
#include "terrestrial/modFeuer.h"

#include <QLabel>

namespace pelagrix {

frmFidK::frmFidK(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmFidK"), eltern)
{
    m_augeshoehe = augeshoeheFeld();
    m_feuerhoehe = zahl(QStringLiteral("Feuerhöhe"), QStringLiteral("m"), feld::Hoehe);
    m_feuer = ergebnis(QStringLiteral("Feuer in der Kimm"));
    m_kimm = ergebnis(QStringLiteral("Kimmentfernung"));
}

void frmFidK::fokusSetzen()
{
    (m_augeshoehe->text().isEmpty() ? m_augeshoehe : m_feuerhoehe)->setFocus(Qt::OtherFocusReason);
}

void frmFidK::berechnen()
{
    const double h = zahlLesen(m_augeshoehe);
    // The box starts with the "AH Wert" of the options, which may hold a height below the water.
    if (h < 0) eingabefehler(m_augeshoehe);
    const double H = zahlLesen(m_feuerhoehe);
    const auto r = Feuer_in_der_Kimm(h, H);
    setzen(m_feuer, r.feuerInDerKimm, ergebnismaske::Seemeilen);
    setzen(m_kimm, r.kimmentfernung, ergebnismaske::Seemeilen);
}

Uebungsbeschreibung frmFidK::uebung()
{
    using uebung::Zahltext;
    // Eye heights from a small yacht's cockpit to a ship's bridge; lights from a harbour light to
    // one on a cliff.
    auto hoehen = [this](Aufgabenzufall& z, double auge_von, double auge_bis, double feuer_von, double feuer_bis) {
        m_augeshoehe->setText(Zahltext(z.zahl(auge_von, auge_bis, 0.5)));
        m_feuerhoehe->setText(Zahltext(z.zahl(feuer_von, feuer_bis, 1)));
    };
    return {
        {
            // name, Grundlagen, Prüfung, inputs
            {QStringLiteral("Leuchtfeuer vom Sportboot"), true, true,
             [=, this](Aufgabenzufall& z) { hoehen(z, 1, 5, 8, 60); }},
            {QStringLiteral("Leuchtfeuer von der Brücke"), true, true,
             [=, this](Aufgabenzufall& z) { hoehen(z, 10, 30, 8, 60); }},
            {QStringLiteral("Hohes Feuer an der Steilküste"), false, true,
             [=, this](Aufgabenzufall& z) { hoehen(z, 1, 30, 60, 150); }},
            // A light at the waterline is seen as far as the horizon, no farther.
            {QStringLiteral("Feuer auf Wasserhöhe"), false, true,
             [=, this](Aufgabenzufall& z) { hoehen(z, 1, 30, 0, 0); }},
            // A low light seen from high up: most of the range is the observer's own horizon.
            {QStringLiteral("Niedriges Feuer, hohe Augeshöhe"), false, true,
             [=, this](Aufgabenzufall& z) { hoehen(z, 15, 30, 2, 12); }},
        },
        {
            // result, kind, tolerance, answer box
            {m_feuer, Antwortart::Zahl, 0.1, {}, feld::Hoehe, {}},
            {m_kimm, Antwortart::Zahl, 0.1, {}, feld::Hoehe, {}},
        }};
}

QString frmFidK::protokollTitel() const
{
    return QStringLiteral("Feuer in der Kimm");
}

QStringList frmFidK::protokollZeilen() const
{
    return Zeilen(Protokollsatz(40)
                      .eingabe("Augeshöhe", U8(m_augeshoehe->text()) + " m")
                      .eingabe("Feuerhöhe", U8(m_feuerhoehe->text()) + " m")
                      .ergebnis("Feuer in der Kimm =", U8(m_feuer->text()))
                      .ergebnis("Kimmentfernung =", U8(m_kimm->text()))
                      .zeilen());
}

}  // namespace pelagrix

/*
 * Works a bearing through the seven-field chain set up by the constructor, whose field order
 * matches the index order the practice code uses (SP 0 to rwP 6). berechnen hands the field texts,
 * the selected option, both check boxes, the variation and the copied deviation table to
 * Peilung_Berechnen, and writes the results back only when it reports them computed. uebung draws
 * practice tasks that fill the fields through aufgabeSetzen. The protocol and its readiness both
 * come from Peilung_Protokollzeilen, run on the window's fields or, for the practice solution, on
 * the texts the practice task computed.
 */
#include "terrestrial/frmPeilung.h"

#include "terrestrial/Uebungseingaben.h"
#include "terrestrial/frmTerrestrisch.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace pelagrix {

frmPeilung::frmPeilung(Hauptfensterdienste& dienste, QWidget* eltern)
    : Kursfenster(dienste, QStringLiteral("frmPeilung"), eltern)
{
    // "&P" belongs to the relative bearing here.
    knopfProtokoll()->setText(QStringLiteral("Proto&koll"));
    using Z = Zeilenart;
    // Only SP, MgP and rwP carry option buttons, so gegeben() is 0, 2 or 6; MgK is a free field,
    // and mwP is passive.
    kursfeld(QStringLiteral("S&P"), Z::Option);
    kursfeld(QStringLiteral("MgK"), Z::Frei);
    trennlinie();
    kursfeld(QStringLiteral("&MgP"), Z::Option);
    kursfeld(QStringLiteral("+ &Abl"), Z::Ablenkung);
    trennlinie();
    kursfeld(QStringLiteral("mwP"), Z::Passiv);
    kursfeld(QStringLiteral("&+ Mw"), Z::Missweisung);
    trennlinie();
    kursfeld(QStringLiteral("&rwP"), Z::Option);
    ergebnisrahmen()->hide();  // every value stands in its field
    kurseFertig();
}

std::array<std::string, 7> frmPeilung::felder() const
{
    std::array<std::string, 7> f;
    const auto t = texte();
    std::copy(t.begin(), t.end(), f.begin());
    return f;
}

void frmPeilung::berechnen()
{
    Peilung_Eingabe e;
    e.felder = felder();
    // The field index of the selected option is cast to GegebenePeilung as it stands.
    e.gegeben = static_cast<GegebenePeilung>(gegeben());
    e.ablenkungAusTabelle = chkAbl()->isChecked();
    e.missweisungAusEinstellung = chkMw()->isChecked();
    e.mwWert = mwWert();
    e.ablenkungstabelle = ablenkungstabelle();
    const Peilung_Ausgang a = Peilung_Berechnen(e);
    Meldungen_zeigen(this, a.meldungen, {});
    // When nothing is computed, the fields keep what the user typed; only the messages appear,
    // with no input field marked.
    if (a.berechnet) texteSetzen({a.felder.begin(), a.felder.end()});
}

Uebungsbeschreibung frmPeilung::uebung()
{
    using uebung::Kurstext;
    enum { SP = 0, MgK = 1, MgP = 2, Abl = 3, mwP = 4, Mw = 5, rwP = 6 };
    struct Beschickung {
        int abl, mw;
    };
    // `west`: westerly deviation and variation. (A braced list is drawn from left to right.)
    auto beschickung = [](Aufgabenzufall& z, bool west) {
        // West gives a deviation of −1 to −8 and a variation of −1 to −12; otherwise the deviation
        // runs from −6 to +6 and the variation from 0 to +4, never westerly.
        return west ? Beschickung{-z.ganz(1, 8), -z.ganz(1, 12)} : Beschickung{z.ganz(-6, 6), z.ganz(0, 4)};
    };
    // The bearing given at its place, the ship's compass course, the corrections typed (the
    // deviation left empty when the table gives it at the compass course).
    auto setzen = [this](int gegeben, int peilung, int kurs, const Beschickung& b, bool tabelle) {
        QStringList t(7);
        t[gegeben] = Kurstext(peilung);
        t[MgK] = Kurstext(kurs);
        if (!tabelle) t[Abl] = QString::number(b.abl);
        t[Mw] = QString::number(b.mw);
        aufgabeSetzen(gegeben, tabelle, t);
    };
    // Bearing and course such that the compass chain keeps clear of 000° (a relative bearing
    // and the course add up to less than a full circle).
    auto offen = [=, this](Aufgabenzufall& z, int gegeben, bool west, bool tabelle) {
        const int kurs = z.ganz(20, 160);
        // For SP the sum stays at most 330°, e.g. kurs 160 allows SP 20 to 170; MgP and rwP are
        // drawn independently of the course.
        const int peilung = gegeben == SP ? z.ganz(20, 330 - kurs) : z.ganz(40, 320);
        setzen(gegeben, peilung, kurs, beschickung(z, west), tabelle);
    };
    QList<Uebungsantwort> antworten;
    // A bearing answer counts only while its field is not the given one; the deviation answer
    // counts only while the check box is set, i.e. when it comes from the table rather than being
    // typed.
    for (int i : {SP, MgP, mwP, rwP})
        antworten.append({loesung(i), Antwortart::Kurs, 1, {}, feld::Kurs, {}, [this, i] { return gegeben() != i; }});
    antworten.append({loesung(Abl), Antwortart::Zahl, 1, {}, feld::Kurs, {}, [this] { return chkAbl()->isChecked(); }});
    return {
        {
            // name, Grundlagen, Prüfung, inputs
            {QStringLiteral("Von der Seitenpeilung zur rechtweisenden Peilung"), true, true,
             [=, this](Aufgabenzufall& z) { offen(z, SP, false, false); }},
            {QStringLiteral("Von der Kompasspeilung zur rechtweisenden Peilung"), true, true,
             [=, this](Aufgabenzufall& z) { offen(z, MgP, false, false); }},
            {QStringLiteral("Von der rechtweisenden Peilung zurück"), true, true,
             [=, this](Aufgabenzufall& z) { offen(z, rwP, false, false); }},
            {QStringLiteral("Westliche Missweisung und Ablenkung"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const int gegeben = z.eins(std::vector<int>{SP, MgP, rwP});
                 offen(z, gegeben, true, false);
             }},
            // Relative bearing and course add up past 360°.
            {QStringLiteral("Seitenpeilung und Kurs über 360°"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const int kurs = z.ganz(60, 359);
                 // The lower bound 361 − kurs makes SP + MgK always pass 360°, e.g. kurs 100
                 // allows SP 261 to 359, a sum of 361 to 459.
                 const int peilung = z.ganz(361 - kurs, 359);
                 setzen(SP, peilung, kurs, beschickung(z, false), false);
             }},
            // A true bearing just east of north, worked back across it with easterly corrections.
            {QStringLiteral("Rechtweisende Peilung über 000° zurück"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const Beschickung b{z.ganz(1, 6), z.ganz(1, 4)};
                 const int kurs = z.ganz(0, 359);
                 // rwP stays below Abl + Mw, so working back crosses 000°, e.g. Abl 3, Mw 2, rwP 4
                 // gives mwP 2 and MgP −1, shown as 359°.
                 setzen(rwP, z.ganz(0, b.abl + b.mw - 1), kurs, b, false);
             }},
            {QStringLiteral("Ablenkung aus der Ablenkungstabelle"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const int gegeben = z.eins(std::vector<int>{SP, MgP, rwP});
                 const int kurs = z.ganz(0, 359);
                 const int peilung = z.ganz(0, 359);
                 // The deviation field is left empty for the table, and z.ja() picks westerly or
                 // easterly corrections.
                 setzen(gegeben, peilung, kurs, beschickung(z, z.ja()), true);
             }},
        },
        antworten};
}

QStringList frmPeilung::uebungsloesung() const
{
    // Before a practice task has computed its texts, the solution is the protocol of the fields as
    // they stand.
    if (uebungstexte().size() != 7) return protokollZeilen();
    std::array<std::string, 7> f;
    std::copy(uebungstexte().begin(), uebungstexte().end(), f.begin());
    Rechenmeldungen m;
    // Messages raised while building the solution are dropped.
    return Zeilen(Peilung_Protokollzeilen(f, m));
}

bool frmPeilung::protokollBereit() const
{
    Rechenmeldungen m;
    Peilung_Protokollzeilen(felder(), m);
    // Ready only when building the protocol raises no message; the lines themselves are discarded.
    return m.empty();
}

QString frmPeilung::protokollTitel() const
{
    return QString::fromUtf8(PEILUNG_TITEL);
}

QStringList frmPeilung::protokollZeilen() const
{
    Rechenmeldungen m;
    return Zeilen(Peilung_Protokollzeilen(felder(), m));
}

}  // namespace pelagrix

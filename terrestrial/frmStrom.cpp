#include "terrestrial/frmStrom.h"

#include "core/Hauptfensterdienste.h"
#include "core/modFehlerbehandlung.h"
#include "terrestrial/frmStromGrafik.h"
#include "terrestrial/Uebungseingaben.h"
#include "terrestrial/frmTerrestrisch.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelagrix {

namespace {

// Long caption left, short sign flush right: one cell of the caption column.
QWidget* Beschriftungspaar(QWidget* eltern, QLabel*& lang, QLabel*& kurz)
{
    auto* paar = new QWidget(eltern);
    auto* l = new QHBoxLayout(paar);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    lang = new QLabel(paar);
    kurz = new QLabel(paar);
    l->addWidget(lang);
    l->addStretch(1);
    l->addWidget(kurz);
    return paar;
}

QFont Fett(QFont f)
{
    f.setBold(true);
    return f;
}

}  // namespace

frmStrom::frmStrom(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmStrom"), eltern)
{
    const Stromfenstertexte& t = Strom_Beschriftungen(Stromaufgabe::Erste);
    for (int i = 0; i < 4; ++i) {
        const bool richtung = i == 0 || i == 2;
        auto* f = zahl(Text(t.felder[std::size_t(i)].kurz), richtung ? QStringLiteral("°") : QStringLiteral("kn"),
                       feld::Strom);
        f->setAlignment(Qt::AlignRight);
        beschriftungErsetzen(f, Beschriftungspaar(this, m_lang[std::size_t(i)], m_kurz[std::size_t(i)]));
        m_lang[std::size_t(i)]->setBuddy(f);
        connect(f, &QLineEdit::textChanged, this, &frmStrom::eingabeGeaendert);
        m_eingabe[std::size_t(i)] = f;
    }

    auto* gitter = qobject_cast<QGridLayout*>(ergebnisrahmen()->layout());
    for (int i = 0; i < 3; ++i) {
        auto* wert = new QLabel(Text(KEIN_WERT), ergebnisrahmen());
        wert->setFont(Fett(wert->font()));
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        wert->setMinimumWidth(QFontMetrics(wert->font()).horizontalAdvance(QStringLiteral("-000,0°")) + 10);
        wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        const int r = gitter->rowCount();
        gitter->addWidget(Beschriftungspaar(ergebnisrahmen(), m_lang[std::size_t(4 + i)], m_kurz[std::size_t(4 + i)]),
                          r, 0);
        gitter->addWidget(wert, r, 1);
        m_ergebnis[std::size_t(i)] = wert;
    }

    auto* aufgaben = new QGroupBox(QStringLiteral("Stromaufgabe"));
    auto* spalte = new QVBoxLayout(aufgaben);
    auto* gruppe = new QButtonGroup(aufgaben);
    const QString texte[] = {QStringLiteral("&1. Aufgabe"), QStringLiteral("&2. Aufgabe"), QStringLiteral("&3. Aufgabe")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(texte[i], aufgaben);
        b->setCheckable(true);
        b->setAutoDefault(false);
        gruppe->addButton(b, i + 1);
        spalte->addWidget(b);
        m_option[std::size_t(i)] = b;
    }
    spalte->addStretch(1);
    m_option[0]->setChecked(true);
    connect(gruppe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an && id != int(m_aufgabe)) Aufgabe_waehlen(static_cast<Stromaufgabe>(id));
    });
    seitenbereich(aufgaben);

    m_grafik = knopf(QStringLiteral("&Grafik"), QStringLiteral("Stromdreieck anzeigen"));
    m_grafik->setEnabled(false);
    connect(m_grafik, &QPushButton::clicked, this, &frmStrom::cmdGrafik_Click);

    Aufgabe_waehlen(Stromaufgabe::Erste);
}

QString frmStrom::langtext(int i) const
{
    return m_lang.at(std::size_t(i))->text();
}

QString frmStrom::kurzzeichen(int i) const
{
    return m_kurz.at(std::size_t(i))->text();
}

frmStromGrafik* frmStrom::grafikfenster() const
{
    return m_grafikfenster;
}

void frmStrom::Aufgabe_waehlen(Stromaufgabe aufgabe)
{
    m_aufgabe = aufgabe;
    m_option.at(std::size_t(int(aufgabe) - 1))->setChecked(true);
    for (Zahlenfeld* f : m_eingabe) f->clear();
    const Stromfenstertexte& t = Strom_Beschriftungen(aufgabe);
    for (std::size_t i = 0; i < 4; ++i) {
        m_lang[i]->setText(Text(t.felder[i].lang));
        m_kurz[i]->setText(Text(t.felder[i].kurz));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        m_lang[4 + i]->setText(Text(t.ergebnisse[i].lang));
        m_kurz[4 + i]->setText(Text(t.ergebnisse[i].kurz));
    }
    eingabeGeaendert();
    if (isVisible()) m_eingabe[0]->setFocus();
}

void frmStrom::eingabeGeaendert()
{
    if (m_grafikfenster && m_grafikfenster->rahmen()) m_grafikfenster->rahmen()->close();
    m_grafik->setEnabled(false);
    for (QLabel* l : m_ergebnis) l->setText(Text(KEIN_WERT));
}

std::array<std::string, 4> frmStrom::felder() const
{
    std::array<std::string, 4> f;
    for (std::size_t i = 0; i < 4; ++i) f[i] = U8(m_eingabe[i]->text());
    return f;
}

std::array<std::string, 3> frmStrom::ergebnistexte() const
{
    std::array<std::string, 3> e;
    for (std::size_t i = 0; i < 3; ++i) e[i] = U8(m_ergebnis[i]->text());
    return e;
}

void frmStrom::berechnen()
{
    const Strom_Ausgang a = Strom_Berechnen(m_aufgabe, felder());
    // A direction written back in its whole degrees is an input change like a typed one; an
    // unchanged text is not.
    for (std::size_t i = 0; i < 4; ++i)
        if (m_eingabe[i]->text() != Text(a.felder[i])) m_eingabe[i]->setText(Text(a.felder[i]));
    // A failure is reported with what was worked out before it already on screen; message 10
    // comes before the results.
    const bool fehler = !a.meldungen.empty() && a.meldungen.back().nummer == 100;
    if (fehler)
        for (std::size_t i = 0; i < 3; ++i) m_ergebnis[i]->setText(Text(a.ergebnisse[i]));
    Meldungen_zeigen(this, a.meldungen, {m_eingabe.begin(), m_eingabe.end()});
    for (std::size_t i = 0; i < 3; ++i) m_ergebnis[i]->setText(Text(a.ergebnisse[i]));
    if (a.grafik) {
        m_werte = a.werte;
        m_grafik->setEnabled(true);
    }
}

Uebungsbeschreibung frmStrom::uebung()
{
    using uebung::Kurstext;
    using uebung::Zahltext;
    // The current stays below the ship's speed through the water, so every triangle closes (task 2
    // has its solution) and the speed over ground never rounds to nothing.
    auto setzen = [this](Stromaufgabe aufgabe, std::array<double, 4> werte) {
        uebung::Waehlen(option(int(aufgabe)));
        for (std::size_t i = 0; i < 4; ++i)
            m_eingabe[i]->setText(i % 2 == 0 ? Kurstext(int(werte[i])) : Zahltext(werte[i], 1));
    };
    struct Dreieck {
        double KdW, FdW, StR, StG;
    };
    // A triangle through the water: the ship's course and speed, a current at `winkel` degrees
    // (within `streuung`) off the course, at most `anteil` of the speed.
    auto dreieck = [](Aufgabenzufall& z, double kurs, double winkel, double streuung, double anteil,
                      double mindestens = 0, double schnellstens = 15) {
        Dreieck d;
        d.KdW = kurs;
        d.FdW = z.zahl(3, schnellstens, 0.5);
        d.StR = std::fmod(kurs + winkel + z.zahl(-streuung, streuung, 1) + 720, 360);
        const double bis = std::max(0.5, std::min(4.0, anteil * d.FdW));
        d.StG = z.zahl(std::min(bis, std::max(0.5, mindestens * d.FdW)), bis, 0.1);
        return d;
    };
    // The random draws one after the other (an argument list has no order of its own): the
    // course, then the side the current comes from.
    auto querab = [=, this](Aufgabenzufall& z, double streuung, double anteil) {
        const double kurs = z.zahl(0, 359, 1);
        const double seite = z.ja() ? 90 : 270;
        return dreieck(z, kurs, seite, streuung, anteil);
    };
    auto laengs = [=, this](Aufgabenzufall& z, double streuung, double anteil) {
        const double kurs = z.zahl(0, 359, 1);
        const double seite = z.ja() ? 0 : 180;
        return dreieck(z, kurs, seite, streuung, anteil);
    };
    // A course just either side of north and a current that sets across it, so that the ground
    // track (tasks 1 and 3, kursNachGrund) or the course to steer (task 2) lies beyond 000°.
    auto ueberNord = [=, this](Aufgabenzufall& z, bool kursNachGrund) {
        const double kurs = z.ja() ? z.zahl(355, 359, 1) : z.zahl(0, 5, 1);
        const bool westlich = kurs >= 180;
        // At least a third of the ship's speed across the course sets the track 15° or more aside.
        return dreieck(z, kurs, westlich == kursNachGrund ? 90 : 270, 20, 0.6, 0.35, 10);
    };
    auto erste = [=, this](const Dreieck& d) { setzen(Stromaufgabe::Erste, {d.KdW, d.FdW, d.StR, d.StG}); };
    // Task 2: the wanted ground track is the triangle's course.
    auto zweite = [=, this](const Dreieck& d) { setzen(Stromaufgabe::Zweite, {d.KdW, d.FdW, d.StR, d.StG}); };
    // Task 3: what the ship made good over the ground in the triangle, as the chart shows it
    // (whole degrees, tenths of a knot); the current is what the student finds.
    auto dritte = [=, this](const Dreieck& d) {
        const Stromrechnung r = Stromaufgabe_1(d.KdW, d.FdW, d.StR, d.StG);
        setzen(Stromaufgabe::Dritte, {d.KdW, d.FdW, r.werte.KueG, r.werte.FueG});
    };
    return {
        {
            // name, Grundlagen, Prüfung, inputs
            {QStringLiteral("1. Aufgabe: Strom von der Seite"), true, true,
             [=, this](Aufgabenzufall& z) { erste(querab(z, 50, 0.4)); }},
            {QStringLiteral("2. Aufgabe: Vorhaltekurs"), true, true,
             [=, this](Aufgabenzufall& z) { zweite(querab(z, 60, 0.4)); }},
            {QStringLiteral("3. Aufgabe: Strom aus Koppel- und Beobachtungsort"), true, true,
             [=, this](Aufgabenzufall& z) { dritte(querab(z, 60, 0.4)); }},
            {QStringLiteral("1. Aufgabe: Strom mit oder gegen"), true, true,
             [=, this](Aufgabenzufall& z) { erste(laengs(z, 30, 0.5)); }},
            {QStringLiteral("1. Aufgabe: Kurse beiderseits 000°"), false, true,
             [=, this](Aufgabenzufall& z) { erste(ueberNord(z, true)); }},
            {QStringLiteral("2. Aufgabe: starker Querstrom"), false, true,
             [=, this](Aufgabenzufall& z) { zweite(querab(z, 30, 0.8)); }},
            {QStringLiteral("2. Aufgabe: Kurse beiderseits 000°"), false, true,
             [=, this](Aufgabenzufall& z) { zweite(ueberNord(z, false)); }},
            {QStringLiteral("3. Aufgabe: Strom von vorn"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const double kurs = z.zahl(0, 359, 1);
                 dritte(dreieck(z, kurs, 180, 40, 0.6));
             }},
            {QStringLiteral("3. Aufgabe: Kurse beiderseits 000°"), false, true,
             [=, this](Aufgabenzufall& z) { dritte(ueberNord(z, true)); }},
        },
        {
            // result, kind, tolerance, answer box; BS as a signed angle with a decimal
            {m_ergebnis[0], Antwortart::Kurs, 1, {}, feld::Strom, {}},
            {m_ergebnis[1], Antwortart::Zahl, 0.1, {}, feld::Strom, {}},
            {m_ergebnis[2], Antwortart::Kurs, 1, {}, Filtergrenzen{4, 1, true, 7}, {}},
        }};
}

void frmStrom::cmdGrafik_Click()
{
    Fehlerfalle(QStringLiteral(" cmdGrafik_Click"), [this] {
        auto* g = qobject_cast<frmStromGrafik*>(dienste().Fenster_oeffnen(QStringLiteral("frmStromGrafik")));
        if (!g) return;
        m_grafikfenster = g;
        const Stromwerte& w = m_werte;
        if (m_aufgabe == Stromaufgabe::Zweite) g->Strom2(w.FdW, w.KdW, w.StR, w.StG, w.KueG, w.FueG);
        else g->Strom1(w.FdW, w.KdW, w.StR, w.StG, w.KueG, w.FueG);
        g->setFocus();
    }, this);
}

bool frmStrom::protokollBereit() const
{
    Rechenmeldungen m;
    Strom_Protokollzeilen(m_aufgabe, felder(), ergebnistexte(), m);
    return m.empty();
}

QString frmStrom::protokollTitel() const
{
    return Text(Strom_Protokolltitel(m_aufgabe));
}

QStringList frmStrom::protokollZeilen() const
{
    Rechenmeldungen m;
    return Zeilen(Strom_Protokollzeilen(m_aufgabe, felder(), ergebnistexte(), m));
}

}  // namespace pelagrix

/*
 * Both windows declare tasks through uebung(): named task kinds that fill the inputs from an
 * Aufgabenzufall, plus the result labels to be answered with their kind and tolerance. The
 * calculator works out simple, predictable figures from its inputs in berechnen(), so a test knows
 * every expected answer, and writes them to a protocol. The form window answers through
 * uebungRechnen() and uebungsloesung() instead.
 */
#pragma once
// Two small windows that declare practice tasks, for the tests of the practice mechanism and its
// dialog: a calculator (course over ground across 000°, a latitude north or south, a distance, an
// arrival time and an intermediate figure nobody answers) and a window with a layout of its own.

#include "core/Feldarten.h"
#include "core/Formfenster.h"
#include "core/Rechnerfenster.h"
#include "core/modProtokollsatz.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace pelagrix::test {

inline QString Komma(double wert, int dezimalen)
{
    // Example: Komma(2.5, 2) gives "2,50".
    return QString::number(wert, 'f', dezimalen).replace(QLatin1Char('.'), QLatin1Char(','));
}

class Uebungsrechner : public Rechnerfenster {
public:
    explicit Uebungsrechner(Hauptfensterdienste& d) : Rechnerfenster(d, QStringLiteral("frmUebungsrechner"))
    {
        kurs = zahl(QStringLiteral("Kurs"), QStringLiteral("°"), feld::Kurs, QStringLiteral("10"));
        breite = maske(QStringLiteral("Breite"), feld::Breite);
        vzPhi = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
        fahrt = zahl(QStringLiteral("Fahrt"), QStringLiteral("kn"), feld::Hoehe, QStringLiteral("6"));
        strom = schalter(QStringLiteral("Strom beachten"), QStringLiteral("Strom"));
        kueg = ergebnis(QStringLiteral("Kurs über Grund"), QStringLiteral("KüG"));
        zwischen = ergebnis(QStringLiteral("Zwischenwert"));
        ziel = ergebnis(QStringLiteral("Breite Zielort"));
        distanz = ergebnis(QStringLiteral("Distanz"));
        ankunft = ergebnis(QStringLiteral("Ankunft"));
    }

    Uebungsbeschreibung uebung() override
    {
        // With mitUebung off the window declares no tasks at all.
        if (!mitUebung) return {};
        auto setzen = [this](Aufgabenzufall& z, int kursVon, int kursBis, const char* vz) {
            kurs->setText(QString::number(z.ganz(kursVon, kursBis)));
            // Degrees 10 to 60 have two digits, and the minutes have one decimal, padded to four
            // characters. Example: 12 and 5.3 give "12°05,3'".
            breite->setzen(QStringLiteral("%1°%2'").arg(z.ganz(10, 60), 2, 10, QLatin1Char('0')).arg(Komma(z.zahl(0, 59.9, 0.1), 1).rightJustified(4, QLatin1Char('0'))));
            vzPhi->setzen(QString::fromLatin1(vz));
            fahrt->setText(Komma(z.zahl(1, 30, 0.5), 1));
            // The box is clicked only when its state differs from the drawn yes or no, so it ends
            // up as drawn.
            if (strom->isChecked() != z.ja()) strom->click();
        };
        return {{
                    {QStringLiteral("Nordkurs"), true, false, [=](Aufgabenzufall& z) { setzen(z, 20, 90, "N"); }},
                    {QStringLiteral("Über 000°"), false, true, [=](Aufgabenzufall& z) { setzen(z, 175, 185, "N"); }},
                    {QStringLiteral("Südbreite"), true, true, [=](Aufgabenzufall& z) { setzen(z, 20, 90, "S"); }},
                },
                {
                    {kueg, Antwortart::Kurs, 1, {}, feld::Kurs, {}},
                    {ziel, Antwortart::Winkel, 0.2, feld::Breite, {}, QStringLiteral("NS")},
                    {distanz, Antwortart::Zahl, 0.1, {}, feld::Hoehe, {}},
                    {ankunft, Antwortart::Zeit, 1, feld::Uhrzeit, {}, {}},
                }};
    }

    bool mitUebung = true;
    bool fehler = false;  // the computation refuses every task
    int rechnungen = 0;   // computations done
    Zahlenfeld *kurs, *fahrt;
    Maskenfeld* breite;
    Hemisphaere* vzPhi;
    QCheckBox* strom;
    QLabel *kueg, *zwischen, *ziel, *distanz, *ankunft;

protected:
    void berechnen() override
    {
        ++rechnungen;
        // With fehler set, the course box is reported as an input error before anything is read.
        if (fehler) eingabefehler(kurs);
        const double k = zahlLesen(kurs);
        const double v = zahlLesen(fahrt);
        const double phi = winkelLesen(breite, vzPhi->buchstabe(), 90);
        // Reciprocal course: a course near 180° gives one near 000°.
        const int g = int(std::lround(std::fmod(k + 180 + (strom->isChecked() ? 3 : 0), 360)));
        kueg->setText(QStringLiteral("%1°").arg(g, 3, 10, QLatin1Char('0')));
        zwischen->setText(Komma(v / 2, 2));
        const double ph = phi + 0.5;
        const double a = std::fabs(ph);
        int grad = int(a);
        // Minutes are rounded to tenths; 59.96 rounds to 60.0 and carries to the next degree.
        // Example: 12°30' N gives ph = 13.0 and shows "13°00,0' N".
        double minuten = std::round((a - grad) * 600) / 10;
        if (minuten >= 60) { ++grad; minuten = 0; }
        ziel->setText(QStringLiteral("%1°%2' %3").arg(grad, 2, 10, QLatin1Char('0'))
                          .arg(Komma(minuten, 1).rightJustified(4, QLatin1Char('0')), ph < 0 ? QStringLiteral("S") : QStringLiteral("N")));
        distanz->setText(Komma(v * 2, 2) + QStringLiteral(" sm"));
        // The arrival is v × 50 minutes, wrapped at one day. Example: speed 6 gives 300 minutes
        // and shows "05:00".
        const int min = int(std::lround(v * 50)) % (24 * 60);
        ankunft->setText(QStringLiteral("%1:%2").arg(min / 60, 2, 10, QLatin1Char('0')).arg(min % 60, 2, 10, QLatin1Char('0')));
    }
    QString protokollTitel() const override { return QStringLiteral("Übungsrechner"); }
    QStringList protokollZeilen() const override
    {
        Protokollsatz s(30);
        s.eingabe("Kurs", U8(kurs->text()) + "°")
            .eingabe("Breite", U8(breite->anzeige() + " " + vzPhi->buchstabe()))
            .eingabe("Fahrt", U8(fahrt->text()) + " kn")
            .ergebnis("KüG =", U8(kueg->text()))
            .ergebnis("Breite =", U8(ziel->text()))
            .ergebnis("Distanz =", U8(distanz->text()))
            .ergebnis("Ankunft =", U8(ankunft->text()));
        QStringList z;
        for (const auto& zeile : s.zeilen()) z << QString::fromStdString(zeile);
        return z;
    }
    QList<QLabel*> protokollPruefung() const override { return ergebnisse(); }
};

// A window that lays out its own widgets: one box, one result in a frame of its own.
class Uebungsform : public Formfenster {
public:
    explicit Uebungsform(Hauptfensterdienste& d) : Formfenster(d, QStringLiteral("frmUebungsform"))
    {
        auto* g = new QGridLayout(this);
        wert = new Zahlenfeld(feld::Hoehe, this);
        g->addWidget(wert, 0, 0);
        // The callback sets summe back to "---", so an earlier result does not stay on show after
        // the input changes.
        feldAnmelden(wert, [this] { summe->setText(QStringLiteral("---")); });
        rechne = befehlsknopf(QStringLiteral("&Rechne"), {}, [this] { uebungRechnen(); });
        standardknopfSetzen(rechne);
        g->addWidget(rechne, 0, 1);
        g->addWidget(schliessenknopf(), 1, 1);
        auto* rahmen = new QGroupBox(QStringLiteral(" Position: "), this);
        auto* r = new QGridLayout(rahmen);
        r->addWidget(new QLabel(QStringLiteral("Summe"), rahmen), 0, 0);
        r->addWidget(new QLabel(QStringLiteral("Σ"), rahmen), 0, 1);
        summe = new QLabel(QStringLiteral("---"), rahmen);
        r->addWidget(summe, 0, 2);
        g->addWidget(rahmen, 1, 0);
    }
    Uebungsbeschreibung uebung() override
    {
        // One task kind, which draws a whole number from 1 to 99 into the box.
        return {{{QStringLiteral("Zahl"), true, true, [this](Aufgabenzufall& z) { wert->setText(QString::number(z.ganz(1, 99))); }}},
                {{summe, Antwortart::Zahl, 0.1, {}, feld::Hoehe, {}}}};
    }
    bool uebungRechnen() override
    {
        // Example: 10 gives 15 and shows "15,0 sm".
        summe->setText(Komma(wert->text().toDouble() * 1.5, 1) + QStringLiteral(" sm"));
        return true;
    }
    QStringList uebungsloesung() const override { return {QStringLiteral("Wert ") + wert->text(), QStringLiteral("Summe ") + summe->text()}; }

    Zahlenfeld* wert;
    QPushButton* rechne;
    QLabel* summe;
};

}  // namespace pelagrix::test

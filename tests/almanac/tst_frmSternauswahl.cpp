// The sight-planning window: magnitudes from the star chart's catalogue, the shown Hc and Zn
// against "Berechnete Höhe und Azimut", the twilight buttons against "Auf- und Untergänge", the
// list following the inputs, and the hand-over to the position lines, the star chart, the
// protocol and the printer.

#include "support/Protokollzeilen.h"
#include "support/Testumgebung.h"
#include "support/Wegpunktdatei.h"

#include "almanac/frmSonnenaufgang.h"
#include "almanac/frmSternauswahl.h"
#include "almanac/frmSternkarte.h"
#include "almanac/modSternkartenkatalog.h"
#include "astro/modEphemeriden.h"
#include "astro/modGenauerAlmanach.h"
#include "celestial/frmBVGrafik.h"
#include "celestial/frmHr_und_AZ.h"
#include "celestial/frmOrt_2H.h"
#include "core/Eingabefelder.h"
#include "core/Formatierung.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <set>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Date, zone time and offset, position as typed.
struct Eingabe {
    QString datum, uhrzeit, utc, breite, ns, laenge, ew;
};

const Eingabe KIEL_ABEND{"21.06.2024", "23:05:00", "2", "54°19,2'", "N", "010°07,8'", "E"};

void Eingeben(frmSternauswahl* f, const Eingabe& e)
{
    QVERIFY(f->mskEingabe(0)->setzen(e.datum));
    QVERIFY(f->mskEingabe(1)->setzen(e.uhrzeit));
    f->txtUTC()->setText(e.utc);
    QVERIFY(f->mskEingabe(2)->setzen(e.breite));
    f->txtVzPhi()->setzen(e.ns);
    QVERIFY(f->mskEingabe(3)->setzen(e.laenge));
    f->txtVzLambda()->setzen(e.ew);
}

frmSternauswahl* Oeffnen(Fensterumgebung& u)
{
    return Ueber_Wegpunkten_oeffnen<frmSternauswahl>(
        u, "frmSternauswahl", {Wegpunktzeile("Kiel Leuchtturm", "54°19,2'", "N", "010°07,8'", "E")});
}

QString Zelle(const frmSternauswahl* f, int r, int c)
{
    const QTableWidgetItem* i = f->lstGestirne()->item(r, c);
    return i ? i->text() : QString();
}

// "35°26,4'" in minutes, "-00°12,0'" too.
double Minuten(const QString& t)
{
    static const QRegularExpression m(QStringLiteral("^(-?)(\\d+)°(\\d\\d),(\\d)'$"));
    const auto r = m.match(t);
    if (!r.hasMatch()) return std::nan("");
    const double v = r.captured(2).toInt() * 60.0 + r.captured(3).toInt() + r.captured(4).toInt() / 10.0;
    return r.captured(1).isEmpty() ? v : -v;
}

// An angle as a masked box takes it, to 0,1'.
QString Winkelbox(double grad, int gradstellen)
{
    const long long zehntel = std::llround(std::fabs(grad) * 600.0);
    return QStringLiteral("%1°%2,%3'")
        .arg(zehntel / 600, gradstellen, 10, QLatin1Char('0'))
        .arg(zehntel / 10 % 60, 2, 10, QLatin1Char('0'))
        .arg(zehntel % 10);
}

// Declination and Greenwich hour angle of a body of the list, straight from the engine.
void Ort_des_Gestirns(int gestirn, const Eingabe& e, double& gha, double& dekl)
{
    auto& ein = Ephem_Eingabe();
    const QDate d = QDate::fromString(e.datum, QStringLiteral("dd.MM.yyyy"));
    const QTime t = QTime::fromString(e.uhrzeit, QStringLiteral("HH:mm:ss"));
    ein.Jahr = d.year();
    ein.Monat = d.month();
    ein.Tag = d.day();
    ein.UT1 = t.msecsSinceStartOfDay() / 3.6e6 - e.utc.toDouble();
    auto& erg = Ephem_Ergebnis();
    if (gestirn >= 8) {
        ein.SternNr = static_cast<short>(gestirn - 7);
        Ephem_Fixstern();
        gha = std::fmod(erg.Grt_Fruehlingspunkt + erg.Sternwinkel, 360.0);
        dekl = erg.Dekl_Stern;
        return;
    }
    Ephem_Fruehlingspunkt();
    switch (gestirn) {
    case 2: Ephem_Mond(); break;
    case 4: Ephem_Venus(); break;
    case 5: Ephem_Mars(); break;
    case 6: Ephem_Jupiter(); break;
    default: Ephem_Saturn(); break;
    }
    gha = erg.Grt_Gestirn;
    dekl = erg.Dekl;
}

QString Pdftext(const QString& pdf, int& seiten)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", "-enc", "UTF-8", pdf, "-"});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QStringList s = text.split('\f');
    if (!s.isEmpty() && s.last().trimmed().isEmpty()) s.removeLast();
    seiten = int(s.size());
    return text;
}

}  // namespace

Q_DECLARE_METATYPE(Eingabe)

class TstFrmSternauswahl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Almanach_waehlen(Almanachart::Standard); }

    // The magnitudes are the star chart's: every navigational number is carried by one of its rows,
    // and the brightest stars have their own values, not a neighbour's.
    void helligkeiten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("mag");
        QTest::newRow("Sirius") << "Sirius" << -1.5;
        QTest::newRow("Canopus") << "Canopus" << -0.7;
        QTest::newRow("Wega") << "Wega" << 0.0;
        QTest::newRow("Nordstern") << "Nordstern" << 2.0;
        QTest::newRow("Deneb") << "Deneb" << 1.3;
    }
    void helligkeiten()
    {
        QFETCH(QString, name);
        QFETCH(double, mag);
        const Sternhelligkeiten& h = Katalog_Sternhelligkeiten();
        for (std::size_t i = 0; i < h.size(); ++i) QVERIFY2(std::isfinite(h[i]), qPrintable(QString::number(i + 1)));
        int gefunden = 0;
        for (const KatalogStern& s : Sternkartensterne())
            if (QString::fromUtf8(s.Name) == name) {
                ++gefunden;
                QVERIFY2(s.NJ_Nummer >= 1, qPrintable(name));
                QCOMPARE(h[std::size_t(s.NJ_Nummer - 1)], mag);
            }
        QCOMPARE(gefunden, 1);
    }

    // Each body's Hc and Zn in the window are what "Berechnete Höhe und Azimut" shows for the same
    // latitude, declination and hour angle (typed to the box's 0,1': so within that much).
    void wieHoeheUndAzimut_data()
    {
        QTest::addColumn<Eingabe>("e");
        QTest::newRow("Kiel, Abenddämmerung") << KIEL_ABEND;
        QTest::newRow("Südatlantik, Morgen") << Eingabe{"03.02.2025", "05:20:00", "-3", "34°40,0'", "S", "020°15,5'", "W"};
        QTest::newRow("Pazifik, Datumsgrenze") << Eingabe{"15.09.2023", "18:30:00", "-12", "12°05,0'", "N", "179°50,0'", "W"};
    }
    void wieHoeheUndAzimut()
    {
        QFETCH(Eingabe, e);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, e);
        f->cmdBerechnen_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QVERIFY(f->ergebnis());
        const int n = f->lstGestirne()->rowCount();
        QVERIFY2(n >= 4, qPrintable(QString::number(n)));

        auto* hz = u.oeffnen<frmHr_und_AZ>("frmHr_und_AZ");
        QVERIFY(hz);
        const double phiGrad = (e.ns == "S" ? -1 : 1) * (Minuten(e.breite) / 60.0);
        const double lambdaGrad = (e.ew == "W" ? -1 : 1) * Minuten(e.laenge) / 60.0;
        for (int r = 0; r < n; ++r) {
            const int g = f->lstGestirne()->item(r, 0)->data(Qt::UserRole).toInt();
            double gha = 0, dekl = 0;
            Ort_des_Gestirns(g, e, gha, dekl);
            const double t = std::fmod(gha + lambdaGrad + 720.0, 360.0);
            QVERIFY(hz->breite()->setzen(Winkelbox(phiGrad, 2)));
            hz->breiteVz()->setzen(phiGrad < 0 ? "S" : "N");
            QVERIFY(hz->deklination()->setzen(Winkelbox(dekl, 2)));
            hz->deklinationVz()->setzen(dekl < 0 ? "S" : "N");
            QVERIFY(hz->stundenwinkel()->setzen(Winkelbox(t, 3)));
            hz->cmdBerechnen_Click();
            const QString wo = QStringLiteral("%1: Hc %2 gegen %3, Zn %4 gegen %5")
                                   .arg(Zelle(f, r, 0), Zelle(f, r, 1), hz->hr()->text(), Zelle(f, r, 2), hz->az()->text());
            QVERIFY2(std::fabs(Minuten(Zelle(f, r, 1)) - Minuten(hz->hr()->text())) <= 0.25, qPrintable(wo));
            const double zn = Zelle(f, r, 2).chopped(1).replace(',', '.').toDouble();
            const double az = hz->az()->text().chopped(1).replace(',', '.').toDouble();
            const double d = std::fabs(zn - az);
            QVERIFY2(std::min(d, 360.0 - d) <= 0.15, qPrintable(wo));
        }
    }

    // The twilight buttons set the time to the middle of the civil and nautical twilight that
    // "Auf- und Untergänge" shows for the same day, place and zone (it shows minutes).
    void daemmerung_data()
    {
        QTest::addColumn<Eingabe>("e");
        QTest::addColumn<bool>("abends");
        QTest::newRow("Kiel, Abend") << KIEL_ABEND << true;
        QTest::newRow("Kiel, Morgen") << KIEL_ABEND << false;
        QTest::newRow("Kapstadt, Abend") << Eingabe{"10.07.2024", "12:00:00", "2", "33°55,0'", "S", "018°25,0'", "E"} << true;
        QTest::newRow("Karibik, Morgen, UTC") << Eingabe{"01.12.2024", "12:00:00", "0", "14°30,0'", "N", "061°00,0'", "W"} << false;
    }
    void daemmerung()
    {
        QFETCH(Eingabe, e);
        QFETCH(bool, abends);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, e);
        f->cmdDaemmerung_Click(abends ? Daemmerung::Abend : Daemmerung::Morgen);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        const QTime zeit = QTime::fromString(f->mskEingabe(1)->text(), QStringLiteral("HH:mm:ss"));
        QVERIFY2(zeit.isValid(), qPrintable(f->mskEingabe(1)->text()));
        QCOMPARE(f->mskEingabe(0)->text(), e.datum);
        QVERIFY(f->ergebnis());

        auto* s = u.oeffnen<frmSonnenaufgang>("frmSonnenaufgang");
        QVERIFY(s);
        QVERIFY(s->mskEingabe(0)->setzen(e.datum));
        QVERIFY(s->mskEingabe(1)->setzen(e.breite));
        s->txtVzPhi()->setzen(e.ns);
        QVERIFY(s->mskEingabe(2)->setzen(e.laenge));
        s->txtVzLambda()->setzen(e.ew);
        s->Option2()->click();
        s->txtUTC()->setText(e.utc);
        s->cmdBerechnen_Click();
        // "22. 00:53": a time of the next (or the day before) carries its day.
        const int tag = e.datum.left(2).toInt();
        auto minute = [tag](const QString& t) {
            const QTime z = QTime::fromString(t.right(5), QStringLiteral("HH:mm"));
            if (!z.isValid()) return std::nan("");
            const int anderer = t.size() > 5 ? t.left(t.indexOf('.')).toInt() : tag;
            const double tage = anderer == tag ? 0 : (anderer == tag + 1 || anderer == 1) ? 1 : -1;
            return z.msecsSinceStartOfDay() / 60000.0 + 1440.0 * tage;
        };
        const QString buergerlich = (abends ? s->lblSU(2) : s->lblSA(2))->text();
        const QString nautisch = (abends ? s->lblSU(3) : s->lblSA(3))->text();
        const double mitte = (minute(buergerlich) + minute(nautisch)) / 2.0;
        const double ist = zeit.msecsSinceStartOfDay() / 60000.0;
        QVERIFY2(std::fabs(ist - mitte) <= 1.0,
                 qPrintable(QStringLiteral("%1 gegen %2 / %3").arg(f->mskEingabe(1)->text(), buergerlich, nautisch)));
    }

    // Near the pole in summer there is no twilight to plan for: the status line says so and the
    // typed time stays, with its list.
    void keineDaemmerung()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, {"21.06.2024", "01:30:00", "0", "78°13,0'", "N", "015°38,0'", "E"});
        for (const Daemmerung d : {Daemmerung::Morgen, Daemmerung::Abend}) {
            f->cmdDaemmerung_Click(d);
            QCOMPARE(f->mskEingabe(1)->text(), QStringLiteral("01:30:00"));
            QCOMPARE(f->lblStatus()->text(), Text(Keine_Daemmerung_Text(d)));
        }
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    // The list follows the time as it is typed, without a message for a box not yet complete;
    // Enter reports the box that cannot be read.
    void folgtDerZeit()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, KIEL_ABEND);
        QVERIFY(f->ergebnis());
        QVERIFY(f->mskEingabe(1)->setzen(QStringLiteral("23:35:00")));
        const Auswahlergebnis soll = Sternauswahl_berechnen(Auswahlort({2024, 6, 21}, 23 * 3600 + 35 * 60, 2.0,
                                                                       54.32, 10.13));
        QCOMPARE(f->lstGestirne()->rowCount(), int(soll.zeilen.size()));
        for (int r = 0; r < int(soll.zeilen.size()); ++r) {
            QCOMPARE(Zelle(f, r, 0), Text(soll.zeilen[std::size_t(r)].name));
            QCOMPARE(Zelle(f, r, 2), Text(soll.zeilen[std::size_t(r)].zn));
        }

        f->mskEingabe(1)->setzen(QStringLiteral("25:00:00"));
        QVERIFY(!f->ergebnis());
        QCOMPARE(f->lstGestirne()->rowCount(), 0);
        QCOMPARE(f->lblDrei()->text(), QStringLiteral("---"));
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QTest::keyClick(f->mskEingabe(1), Qt::Key_Return);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld  'Uhrzeit'"));
    }

    // The chosen rows are marked, and the lines under the list name them in the list's order.
    void markiert()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, KIEL_ABEND);
        f->cmdBerechnen_Click();
        const Auswahlergebnis* e = f->ergebnis();
        QVERIFY(e);
        QCOMPARE(int(e->drei.size()), 3);
        QCOMPARE(int(e->vier.size()), 4);
        QStringList drei, vier;
        for (int r = 0; r < f->lstGestirne()->rowCount(); ++r) {
            const QString wahl = Zelle(f, r, 4);
            const bool in3 = std::find(e->drei.begin(), e->drei.end(), r) != e->drei.end();
            const bool in4 = std::find(e->vier.begin(), e->vier.end(), r) != e->vier.end();
            QVERIFY2(wahl.contains('3') == in3 && wahl.contains('4') == in4, qPrintable(Zelle(f, r, 0) + ": " + wahl));
            QCOMPARE(f->lstGestirne()->item(r, 0)->font().bold(), in3);
            if (in3) drei << Zelle(f, r, 0);
            if (in4) vier << Zelle(f, r, 0);
        }
        QCOMPARE(f->lblDrei()->text(), drei.join(", "));
        QCOMPARE(f->lblVier()->text(), vier.join(", "));
    }

    // "Übernehmen" fills the first free line with the body, the UT date and time and the DR
    // position, and leaves the sextant box empty; a zone time after midnight is the day before in UT.
    void uebernehmen_data()
    {
        QTest::addColumn<Eingabe>("e");
        QTest::addColumn<QString>("datumUT");
        QTest::addColumn<QString>("zeitUT");
        QTest::newRow("Kiel") << KIEL_ABEND << "21.06.2024" << "21:05:00";
        QTest::newRow("nach Mitternacht") << Eingabe{"22.06.2024", "01:15:30", "2", "54°19,2'", "N", "010°07,8'", "E"}
                                          << "21.06.2024" << "23:15:30";
        QTest::newRow("westlich, Jahreswechsel") << Eingabe{"31.12.2024", "20:00:00", "-5", "40°30,0'", "N", "060°00,0'", "W"}
                                                 << "01.01.2025" << "01:00:00";
    }
    void uebernehmen()
    {
        QFETCH(Eingabe, e);
        QFETCH(QString, datumUT);
        QFETCH(QString, zeitUT);
        Fensterumgebung u;
        u.haupt.bereich = &u.bereich;
        auto* f = Oeffnen(u);
        Eingeben(f, e);
        f->cmdBerechnen_Click();
        QVERIFY(f->lstGestirne()->rowCount() >= 4);

        f->knopf("cmdUebernehmen")->click();
        QVERIFY(f->lblStatus()->text().contains("wählen"));

        frmOrt_2H* ort = nullptr;
        for (int k = 0; k < 3; ++k) {
            f->lstGestirne()->selectRow(k);
            f->knopf("cmdUebernehmen")->click();
            ort = qobject_cast<frmOrt_2H*>(u.haupt.Fenster_oeffnen("frmOrt_2H"));
            QVERIFY(ort);
            const frmOrt_2H::Linie& l = ort->linie(k);
            const QString wo = QStringLiteral("Zeile %1").arg(k + 1);
            QCOMPARE(ort->linien(), k + 1);
            QCOMPARE(l.gestirn->currentIndex(), f->lstGestirne()->item(k, 0)->data(Qt::UserRole).toInt());
            QCOMPARE(l.gestirn->currentText(), Zelle(f, k, 0));
            QCOMPARE(l.datum->text(), datumUT);
            QCOMPARE(l.uhrzeit->text(), zeitUT);
            QCOMPARE(l.breite->text(), e.breite);
            QCOMPARE(l.vzPhi->buchstabe(), e.ns);
            QCOMPARE(l.laenge->text(), e.laenge);
            QCOMPARE(l.vzLambda->buchstabe(), e.ew);
            QVERIFY2(l.sextant->anzeige() == QStringLiteral("__°__,_'"), qPrintable(wo));
            QVERIFY2(f->lblStatus()->text().contains(QStringLiteral("Zeile %1").arg(k + 1)), qPrintable(f->lblStatus()->text()));
        }
        // All three taken: nothing is overwritten.
        f->lstGestirne()->selectRow(3);
        f->knopf("cmdUebernehmen")->click();
        QVERIFY(f->lblStatus()->text().startsWith(QStringLiteral("Keine freie Zeile")));
        QCOMPARE(ort->linie(2).gestirn->currentText(), Zelle(f, 2, 0));
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    // A line with a sextant reading but no body yet is the user's: the body goes to the next.
    void uebernehmenLaesstAbgelesenes()
    {
        Fensterumgebung u;
        u.haupt.bereich = &u.bereich;
        auto* f = Oeffnen(u);
        Eingeben(f, KIEL_ABEND);
        f->cmdBerechnen_Click();
        auto* ort = qobject_cast<frmOrt_2H*>(u.haupt.Fenster_oeffnen("frmOrt_2H"));
        QVERIFY(ort);
        QVERIFY(ort->linie(0).sextant->setzen(QStringLiteral("30°00,0'")));
        f->lstGestirne()->selectRow(0);
        f->knopf("cmdUebernehmen")->click();
        QCOMPARE(ort->linie(0).gestirn->currentIndex(), -1);
        QCOMPARE(ort->linie(0).sextant->text(), QStringLiteral("30°00,0'"));
        QCOMPARE(ort->linie(1).gestirn->currentText(), Zelle(f, 0, 0));
        QCOMPARE(ort->linien(), 2);
    }

    // "In Sternkarte zeigen" opens the chart for the same sky with a ring round each chosen body,
    // and the ringed slot is that body: the chart puts it at about the listed altitude and azimuth.
    void sternkarte()
    {
        Fensterumgebung u;
        u.haupt.bereich = &u.bereich;
        auto* f = Oeffnen(u);
        Eingeben(f, KIEL_ABEND);
        f->cmdBerechnen_Click();
        const Auswahlergebnis* e = f->ergebnis();
        QVERIFY(e);
        f->knopf("cmdSternkarte")->click();
        auto* karte = qobject_cast<frmSternkarte*>(u.haupt.Fenster_oeffnen("frmSternkarte"));
        QVERIFY(karte && karte->karte());
        QCOMPARE(karte->mskEingabe(0)->text(), KIEL_ABEND.datum);
        QCOMPARE(karte->mskEingabe(1)->text(), KIEL_ABEND.uhrzeit);
        QCOMPARE(karte->txtUTC()->text(), KIEL_ABEND.utc);
        // The chart's own default waypoint does not claim the plan's place.
        QCOMPARE(karte->cboWegpunkt()->currentIndex(), -1);

        std::set<int> gewaehlt;
        for (int i : e->drei) gewaehlt.insert(int(i));
        for (int i : e->vier) gewaehlt.insert(int(i));
        std::set<int> ringe;
        for (const Kartenelement& k : karte->PicStern()->elemente())
            if (k.Ebene == Kartenebene::Markierung && k.Farbe == FARBE_RING) ringe.insert(k.Objekt);
        QCOMPARE(ringe.size(), gewaehlt.size());
        for (int r : gewaehlt) {
            const Auswahlgestirn& g = e->liste[std::size_t(r)];
            const int index = Sternkartenindex(g.gestirn);
            QVERIFY2(ringe.count(index), qPrintable(QString::fromStdString(g.name)));
            const SternkartenEintrag& k = karte->karte()->Katalog[std::size_t(index)];
            const double dz = std::fabs(k.Azimut - g.Zn);
            QVERIFY2(std::fabs(k.Hoehe - g.Hc) < 0.5 && std::min(dz, 360.0 - dz) < 0.5,
                     qPrintable(QStringLiteral("%1: Karte %2° / %3°, Liste %4° / %5°")
                                    .arg(QString::fromStdString(g.name))
                                    .arg(k.Hoehe)
                                    .arg(k.Azimut)
                                    .arg(g.Hc)
                                    .arg(g.Zn)));
        }
        // The user's own "Anzeige" is a new sky without the plan's rings.
        karte->Command1_Click();
        for (const Kartenelement& k : karte->PicStern()->elemente()) QVERIFY(k.Farbe != FARBE_RING || k.Ebene != Kartenebene::Markierung);
    }

    // The record: title line, the inputs in the label column, every listed body with its figures
    // and marks as shown, the two choices.
    void protokoll()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, KIEL_ABEND);
        f->cmdBerechnen_Click();
        f->knopf("cmdProtokoll")->click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        const QStringList z = Protokollzeilen(u.ordner);
        int titel = -1;
        for (int i = 0; i < z.size(); ++i)
            if (z[i].startsWith(QStringLiteral("Sternauswahl - Berechnung vom "))) titel = i;
        QVERIFY2(titel >= 0, qPrintable(z.join('\n')));
        const QStringList satz = z.mid(titel + 1);
        QCOMPARE(satz.value(0), QStringLiteral("Eingaben:      Datum").leftJustified(39) + "21.06.2024");
        QVERIFY(satz.contains(QStringLiteral("Koppelort Breite").prepend(QString(15, ' ')).leftJustified(39) + "54°19,2' N"));
        for (int r = 0; r < f->lstGestirne()->rowCount(); ++r) {
            const QString name = Zelle(f, r, 0);
            const auto treffer = satz.filter(QRegularExpression("^" + QRegularExpression::escape(name) + "\\s"));
            QVERIFY2(treffer.size() == 1, qPrintable(name));
            const QStringList teile = treffer[0].mid(name.size()).split(' ', Qt::SkipEmptyParts);
            QStringList soll = {Zelle(f, r, 1), Zelle(f, r, 2), Zelle(f, r, 3)};
            if (!Zelle(f, r, 4).isEmpty()) soll += Zelle(f, r, 4).split(' ');
            QCOMPARE(teile, soll);
        }
        QCOMPARE(satz.filter(QRegularExpression("^Beste drei ")).value(0).mid(39), f->lblDrei()->text());
        QCOMPARE(satz.filter(QRegularExpression("^Beste vier ")).value(0).mid(39), f->lblVier()->text());
    }

    // "Drucken" prints one page: the title, the inputs, every listed body with its figures.
    void drucken()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) fehlt");
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        // Mid-latitude night at the equinox: a long list.
        Eingeben(f, {"20.03.2024", "23:00:00", "0", "00°00,0'", "N", "000°00,0'", "E"});
        f->cmdBerechnen_Click();
        QVERIFY(f->lstGestirne()->rowCount() >= 20);
        u.dialoge.druckPdf = u.ordner.programm() + "sternauswahl.pdf";
        f->knopf("cmdDrucken")->click();
        QCOMPARE(u.dialoge.druckdialoge, 1);
        if (qEnvironmentVariableIsSet("PLANUNG_PDF")) QFile::copy(u.dialoge.druckPdf, qEnvironmentVariable("PLANUNG_PDF"));
        int seiten = 0;
        const QString text = Pdftext(u.dialoge.druckPdf, seiten);
        QCOMPARE(seiten, 1);
        QVERIFY(text.contains(QStringLiteral("Sternauswahl")));
        QVERIFY(text.contains(QStringLiteral("20.03.2024")));
        for (int r = 0; r < f->lstGestirne()->rowCount(); ++r) {
            const QString zeile = QRegularExpression::escape(Zelle(f, r, 0)) + ".*" + QRegularExpression::escape(Zelle(f, r, 1)) + ".*"
                + QRegularExpression::escape(Zelle(f, r, 2));
            QVERIFY2(text.contains(QRegularExpression(zeile)), qPrintable(Zelle(f, r, 0)));
        }
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }
};

QTEST_MAIN(TstFrmSternauswahl)
#include "tst_frmSternauswahl.moc"

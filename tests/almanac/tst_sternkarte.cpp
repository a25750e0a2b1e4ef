// The star chart without its window: time arguments and apparent places against the engine,
// altitude, azimuth and projection, the sky's colour by the Sun, the drawn elements and their
// layers, the object under a click, the texts of a clicked object, the mouse read-out and the
// reading of the window's boxes.

#include "almanac/modSternkarte.h"
#include "almanac/modSternkartenwerte.h"
#include "astro/modEphemeriden.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The tolerance is inclusive: a difference equal to tol still counts as near.
bool Nahe(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// Hours are stored as seconds (7,2 h becomes 25920 s). Zone, latitude and longitude default to 0,
// which is the Greenwich meridian on the equator.
SternkartenEingabe Eingabe(int jahr, int monat, int tag, double stunden, double zone = 0.0, double phi = 0.0,
                           double lambda = 0.0)
{
    SternkartenEingabe e;
    e.Jahr = jahr;
    e.Monat = monat;
    e.Tag = tag;
    e.Sekunden = stunden * 3600.0;
    e.Zone = zone;
    e.phi = phi;
    e.lambda = lambda;
    return e;
}

// A catalogue with everything below the horizon, to place single objects by hand.
Sternkatalog Leerer_Himmel()
{
    Sternkatalog k;
    Sternkatalog_fuellen(k);
    // Every entry from the first body to the last line entry gets altitude -10 and the invisible
    // marker, so a test shows only what it places with Setzen.
    for (int i = STERNKARTE_ERSTER_KOERPER; i <= STERNKARTE_LETZTE_LINIE; ++i) {
        k[i].Hoehe = -10.0;
        k[i].X = k[i].Y = STERNKARTE_UNSICHTBAR;
    }
    // The six bodies in slots 1..6 get the names and the numbers 81..86 that ganze_anzeige checks
    // on a computed chart, so tests of names and info see the same texts.
    const char* namen[] = {"Sonne", "Mond", "Venus", "Mars", "Jupiter", "Saturn"};
    for (int i = 1; i <= 6; ++i) {
        k[i].Name = namen[i - 1];
        k[i].NJ_Nummer = short(80 + i);
    }
    return k;
}

// Only X, Y and altitude are set. The default altitude of 30° puts the object above the horizon,
// which is what drawing and picking require. Azimuth stays as it was.
void Setzen(Sternkatalog& k, int i, double x, double y, double hoehe = 30.0)
{
    k[i].X = x;
    k[i].Y = y;
    k[i].Hoehe = hoehe;
}

// The list keeps the drawing order and has one entry per element, so an object drawn twice on the
// layer is counted twice.
QList<int> Objekte(const std::vector<Kartenelement>& v, Kartenebene ebene)
{
    QList<int> l;
    for (const Kartenelement& e : v)
        if (e.Ebene == ebene) l.append(e.Objekt);
    return l;
}

}  // namespace

// Lets whole chart inputs be carried through the data columns.
Q_DECLARE_METATYPE(SternkartenEingabe)

class TstSternkarte : public QObject {
    Q_OBJECT

private slots:
    // On the smallest and the largest chart every text stays whole and clear of every other:
    // the frame's letters keep their places, the ring's degrees and the names give way ("N" and
    // "0°", "E" and "90°" always meet; Mirach stands just above the north point in the first row).
    void beschriftungen_data()
    {
        QTest::addColumn<SternkartenEingabe>("eingabe");
        QTest::addColumn<double>("seite");
        const struct {
            const char* name;
            SternkartenEingabe e;
        } faelle[] = {
            {"Mirach am Nordpunkt, 57°30'N", Eingabe(2024, 12, 21, 7.2, 0.0, 57.5, 0.0)},
            {"Kiel, Januarabend", Eingabe(2024, 1, 15, 21.0, 1.0, 54.32, 10.13)},
            {"Äquator", Eingabe(2024, 3, 20, 22.0, 0.0, 0.0, 0.0)},
            {"Südbreite", Eingabe(2024, 8, 1, 23.0, 0.0, -33.9, 18.4)},
        };
        // Each place is laid out on a 420 px and a 620 px chart, giving eight rows.
        for (const auto& f : faelle)
            for (double seite : {420.0, 620.0})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 px").arg(QString::fromUtf8(f.name)).arg(seite)))
                    << f.e << seite;
    }
    void beschriftungen()
    {
        QFETCH(SternkartenEingabe, eingabe);
        QFETCH(double, seite);
        const Sternkarte s = Sternkarte_berechnen(eingabe);
        const std::vector<Kartenelement> v = Sternkarte_zeichnen(s.Katalog, {true, true, true, true});
        // As the window writes them, a little generously.
        auto mass = [seite](const Kartenelement& e) {
            // The size estimate grows with the picture. Example: "N" in 10 pt bold on 620 px gives
            // 10 · 1,6 · 620 / 440 ≈ 22,5 px, so a box about 15,8 px wide and 27,1 px high.
            const double pixel = e.Punktgroesse * 1.6 * seite / 440.0;
            return Textmass{(e.Fett ? 0.7 : 0.62) * pixel * QString::fromStdString(e.Text).size(), 1.2 * pixel};
        };
        // Sternkarte_Beschriftungen places every text element using this measure and returns one
        // box per text.
        const auto felder = Sternkarte_Beschriftungen(v, seite, mass);
        QStringList texte;
        for (const auto& e : v)
            if (e.Art == Elementart::Text) texte << QString::fromStdString(e.Text);
        // The boxes come in the order of the text elements, so felder[i] belongs to texte[i] in
        // the messages below.
        QCOMPARE(qsizetype(felder.size()), texte.size());
        QCOMPARE(texte.first(), QStringLiteral("N"));
        // s1 is pixels per chart unit, since the picture spans 2 · STERNKARTE_RAND units. A chart
        // x maps to (x + STERNKARTE_RAND) · s1, so "N" at x = -2 keeps exactly the place the frame
        // gives it.
        const double s1 = seite / (2 * STERNKARTE_RAND);
        QCOMPARE(felder.front().x, (-2.0 + STERNKARTE_RAND) * s1);  // "N" where the frame puts it
        const Beschriftungsfeld flaeche{0, 0, seite, seite};
        // Each box must lie inside the picture, and each pair is tested once for overlap.
        for (std::size_t i = 0; i < felder.size(); ++i) {
            const auto& a = felder[i];
            QVERIFY2(a.liegtIn(flaeche), qPrintable(texte[int(i)] + " ragt hinaus"));
            for (std::size_t j = i + 1; j < felder.size(); ++j)
                QVERIFY2(!a.schneidet(felder[j]), qPrintable(texte[int(i)] + " deckt " + texte[int(j)]));
        }
    }

    // The chart's clock is the engine's: GHA Aries, and the pole star, whose place the chart
    // takes from the engine's moving position, come out the same.
    void zeit_und_nordstern_wie_motor_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("tag");
        QTest::addColumn<double>("uhr");
        QTest::addColumn<double>("zone");
        QTest::addColumn<double>("grtAries");
        QTest::addColumn<double>("ut1");
        QTest::newRow("2000-01-01 12h") << 2000 << 1 << 1 << 12.0 << 0.0 << 280.46025 << 12.0;
        // UT1 is the clock less the zone: 14 h at +2 and 9 h at -3 both give 12 UT, so these two
        // rows must give the same GHA Aries.
        QTest::newRow("2024-06-21 14h Zone +2") << 2024 << 6 << 21 << 14.0 << 2.0 << 90.17625 << 12.0;
        QTest::newRow("2024-06-21 09h Zone -3") << 2024 << 6 << 21 << 9.0 << -3.0 << 90.17625 << 12.0;
        QTest::newRow("1950-01-01 0h") << 1950 << 1 << 1 << 0.0 << 0.0 << 100.07554 << 0.0;
    }
    void zeit_und_nordstern_wie_motor()
    {
        QFETCH(int, jahr);
        QFETCH(int, monat);
        QFETCH(int, tag);
        QFETCH(double, uhr);
        QFETCH(double, zone);
        QFETCH(double, grtAries);
        QFETCH(double, ut1);
        const SternkartenEingabe ein = Eingabe(jahr, monat, tag, uhr, zone);
        // Karte_Zeitargumente derives the date parts, UT1 and GHA Aries that the later precession
        // and engine calls take.
        const KartenZeit z = Karte_Zeitargumente(ein);
        QVERIFY2(Nahe(z.UT1, ut1, 1e-12), qPrintable(QString::number(z.UT1)));
        QVERIFY2(Nahe(z.Grt_Fruehlingspunkt, grtAries, 5e-6), qPrintable(QString::number(z.Grt_Fruehlingspunkt, 'f', 6)));

        Sternkatalog k;
        Sternkatalog_fuellen(k);
        Karte_Praezession(k, z);
        // The engine reads one shared input and writes one shared result, so the input is set
        // first and Ephem_Ergebnis is read only after Ephem_Fixstern. The 9 is the number the
        // window shows for the pole star ("Nummer im NJ: 9").
        Ephem_Eingabe() = EphemEingabe{z.Jahr, z.Monat, z.Tag, z.UT1, 9};
        Ephem_Fixstern();
        // Exact equality is required, so the chart must reach these values by the engine's own
        // arithmetic, not by a formula that is only close.
        QCOMPARE(z.Grt_Fruehlingspunkt, Ephem_Ergebnis().Grt_Fruehlingspunkt);
        QCOMPARE(k[12].Sternwinkel, Ephem_Ergebnis().Sternwinkel);
        QCOMPARE(k[12].Dekl, Ephem_Ergebnis().Dekl_Stern);
    }

    void nordstern_2024()
    {
        Sternkatalog k;
        Sternkatalog_fuellen(k);
        Karte_Praezession(k, Karte_Zeitargumente(Eingabe(2024, 6, 21, 12.0)));
        // These are fixed reference values for midsummer 2024 at 12 UT, within 5e-6 degrees.
        QVERIFY2(Nahe(k[12].Sternwinkel, 315.72469, 5e-6), qPrintable(QString::number(k[12].Sternwinkel, 'f', 6)));
        QVERIFY2(Nahe(k[12].Dekl, 89.36888, 5e-6), qPrintable(QString::number(k[12].Dekl, 'f', 6)));
    }

    void nordstern_am_pol_in_der_mitte()
    {
        const Sternkarte s = Sternkarte_berechnen(Eingabe(2024, 6, 21, 22.0, 0.0, 90.0, 0.0));
        const SternkartenEintrag& n = s.Katalog[12];
        // At the pole a star's altitude equals its declination, about 89,37°, so the pole star
        // stands about 0,63 chart units from the centre, inside the 0,75 allowed.
        QVERIFY2(std::hypot(n.X, n.Y) < 0.75, qPrintable(QString("X %1 Y %2 h %3").arg(n.X).arg(n.Y).arg(n.Hoehe)));
        // The projection is equidistant from the zenith: the distance from the centre is 90 minus
        // the altitude.
        QVERIFY(Nahe(std::hypot(n.X, n.Y), 90.0 - n.Hoehe, 1e-9));
    }

    // Slots 1..6 from the engine; label positions moved to the date like the stars; second
    // chains keep no position.
    void ganze_anzeige()
    {
        const Sternkarte s = Sternkarte_berechnen(Eingabe(2024, 6, 21, 12.0, 0.0, 54.32, 10.13));
        const Sternkatalog& k = s.Katalog;
        // The engine state is reset for the Sun. Each later body reads its result right after the
        // call that filled it, and Aries is computed again before the Moon and Saturn.
        Ephem_Eingabe() = EphemEingabe{2024, 6, 21, 12.0, 0};
        Ephem_Sonne();
        QCOMPARE(k[1].Grt, Ephem_Ergebnis().Grt_Sonne);
        QCOMPARE(k[1].Dekl, Ephem_Ergebnis().Dekl);
        Ephem_Fruehlingspunkt();
        Ephem_Mond();
        QCOMPARE(k[2].Grt, Ephem_Ergebnis().Grt_Gestirn);
        Ephem_Fruehlingspunkt();
        Ephem_Saturn();
        QCOMPARE(k[6].Dekl, Ephem_Ergebnis().Dekl);

        const QStringList namen{"Sonne", "Mond", "Venus", "Mars", "Jupiter", "Saturn"};
        const QStringList hell{"-26,7", "bis -12,7", "-4 bis -3", "-3 bis +2", "ca. -2", "bis 0,7"};
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(Q(k[i].Name), namen[i - 1]);
            QCOMPARE(Q(k[i].Helligkeit_Text), hell[i - 1]);
            QCOMPARE(int(k[i].NJ_Nummer), 80 + i);
        }
        QVERIFY(k[1].Hoehe > 50.0);  // midsummer noon at Kiel
        // Entry 267 is a label position. It lies within 1° of 168,2336 but not within 0,1°, which
        // shows it was moved to the date like the stars.
        QVERIFY(!Nahe(k[267].Sternwinkel, 168.2336, 0.1) && Nahe(k[267].Sternwinkel, 168.2336, 1.0));
        // Entry 280 belongs to a second chain, which keeps neither an angle nor a position.
        QCOMPARE(k[280].Sternwinkel, 0.0);
        QCOMPARE(k[280].X, STERNKARTE_UNSICHTBAR);
        // Visible entries project at the distance 90 minus altitude. Entries at or below the
        // horizon, 0° included, carry the invisible marker on both axes.
        for (int i = 1; i <= 267; ++i)
            if (k[i].Hoehe <= 0.0)
                QVERIFY2(k[i].X == STERNKARTE_UNSICHTBAR && k[i].Y == STERNKARTE_UNSICHTBAR, qPrintable(QString::number(i)));
            else
                QVERIFY2(Nahe(std::hypot(k[i].X, k[i].Y), 90.0 - k[i].Hoehe, 1e-9), qPrintable(QString::number(i)));
    }

    void hoehe_azimut_data()
    {
        QTest::addColumn<double>("grt");
        QTest::addColumn<double>("dekl");
        QTest::addColumn<double>("phi");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<double>("azimut");
        // On the meridian with declination 10° at latitude 50° the altitude is 90 − 50 + 10 = 50,
        // due south. With 80° it is 90 − (80 − 50) = 60, due north.
        QTest::newRow("Meridian südlich des Zenits: 180") << 0.0 << 10.0 << 50.0 << 0.0 << 50.0 << 180.0;
        QTest::newRow("Meridian nördlich des Zenits: 0") << 0.0 << 80.0 << 50.0 << 0.0 << 60.0 << 0.0;
        // GHA 350 plus east longitude 10 gives a local hour angle of 0, the same case as the first
        // row.
        QTest::newRow("Länge östlich zählt zum Stundenwinkel") << 350.0 << 10.0 << 50.0 << 10.0 << 50.0 << 180.0;
        // For an observer on the equator a body on the equator with local hour angle 270 stands on
        // the horizon in the east, and with 90 in the west.
        QTest::newRow("Aufgang im Osten") << 270.0 << 0.0 << 0.0 << 0.0 << 0.0 << 90.0;
        QTest::newRow("Untergang im Westen") << 90.0 << 0.0 << 0.0 << 0.0 << 0.0 << 270.0;
        QTest::newRow("Südwesten (Kontrolle mit atan2)") << 30.0 << -20.0 << 40.0 << 0.0 << 23.8009 << 210.8985;
    }
    void hoehe_azimut()
    {
        QFETCH(double, grt);
        QFETCH(double, dekl);
        QFETCH(double, phi);
        QFETCH(double, lambda);
        QFETCH(double, hoehe);
        QFETCH(double, azimut);
        const Horizontort o = Hoehe_Azimut(grt, dekl, phi, lambda);
        QVERIFY2(Nahe(o.Hoehe, hoehe, 1e-4) && Nahe(o.Azimut, azimut, 1e-4),
                 qPrintable(QString("h %1 Az %2").arg(o.Hoehe, 0, 'f', 4).arg(o.Azimut, 0, 'f', 4)));
    }

    void zenit_bleibt_endlich()
    {
        for (double phi : {54.3, -33.87, 0.0, 89.9}) {
            // With declination equal to latitude on the meridian the body is in the zenith, where
            // the azimuth has no direction. The test asks only for a finite azimuth, not a
            // particular value.
            const Horizontort o = Hoehe_Azimut(0.0, phi, phi, 0.0);
            QVERIFY2(std::isfinite(o.Hoehe) && Nahe(o.Hoehe, 90.0, 1e-6) && std::isfinite(o.Azimut),
                     qPrintable(QString("phi %1: h %2").arg(phi).arg(o.Hoehe)));
        }
    }

    void projektion_data()
    {
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<double>("azimut");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // The radius is 90 minus the altitude, with north up (+Y), east left (−X) and west right:
        // 60° at azimuth 90 gives r = 30, so X = −30.
        QTest::newRow("Nord oben") << 60.0 << 0.0 << 0.0 << 30.0;
        QTest::newRow("Ost links") << 60.0 << 90.0 << -30.0 << 0.0;
        // 0,5° is still drawn, 89,5 units from the centre, so a point needs an altitude above 0 to
        // be placed.
        QTest::newRow("Süd unten") << 0.5 << 180.0 << 0.0 << -89.5;
        QTest::newRow("West rechts") << 45.0 << 270.0 << 45.0 << 0.0;
        QTest::newRow("Zenit") << 90.0 << 123.0 << 0.0 << 0.0;
        // At exactly 0° and below, the point (100, 100) is returned, beyond the rim at 90.
        QTest::newRow("Horizont: unsichtbar") << 0.0 << 90.0 << 100.0 << 100.0;
        QTest::newRow("unter dem Horizont") << -5.0 << 90.0 << 100.0 << 100.0;
    }
    void projektion()
    {
        QFETCH(double, hoehe);
        QFETCH(double, azimut);
        QFETCH(double, x);
        QFETCH(double, y);
        const Kartenpunkt p = Kartenposition(hoehe, azimut);
        QVERIFY2(Nahe(p.X, x, 1e-9) && Nahe(p.Y, y, 1e-9), qPrintable(QString("X %1 Y %2").arg(p.X).arg(p.Y)));
    }

    void himmel_data()
    {
        QTest::addColumn<double>("hSonne");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fuellung");
        QTest::addColumn<int>("rand");
        // Thresholds: 0° and above is day; below 0 down to just above −6 is civil twilight; −6
        // down to just above −12 is nautical; −12 and below is night. Each boundary belongs to the
        // darker state.
        QTest::newRow("0° Tag") << 0.0 << "Tag" << 0x8080FF << 0;
        QTest::newRow("30° Tag") << 30.0 << "Tag" << 0x8080FF << 0;
        QTest::newRow("-0,1°") << -0.1 << "Bürgerliche Dämmerung" << 0x808080 << 0;
        QTest::newRow("-5,9°") << -5.9 << "Bürgerliche Dämmerung" << 0x808080 << 0;
        QTest::newRow("-6° genau") << -6.0 << "Nautische Dämmerung" << 0x404040 << 0;
        QTest::newRow("-11,9°") << -11.9 << "Nautische Dämmerung" << 0x404040 << 0;
        // Only night has a border colour: a black fill with a 0x404040 rim. The other states have
        // border 0.
        QTest::newRow("-12° genau") << -12.0 << "Nacht" << 0 << 0x404040;
        QTest::newRow("-40°") << -40.0 << "Nacht" << 0 << 0x404040;
    }
    void himmel()
    {
        QFETCH(double, hSonne);
        QFETCH(QString, text);
        QFETCH(int, fuellung);
        QFETCH(int, rand);
        const Himmelszustand h = Himmel_nach_Sonnenhoehe(hSonne);
        QCOMPARE(Q(h.Text), text);
        QCOMPARE(h.Fuellfarbe, fuellung);
        QCOMPARE(h.Randfarbe, rand);

        // The sky disc of the chart takes the colours.
        Sternkatalog k = Leerer_Himmel();
        k[1].Hoehe = hSonne;
        // The first element of the base chart is the sky disc of radius 90, coloured by the
        // altitude of slot 1, the Sun.
        const Kartenelement scheibe = Elemente_Grundkarte(k).front();
        QCOMPARE(scheibe.Radius, 90.0);
        QCOMPARE(scheibe.Fuellfarbe, fuellung);
        QCOMPARE(scheibe.Farbe, rand);
    }

    void sternradius_data()
    {
        QTest::addColumn<double>("mag");
        QTest::addColumn<double>("radius");
        // The radius falls in steps of one magnitude, each lower bound inclusive: below 0,5 → 1,0;
        // below 1,5 → 0,8; then 0,6, 0,4 and 0,3; from 4,5 on → 0,2.
        QTest::newRow("-1,5") << -1.5 << 1.0;
        QTest::newRow("0,4") << 0.4 << 1.0;
        QTest::newRow("0,5") << 0.5 << 0.8;
        QTest::newRow("1,4") << 1.4 << 0.8;
        QTest::newRow("1,5") << 1.5 << 0.6;
        QTest::newRow("2,4") << 2.4 << 0.6;
        QTest::newRow("2,5") << 2.5 << 0.4;
        QTest::newRow("3,4") << 3.4 << 0.4;
        QTest::newRow("3,5") << 3.5 << 0.3;
        QTest::newRow("4,4") << 4.4 << 0.3;
        QTest::newRow("4,5") << 4.5 << 0.2;
        QTest::newRow("5,0") << 5.0 << 0.2;
    }
    void sternradius()
    {
        QFETCH(double, mag);
        QFETCH(double, radius);
        QCOMPARE(Sternradius(mag), radius);
    }

    void objekte_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("rand");
        QTest::addColumn<int>("fuellung");
        QTest::newRow("Sonne") << 1 << 3.0 << FARBE_GELB << FARBE_GELB;
        QTest::newRow("Mond") << 2 << 2.3 << FARBE_SCHWARZ << FARBE_WEISS;
        QTest::newRow("Venus") << 3 << 1.8 << FARBE_SCHWARZ << FARBE_ROT;
        QTest::newRow("Mars") << 4 << 1.2 << FARBE_SCHWARZ << FARBE_ROT;
        QTest::newRow("Jupiter") << 5 << 1.5 << FARBE_SCHWARZ << FARBE_ROT;
        QTest::newRow("Saturn") << 6 << 0.8 << FARBE_SCHWARZ << FARBE_ROT;
        // The stars' radii follow Sternradius (−1,5 → 1,0; 3,4 → 0,4; 4,4 → 0,3), but their colour
        // does not follow magnitude: Rukbat and Yildun share a radius yet differ in colour.
        QTest::newRow("Sirius, Navigationsstern") << 65 << 1.0 << FARBE_MAGENTA << FARBE_MAGENTA;
        QTest::newRow("Navi 3,4") << 7 << 0.4 << FARBE_WEISS << FARBE_WEISS;
        QTest::newRow("Yildun 4,4") << 13 << 0.3 << FARBE_WEISS << FARBE_WEISS;
        QTest::newRow("Rukbat 4,0 magenta") << 202 << 0.3 << FARBE_MAGENTA << FARBE_MAGENTA;
    }
    void objekte()
    {
        QFETCH(int, index);
        QFETCH(double, radius);
        QFETCH(int, rand);
        QFETCH(int, fuellung);
        Sternkatalog k = Leerer_Himmel();
        Setzen(k, index, 12.5, -7.0);
        // An object exactly on the horizon is not drawn even with a position set, so the drawing
        // checks the altitude, not only X and Y.
        Setzen(k, 150, 1.0, 1.0, 0.0);  // on the horizon: not drawn
        const std::vector<Kartenelement> v = Elemente_Objekte(k);
        // Each visible object gives exactly one filled circle at its own X/Y.
        QCOMPARE(int(v.size()), 1);
        const Kartenelement& e = v.front();
        QCOMPARE(e.Objekt, index);
        QVERIFY(e.Art == Elementart::Kreis && e.Gefuellt);
        QCOMPARE(e.X1, 12.5);
        QCOMPARE(e.Y1, -7.0);
        QCOMPARE(e.Radius, radius);
        QCOMPARE(e.Farbe, rand);
        QCOMPARE(e.Fuellfarbe, fuellung);
    }

    void ebenen_data()
    {
        QTest::addColumn<bool>("gitter");
        QTest::addColumn<bool>("linien");
        QTest::addColumn<bool>("bildnamen");
        QTest::addColumn<bool>("navi");
        QTest::newRow("keine") << false << false << false << false;
        QTest::newRow("alle") << true << true << true << true;
        QTest::newRow("Gitter und Navigationsnamen") << true << false << false << true;
        QTest::newRow("Sternbilder mit Namen") << false << true << true << false;
    }
    void ebenen()
    {
        QFETCH(bool, gitter);
        QFETCH(bool, linien);
        QFETCH(bool, bildnamen);
        QFETCH(bool, navi);
        const Sternkarte s = Sternkarte_berechnen(Eingabe(2024, 1, 15, 21.0, 1.0, 54.32, 10.13));
        const std::vector<Kartenelement> v = Sternkarte_zeichnen(s.Katalog, {gitter, linien, bildnamen, navi});
        // Elements come ordered by layer, so later layers are painted over earlier ones.
        for (std::size_t i = 1; i < v.size(); ++i)
            QVERIFY2(int(v[i - 1].Ebene) <= int(v[i].Ebene), qPrintable(QString("Element %1").arg(i)));
        // The base chart always has 7 elements, whichever layers are on.
        QCOMPARE(Objekte(v, Kartenebene::Grundkarte).size(), 7);
        // 26 grid elements: two altitude circles plus twelve azimuth spokes every 30°, each with
        // its label (2 + 12 · 2).
        QCOMPARE(Objekte(v, Kartenebene::Horizontgitter).size(), gitter ? 26 : 0);
        QCOMPARE(!Objekte(v, Kartenebene::Sternbildlinien).isEmpty(), linien);
        QCOMPARE(!Objekte(v, Kartenebene::Sternbildnamen).isEmpty(), bildnamen);
        QCOMPARE(!Objekte(v, Kartenebene::Navigationsnamen).isEmpty(), navi);
        int sichtbar = 0;
        // Only entries 1..230 are drawn as objects; the label and line entries above them are not.
        for (int i = 1; i <= 230; ++i) sichtbar += s.Katalog[i].Hoehe > 0.0;
        QCOMPARE(Objekte(v, Kartenebene::Objekte).size(), sichtbar);
    }

    void grundkarte_und_gitter()
    {
        const std::vector<Kartenelement> g = Elemente_Grundkarte(Leerer_Himmel());
        const Kartenelement& n = g[3];
        QCOMPARE(Q(n.Text), QString("N"));
        // Element 3 is the bold green "N" in 10 pt at (−2, 89), just inside the top of the rim.
        // Element 5, "E", sits on the left at X −87.
        QVERIFY(n.X1 == -2.0 && n.Y1 == 89.0 && n.Fett && n.Punktgroesse == 10 && n.Farbe == FARBE_GRUEN);
        QCOMPARE(Q(g[5].Text), QString("E"));
        QCOMPARE(g[5].X1, -87.0);

        const std::vector<Kartenelement> h = Elemente_Horizontgitter();
        QCOMPARE(h[0].Radius, 30.0);
        QCOMPARE(h[1].Radius, 60.0);
        QVERIFY(!h[0].Gefuellt && h[0].Farbe == FARBE_ROT);
        // Azimuth 90 (east) ends on the left, its label there in 6 pt.
        const Kartenelement& ost = h[2 + 2 * 3];
        // Spoke k is element 2 + 2k and its label 3 + 2k, so k = 3 is azimuth 90°, ending at (−90,
        // 0).
        QVERIFY2(Nahe(ost.X2, -90.0, 1e-9) && Nahe(ost.Y2, 0.0, 1e-9), qPrintable(QString("%1 %2").arg(ost.X2).arg(ost.Y2)));
        QCOMPARE(Q(h[3 + 2 * 3].Text), QString("90°"));
        QCOMPARE(h[3 + 2 * 3].Punktgroesse, 6);
        QCOMPARE(Q(h.back().Text), QString("330°"));
    }

    // A segment is drawn only when both ends are at or above the horizon; an end exactly on the
    // horizon sits on the rim.
    void sternbildlinien_am_horizont_data()
    {
        QTest::addColumn<double>("hoehe14");
        QTest::addColumn<int>("segmente");
        // Stars 12..18 form constellation 249 with seven segments while all are above the horizon.
        QTest::newRow("alle oben") << 20.0 << 7;
        // Just below the horizon star 14 drops out with both of its segments, leaving 5.
        QTest::newRow("14 knapp unter dem Horizont") << -0.001 << 5;
        QTest::newRow("14 genau auf dem Horizont") << 0.0 << 7;
    }
    void sternbildlinien_am_horizont()
    {
        QFETCH(double, hoehe14);
        QFETCH(int, segmente);
        Sternkatalog k = Leerer_Himmel();
        for (int i = 12; i <= 18; ++i) Setzen(k, i, i, 0.0);
        k[14].Hoehe = hoehe14;
        k[14].Azimut = 90.0;
        // Below or on the horizon the star carries the invisible marker, so an end on the rim has
        // to come from its azimuth.
        if (hoehe14 <= 0.0) k[14].X = k[14].Y = STERNKARTE_UNSICHTBAR;
        int n = 0;
        for (const Kartenelement& e : Elemente_Sternbildlinien(k)) {
            QCOMPARE(e.Objekt, 249);
            QCOMPARE(e.Farbe, FARBE_GRUEN);
            ++n;
            for (double x : {e.X1, e.X2}) QVERIFY2(std::fabs(x) <= 90.0 + 1e-9, qPrintable(QString::number(x)));
            // The segment from star 13 ends at azimuth 90° on the rim, (−90, 0), although star 14
            // has no position of its own.
            if (hoehe14 == 0.0 && e.X1 == 13.0) QVERIFY(Nahe(e.X2, -90.0, 1e-9) && Nahe(e.Y2, 0.0, 1e-9));
        }
        QCOMPARE(n, segmente);
    }

    void namen()
    {
        Sternkatalog k = Leerer_Himmel();
        Setzen(k, 1, 5.0, 6.0);     // Sun
        Setzen(k, 65, -3.0, 4.0);   // Sirius
        Setzen(k, 70, 1.0, 1.0);    // Furud, no number
        Setzen(k, 252, 7.0, 8.0);   // "Großer Hund"
        // Deneb is at 0° and has no position, so it is not above the horizon and gets no name.
        k[26].Hoehe = 0.0;          // Deneb on the horizon
        // Only the Sun and Sirius are named: Furud has no number. Names come in catalogue order,
        // so the Sun comes first.
        const std::vector<Kartenelement> navi = Elemente_Navigationsnamen(k);
        QCOMPARE(int(navi.size()), 2);
        QCOMPARE(Q(navi[0].Text), QString("Sonne"));
        QCOMPARE(Q(navi[1].Text), QString("Sirius"));
        // A name sits at its object's own point, in yellow, 6 pt, not bold.
        QVERIFY(navi[1].X1 == -3.0 && navi[1].Y1 == 4.0 && navi[1].Farbe == FARBE_GELB && navi[1].Punktgroesse == 6 && !navi[1].Fett);
        // A constellation's name is written at its label entry's position (252), in green and 6
        // pt.
        const std::vector<Kartenelement> bilder = Elemente_Sternbildnamen(k);
        QCOMPARE(int(bilder.size()), 1);
        QCOMPARE(Q(bilder[0].Text), QString("Großer Hund"));
        QVERIFY(bilder[0].X1 == 7.0 && bilder[0].Farbe == FARBE_GRUEN && bilder[0].Punktgroesse == 6);
    }

    void klick_data()
    {
        QTest::addColumn<QList<QPointF>>("sterne");  // placed on indices 7, 8, 9, ...
        QTest::addColumn<QPointF>("klick");
        QTest::addColumn<int>("gewaehlt");  // 0: nothing
        QTest::addColumn<double>("toleranz");
        using P = QList<QPointF>;
        // The hit test compares each axis with the tolerance, not the straight distance: (11,4 |
        // 8,6) against (10 | 10) differs by 1,4 on each axis and is taken, though the straight
        // distance is about 1,98.
        QTest::newRow("einer in Reichweite") << P{{10, 10}, {20, 20}} << QPointF(11.4, 8.6) << 7 << 1.5;
        // The comparison is strict: a difference of exactly 1,5 is no hit.
        QTest::newRow("Rand der Reichweite zählt nicht") << P{{10, 10}} << QPointF(11.5, 10) << 0 << 0.0;
        QTest::newRow("mitten zwischen zwei Sternen 2 auseinander: keiner")
            << P{{-1, 5}, {1, 5}} << QPointF(0, 5) << 0 << 0.0;
        // While more than one object is within reach the tolerance shrinks by 2/3: 1,5 catches
        // both, 1,0 leaves only the star at 0, as 1,2 is no longer less than 1,0.
        QTest::newRow("zwei, dann mit 1,0 einer") << P{{0, 0}, {1.2, 0}} << QPointF(0, 0) << 7 << 1.0;
        // The click lies 0,1, 0,7 and 1,3 from the stars: at 1,5 all three, at 1,0 two, at 1,5 ·
        // 4/9 ≈ 0,667 one.
        QTest::newRow("drei, zweimal verkleinert") << P{{0, 0}, {0.8, 0}, {-1.2, 0}} << QPointF(0.1, 0) << 7 << 1.5 * 4 / 9;
        // At 1,5 both stars near x = −40 are in reach (x differs by 0,8 and 1,3); at 1,0 only
        // entry 8 is, so the nearer one is chosen.
        QTest::newRow("zwei, dann der nähere") << P{{30, 30}, {-40, 0}, {-40.5, 0.5}, {-40.5, 20}} << QPointF(-39.2, 0)
                                                   << 8 << 1.0;
        // Two stars on one point cannot be separated by shrinking, so no star is chosen. The same
        // happens at the midpoint in the row above, where 1,0 leaves neither.
        QTest::newRow("zwei am selben Punkt: keiner") << P{{5, 5}, {5, 5}} << QPointF(5, 5) << 0 << 0.0;
        QTest::newRow("nichts") << P{{50, 50}} << QPointF(0, 0) << 0 << 0.0;
    }
    void klick()
    {
        QFETCH(QList<QPointF>, sterne);
        QFETCH(QPointF, klick);
        QFETCH(int, gewaehlt);
        QFETCH(double, toleranz);
        Sternkatalog k = Leerer_Himmel();
        // The stars go to entries 7, 8, 9… in list order, which is where gewaehlt points.
        for (int i = 0; i < sterne.size(); ++i) Setzen(k, 7 + i, sterne[i].x(), sterne[i].y());
        const auto a = Objekt_suchen(k, klick.x(), klick.y());
        QCOMPARE(a ? a->Index : 0, gewaehlt);
        if (a) {
            QVERIFY2(Nahe(a->Toleranz, toleranz, 1e-12), qPrintable(QString::number(a->Toleranz)));
            const std::vector<Kartenelement> ringe = Auswahl_markieren(k, *a);
            QCOMPARE(int(ringe.size()), 3);
            for (int r = 0; r < 3; ++r) {
                // The marker is three red unfilled rings at 1, 2 and 3 times the final tolerance,
                // centred on the chosen object.
                QVERIFY(Nahe(ringe[r].Radius, (r + 1) * a->Toleranz, 1e-12));
                QVERIFY(ringe[r].Farbe == FARBE_ROT && !ringe[r].Gefuellt);
                QVERIFY(ringe[r].X1 == k[gewaehlt].X && ringe[r].Y1 == k[gewaehlt].Y);
            }
        }
    }

    // Below the horizon nothing is pickable, even where its position would be.
    void klick_unter_dem_horizont()
    {
        Sternkatalog k = Leerer_Himmel();
        Setzen(k, 65, 3.0, 3.0, -0.5);
        Setzen(k, 1, 3.0, 3.0, 0.0);
        // Below the horizon and exactly on it nothing is picked, even with a position there.
        QVERIFY(!Objekt_suchen(k, 3.0, 3.0));
    }

    void info_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<double>("azimut");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("Sirius") << 65 << 35.5 << 123.44
                                << QStringList{"Sirius\nAlpha Canis Majoris", "Großer Hund", "-1,5 mag",
                                               "Azimut =  123,4°", "Höhe = 35°30,0'", "Nummer im NJ: 29"};
        // 35,99999° is 35° and 59,9994', which rounds to 60,0 and carries into 36°00,0'. The
        // azimuth 0,04 shows as 0,0 with one decimal.
        QTest::newRow("Minuten tragen in die Grade") << 65 << 35.99999 << 0.04
                                << QStringList{"*", "*", "*", "Azimut =  0,0°", "Höhe = 36°00,0'", "*"};
        // A star with neither name nor letter keeps the line break and a leading space before the
        // genitive. Without a number the last line is empty.
        QTest::newRow("Stern ohne Namen und Buchstaben") << 83 << 5.25 << 181.0
                                << QStringList{"\n Carinae", "Schiffskiel", "3,4 mag", "Azimut =  181,0°",
                                               "Höhe = 05°15,0'", ""};
        QTest::newRow("Arcturus 0,0 mag") << 57 << 60.0 << 270.0
                                << QStringList{"Arcturus\nAlpha Boötis", "Bootes", "0,0 mag", "*", "Höhe = 60°00,0'", "Nummer im NJ: 53"};
        QTest::newRow("Mond") << 2 << 12.0 << 90.0
                              << QStringList{"Mond\n ", "", "bis -12,7 mag", "Azimut =  90,0°", "Höhe = 12°00,0'", ""};
    }
    void info()
    {
        QFETCH(int, index);
        QFETCH(double, hoehe);
        QFETCH(double, azimut);
        QFETCH(QStringList, texte);
        Sternkatalog k;
        Sternkatalog_fuellen(k);
        // Karte_Planeten fills the bodies' texts for slots 1..6. Altitude and azimuth are not
        // computed here but set by hand below.
        Karte_Planeten(k, Karte_Zeitargumente(Eingabe(2024, 6, 21, 12.0)));
        k[index].Hoehe = hoehe;
        k[index].Azimut = azimut;
        const std::array<std::string, 6> t = Objekt_Info(k[index]);
        for (int i = 0; i < 6; ++i)
            if (texte[i] != "*") QCOMPARE(Q(t[i]), texte[i]);
    }

    void maus_data()
    {
        QTest::addColumn<QPointF>("punkt");
        QTest::addColumn<bool>("angezeigt");
        QTest::addColumn<QString>("text");
        QTest::newRow("Nord") << QPointF(0, 50) << true << "Höhe   40°00'\nAzimut 0,0°";
        QTest::newRow("Ost links") << QPointF(-30, 0) << true << "Höhe   60°00'\nAzimut 90,0°";
        QTest::newRow("Süd") << QPointF(0, -10) << true << "Höhe   80°00'\nAzimut 180,0°";
        // The reading inverts the projection: r = √(20² + 20²) ≈ 28,28, so the altitude is 61,716°
        // and the minutes 42,97 round to 43.
        QTest::newRow("Südwest") << QPointF(20, -20) << true << "Höhe   61°43'\nAzimut 225,0°";
        // r = 54,004 gives 35,996° = 35°59,76', which rounds to 60 minutes and carries to 36°00'.
        QTest::newRow("Minuten 59,8 tragen") << QPointF(0, 54.004) << true << "Höhe   36°00'\nAzimut 0,0°";
        // The rim itself at r = 90 still shows a reading. Beyond it (64 | 64, r ≈ 90,5) and at the
        // centre, which has no direction, nothing is shown.
        QTest::newRow("auf dem Horizont") << QPointF(90, 0) << true << "Höhe   00°00'\nAzimut 270,0°";
        QTest::newRow("außerhalb des Horizonts") << QPointF(64, 64) << false << "";
        QTest::newRow("Mitte ohne Richtung") << QPointF(0, 0) << false << "";
    }
    void maus()
    {
        QFETCH(QPointF, punkt);
        QFETCH(bool, angezeigt);
        QFETCH(QString, text);
        const auto m = Maus_bewegt(punkt.x(), punkt.y());
        QCOMPARE(bool(m), angezeigt);
        if (!m) return;
        QCOMPARE(Q(m->Text), text);
        // Three arms of the mouse's radius, 120° apart, the first through the mouse point.
        const double r = std::hypot(punkt.x(), punkt.y());
        QCOMPARE(m->Fadenkreuz[0].X2, punkt.x());
        QCOMPARE(m->Fadenkreuz[0].Y2, punkt.y());
        for (int i = 0; i < 3; ++i) {
            const Kartenlinie& a = m->Fadenkreuz[i];
            const Kartenlinie& b = m->Fadenkreuz[(i + 1) % 3];
            QVERIFY(a.X1 == 0.0 && a.Y1 == 0.0);
            QVERIFY2(Nahe(std::hypot(a.X2, a.Y2), r, 1e-9), qPrintable(QString("Arm %1").arg(i)));
            // A dot product of −r²/2 between arms of length r means they stand 120° apart.
            QVERIFY2(Nahe(a.X2 * b.X2 + a.Y2 * b.Y2, -r * r / 2.0, 1e-6), qPrintable(QString("Arme %1/%2").arg(i).arg(i + 1)));
        }
    }

    void maus_anfang()
    {
        QCOMPARE(Q(Mausanzeige_leer()), QString("Höhe   \nAzimut "));
        const auto f = Fadenkreuz_Anfang();
        QVERIFY(f[0].X2 == 0.0 && f[0].Y2 == 90.0);
        // Before the first move the arms reach the rim: north at (0, 90), the others at 90 · sin
        // 120° ≈ 77,94 to either side and 90 · cos 120° = −45 down.
        QVERIFY(Nahe(f[1].X2, -77.942286, 1e-6) && Nahe(f[1].Y2, -45.0, 1e-9));
        QVERIFY(Nahe(f[2].X2, 77.942286, 1e-6) && Nahe(f[2].Y2, -45.0, 1e-9));
    }

    void eingaben_data()
    {
        QTest::addColumn<QStringList>("felder");  // Datum, Uhrzeit, Breite, N/S, Länge, E/W, UTC
        QTest::addColumn<QString>("fehler");      // "" when all are valid
        QTest::addColumn<QStringList>("zurueck"); // Uhrzeit, Breite, Länge as written back
        const QStringList gut{"21.06.2024", "22:30:15", "54°19,2'", "N", "010°07,8'", "E", "2"};
        auto mit = [&gut](int i, const QString& t) {
            QStringList l = gut;
            l[i] = t;
            return l;
        };
        QTest::newRow("gültig") << gut << "" << QStringList{"22:30:15", "54°19,2'", "010°07,8'"};
        // Gaps count as 0 and the boxes are written back complete: "1_:3_:__" becomes 10:30:00 and
        // "5_°1_,_'" becomes 50°10,0'.
        QTest::newRow("Lücken werden 0") << QStringList{"21.06.2024", "1_:3_:__", "5_°1_,_'", "S", "01_°__,_'", "W", "-1,5"}
                                       << "" << QStringList{"10:30:00", "50°10,0'", "010°00,0'"};
        QTest::newRow("31. Februar") << mit(0, "31.02.2024") << " 'Datum'" << QStringList{"22:30:15", "*", "*"};
        QTest::newRow("29.02. im Schaltjahr") << mit(0, "29.02.2024") << "" << QStringList{"*", "*", "*"};
        // 1900 was not a leap year, so 29 February is rejected there but accepted in 2024.
        QTest::newRow("29.02.1900") << mit(0, "29.02.1900") << " 'Datum'" << QStringList{"*", "*", "*"};
        QTest::newRow("leeres Datum") << mit(0, "__.__.____") << " 'Datum'" << QStringList{"*", "*", "*"};
        QTest::newRow("24 Uhr") << mit(1, "24:00:00") << " 'Uhrzeit'" << QStringList{"24:00:00", "*", "*"};
        QTest::newRow("60 Sekunden") << mit(1, "12:00:60") << " 'Uhrzeit'" << QStringList{"*", "*", "*"};
        QTest::newRow("Breite 90°00,0' ja") << mit(2, "90°00,0'") << "" << QStringList{"*", "*", "*"};
        QTest::newRow("Breite 90°00,1'") << mit(2, "90°00,1'") << " 'Breite'" << QStringList{"*", "*", "*"};
        QTest::newRow("Breite 60 Minuten") << mit(2, "54°60,0'") << " 'Breite'" << QStringList{"*", "*", "*"};
        QTest::newRow("Länge 180°00,1'") << mit(4, "180°00,1'") << " 'Länge'" << QStringList{"*", "*", "*"};
        QTest::newRow("UTC +12") << mit(6, "12") << "" << QStringList{"*", "*", "*"};
        QTest::newRow("UTC -12") << mit(6, "-12") << "" << QStringList{"*", "*", "*"};
        // The zone must lie within −12..+12 with a decimal comma: 12,5 is out of range, and "1.5"
        // with a point is refused.
        QTest::newRow("UTC 12,5") << mit(6, "12,5") << " 'UTC'" << QStringList{"*", "*", "*"};
        QTest::newRow("UTC leer") << mit(6, "") << " 'UTC'" << QStringList{"*", "*", "*"};
        QTest::newRow("UTC mit Punkt") << mit(6, "1.5") << " 'UTC'" << QStringList{"*", "*", "*"};
        // The date is checked before the other boxes. After an error the time comes back as typed,
        // not completed.
        QTest::newRow("Datum vor Uhrzeit geprüft") << QStringList{"32.01.2024", "99:99:99", "99°99,9'", "N", "999°99,9'", "E", "x"}
                                                << " 'Datum'" << QStringList{"99:99:99", "*", "*"};
    }
    void eingaben()
    {
        QFETCH(QStringList, felder);
        QFETCH(QString, fehler);
        QFETCH(QStringList, zurueck);
        const SternkartenLesung l = Sternkarte_Eingaben_lesen(S(felder[0]), S(felder[1]), S(felder[2]), S(felder[3]),
                                                              S(felder[4]), S(felder[5]), S(felder[6]));
        QCOMPARE(Q(l.Feldname), fehler);
        QCOMPARE(l.Fehler == SternkartenFeld::Keins, fehler.isEmpty());
        const QStringList ist{Q(l.Uhrzeit), Q(l.Breite), Q(l.Laenge)};
        for (int i = 0; i < 3; ++i)
            if (zurueck[i] != "*") QCOMPARE(ist[i], zurueck[i]);
    }

    void eingaben_werte()
    {
        const SternkartenLesung l =
            Sternkarte_Eingaben_lesen("21.06.2024", "22:30:15", "54°19,2'", "S", "010°07,8'", "W", "-1,5");
        QCOMPARE(l.Fehler, SternkartenFeld::Keins);
        QCOMPARE(l.Eingabe.Jahr, 2024);
        QCOMPARE(l.Eingabe.Monat, 6);
        QCOMPARE(l.Eingabe.Tag, 21);
        // 22 · 3600 + 30 · 60 + 15 = 81015 seconds. S and W make latitude and longitude negative.
        QCOMPARE(l.Eingabe.Sekunden, 81015.0);
        QCOMPARE(l.Eingabe.Zone, -1.5);
        QVERIFY(Nahe(l.Eingabe.phi, -54.32, 1e-12));
        QVERIFY(Nahe(l.Eingabe.lambda, -10.13, 1e-12));
        // UT1 is the clock less the zone: 22,504 + 1,5 ≈ 24,004. It stays above 24 and is not
        // folded into the next day.
        QVERIFY(Nahe(Karte_Zeitargumente(l.Eingabe).UT1, 22.5041666666667 + 1.5, 1e-9));
    }

    // The place and time of a chart for the caption of its picture: hemispheres, the zone's sign
    // and fraction, and the time rounded to the second.
    void kennwerte_data()
    {
        QTest::addColumn<double>("phi");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("sekunden");
        QTest::addColumn<double>("zone");
        QTest::addColumn<QString>("text");
        QTest::newRow("Nord, Ost, UTC+2") << 54.32 << 10.13 << 79200.0 << 2.0
                                         << "54°19,2'N 010°07,8'E, 05.03.2024 22:00:00 (UTC+2)";
        // 3599,6 s rounds to the whole second, 01:00:00. A fractional zone keeps its comma, as in
        // UTC-3,5.
        QTest::newRow("Süd, West, UTC-3,5") << -33.5 << -70.25 << 3599.6 << -3.5
                                            << "33°30,0'S 070°15,0'W, 05.03.2024 01:00:00 (UTC-3,5)";
        // Zero latitude and longitude are written as N and E, and a zero zone as plain "UTC".
        QTest::newRow("UTC") << 0.0 << 0.0 << 0.0 << 0.0 << "00°00,0'N 000°00,0'E, 05.03.2024 00:00:00 (UTC)";
    }
    void kennwerte()
    {
        QFETCH(double, phi);
        QFETCH(double, lambda);
        QFETCH(double, sekunden);
        QFETCH(double, zone);
        QFETCH(QString, text);
        SternkartenEingabe e;
        e.Jahr = 2024;
        e.Monat = 3;
        e.Tag = 5;
        e.phi = phi;
        e.lambda = lambda;
        e.Sekunden = sekunden;
        e.Zone = zone;
        QCOMPARE(QString::fromStdString(Sternkarte_Kennwerte(e)), text);
    }
};

// Only computed values are checked, so no QApplication is created.
QTEST_APPLESS_MAIN(TstSternkarte)
#include "tst_sternkarte.moc"

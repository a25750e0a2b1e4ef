// End-to-end sight test: sights made from a known position and instant with the program's own
// ephemeris and the inverse of the altitude correction, typed into the position-line boxes as a
// navigator would (sextant to 0,1', time to the second), reduced from a DR position 20 sm off and
// turned into a fix. With perfect sights the fix must come back to the known position: what is
// left is the rounding of the boxes and labels and the flat plot of the intercept method.
// Sights made with the program's own ephemeris cannot show the almanac's own error; so the same
// sights are made a second time from the true sky (a full theory's places at those instants) and
// reduced at their exact readings: what is left then is the almanac's error.

#include "astro/modEphemeriden.h"
#include "astro/modGenauerAlmanach.h"
#include "celestial/modFixguete.h"
#include "celestial/modOrt.h"
#include "celestial/modSextant.h"
#include "celestial/modStandlinie.h"
#include "core/modAllgemein.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace pelagrix;

namespace {

constexpr double ERDRADIUS_SM = 60.0 * 180.0 / 3.14159265358979323846;  // 1' of arc = 1 sm
constexpr int SONNE_UNTERRAND = 0;
constexpr int ERSTER_PLANET = 4, LETZTER_PLANET = 7;
constexpr int NORDSTERN = GESTIRN_ERSTER_STERN + 8;
// The standard almanac's own error: a few tenths of a minute at these instants, up to 2' for a
// planet or a star at its worst in the century; an exact fix moves by about as many miles.
constexpr double STANDARD_GRENZE_SM = 1.0;

struct Zeitpunkt {
    int tag, monat, jahr;
    int sekunden;  // UT1 seconds since midnight; may run past 24 h into the next day
};

Zeitpunkt Spaeter(Zeitpunkt z, int sekunden)
{
    z.sekunden += sekunden;
    static const int tageImMonat[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    while (z.sekunden >= 86400) {
        z.sekunden -= 86400;
        const bool schalt = z.jahr % 4 == 0 && (z.jahr % 100 != 0 || z.jahr % 400 == 0);
        const int letzter = tageImMonat[z.monat - 1] + (z.monat == 2 && schalt ? 1 : 0);
        if (++z.tag > letzter) {
            z.tag = 1;
            if (++z.monat > 12) {
                z.monat = 1;
                ++z.jahr;
            }
        }
    }
    return z;
}

struct Ort {
    double phi, lambda;  // degrees, north and east positive
};

// Mid-latitude sailing: fine for the few tens of miles used here.
Ort Versetzt(Ort o, double kurs, double sm)
{
    const double dphi = sm * CosG(kurs) / 60.0;
    const double phim = o.phi + dphi / 2.0;
    return {o.phi + dphi, o.lambda + sm * SinG(kurs) / CosG(phim) / 60.0};
}

double Abstand_sm(Ort a, Ort b)
{
    const double c = SinG(a.phi) * SinG(b.phi) + CosG(a.phi) * CosG(b.phi) * CosG(b.lambda - a.lambda);
    return std::acos(std::min(1.0, c)) * ERDRADIUS_SM;
}

// "dd°mm,m'" with `stellen` degree digits, rounded to the tenth of a minute the mask holds.
std::string Winkeltext(double grad, int stellen)
{
    long zehntel = std::lround(std::fabs(grad) * 600.0);
    char b[32];
    std::snprintf(b, sizeof b, "%0*ld°%02ld,%ld'", stellen, zehntel / 600, zehntel % 600 / 10, zehntel % 10);
    return b;
}

std::string Datumtext(const Zeitpunkt& z)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d.%02d.%04d", z.tag, z.monat, z.jahr);
    return b;
}

std::string Uhrzeittext(const Zeitpunkt& z)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", z.sekunden / 3600, z.sekunden / 60 % 60, z.sekunden % 60);
    return b;
}

// The body as the program sees it at that instant from that place: true altitude and azimuth
// (degrees), with the semi-diameter and parallax its altitude correction will use.
struct Anblick {
    double h = 0, Az = 0, SD = 0, HP = 0;
};

Ephemeride Ephemeride_zu(int gestirn, const Zeitpunkt& z)
{
    EphemEingabe& e = Ephem_Eingabe();
    e.Jahr = z.jahr;
    e.Monat = z.monat;
    e.Tag = z.tag;
    e.UT1 = z.sekunden / 3600.0;
    return Step_eins(gestirn);
}

Anblick Sehen(int gestirn, const Zeitpunkt& z, Ort o, const Ephemeride& eph)
{
    const double t = Norm360(o.lambda + eph.GHA);
    Anblick a;
    a.h = ArcSinG(SinG(o.phi) * SinG(eph.delta) + CosG(o.phi) * CosG(eph.delta) * CosG(t));
    a.Az = Norm360(std::atan2(-CosG(eph.delta) * SinG(t),
                              SinG(eph.delta) * CosG(o.phi) - CosG(eph.delta) * SinG(o.phi) * CosG(t))
                   * 180.0 / PI);
    a.HP = eph.HP;
    if (gestirn == SONNE_UNTERRAND) a.SD = Sonnenradius(z.tag, z.monat);
    return a;
}

Anblick Sehen(int gestirn, const Zeitpunkt& z, Ort o) { return Sehen(gestirn, z, o, Ephemeride_zu(gestirn, z)); }

// The inverse of the altitude correction: the sextant reading whose observed altitude is h.
double Sextant_fuer(double h, const Anblick& a, double augeshoehe)
{
    double Hs = h;
    for (int i = 0; i < 20; ++i)
        Hs += h - Hoehe_beschicken(Hs, 0.0, augeshoehe, a.SD, a.HP).hb;
    return Hs;
}

double Schnittwinkel(double az1, double az2)
{
    const double d = std::fmod(std::fabs(az1 - az2), 180.0);
    return std::min(d, 180.0 - d);
}

// One sight through the window's reduction: the boxes as a navigator fills them.
Standlinie Reduziert(int gestirn, const Zeitpunkt& z, Ort wahr, Ort koppelort, QString& protokoll)
{
    constexpr double AUGESHOEHE = 3.0;
    const Anblick a = Sehen(gestirn, z, wahr);
    StandlinienEingaben e;
    e.gestirn = gestirn;
    e.datum = Datumtext(z);
    e.uhrzeit = Uhrzeittext(z);
    e.breite = Winkeltext(koppelort.phi, 2);
    e.breiteVz = koppelort.phi < 0 ? "S" : "N";
    e.laenge = Winkeltext(koppelort.lambda, 3);
    e.laengeVz = koppelort.lambda < 0 ? "W" : "E";
    e.sextant = Winkeltext(Sextant_fuer(a.h, a, AUGESHOEHE), 2);
    e.augeshoehe = "3";
    e.index = "0";
    const StandlinienErgebnis r = Standlinie_berechnen(e);
    protokoll += QString(" %1 h=%2 Az=%3 dh=%4")
                     .arg(QString::fromStdString(Gestirntext(gestirn)).left(12))
                     .arg(a.h, 0, 'f', 1)
                     .arg(r.werte.Az, 0, 'f', 1)
                     .arg(r.deltaH_Minuten(), 0, 'f', 1);
    Standlinie s;
    s.phi = r.werte.phi;
    s.lambda = r.werte.lambda;
    s.dh = r.deltaH_Minuten();
    s.Az = r.werte.Az;
    s.hatErgebnis = r.berechnet;
    return s;
}

// The body of [erster, letzter] (Polaris left out: it gives latitude only and is reduced apart)
// standing between 15° and 65° whose azimuth cuts best with those already chosen.
int Waehlen(int erster, int letzter, const Zeitpunkt& z, Ort o, const std::vector<double>& azimute)
{
    int bester = GESTIRN_KEINES;
    double besterWinkel = -1;
    for (int g = erster; g <= letzter; ++g) {
        if (g == NORDSTERN) continue;
        const Anblick a = Sehen(g, z, o);
        if (a.h < 15.0 || a.h > 65.0) continue;
        double w = 90.0;
        for (double az : azimute) w = std::min(w, Schnittwinkel(a.Az, az));
        if (w > besterWinkel) {
            besterWinkel = w;
            bester = g;
        }
    }
    return bester;
}

// The rows of both sight tests: seven places and instants over the century, each with its sights
// all at once and with a 2-hour run, for each almanac.
void Probezeilen()
{
    QTest::addColumn<double>("phi");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("sekunden");   // UT1 of the first sight
    QTest::addColumn<double>("koppelrichtung");  // where the DR lies from the true position
    QTest::addColumn<int>("versegelung");  // seconds between the sights: 0 all at once, 3600 a 2-hour run
    QTest::addColumn<bool>("genau");  // the precise almanac reduces the sights (dreiGestirne: makes them too)
    //                                 φ        λ        date           UT1        DR
    const struct {
        const char* name;
        double phi, lambda;
        int tag, monat, jahr, sekunden;
        double richtung;
    } orte[] = {
        {"Kieler Bucht 2024", 54.5, 10.5, 21, 6, 2024, 9 * 3600 + 17 * 60 + 23, 45.0},
        {"Biskaya 1995", 45.25, -6.1, 15, 3, 1995, 10 * 3600 + 5 * 60, 200.0},
        {"Passat 2010", 15.75, -40.2, 10, 11, 2010, 13 * 3600 + 44 * 60 + 10, 300.0},
        {"Tasmansee 1985", -40.1, 160.3, 5, 1, 1985, 23 * 3600 + 30 * 60, 120.0},
        {"Kap 2041", -35.6, 19.8, 2, 9, 2041, 8 * 3600 + 12 * 60 + 40, 10.0},
        {"Karibik 2048", 18.2, -65.4, 20, 8, 2048, 19 * 3600 + 51 * 60 + 9, 250.0},
        {"Nordsee 1952", 56.0, 3.0, 12, 7, 1952, 7 * 3600 + 30 * 60, 160.0},
    };
    for (const bool genau : {false, true}) {
        for (const auto& o : orte) {
            for (int lauf : {0, 3600}) {
                QTest::newRow(QString("%1 %2%3")
                                  .arg(o.name, lauf ? "Versegelung 2 h" : "gleichzeitig",
                                       genau ? " Almanach genau" : "")
                                  .toUtf8())
                    << o.phi << o.lambda << o.tag << o.monat << o.jahr << o.sekunden << o.richtung << lauf << genau;
            }
        }
    }
}

// One sight at its exact sextant reading through the window's own steps (Step_eins ... Step_vier)
// with the almanac chosen; the intercept is hb - hr before Step_fuenf rounds both to the tenth of
// a minute its labels show. `himmel` is where the body really stands at that instant.
Standlinie Ungerundet(int gestirn, const Zeitpunkt& z, Ort wahr, Ort koppelort, const Ephemeride& himmel,
                      QString& protokoll)
{
    constexpr double AUGESHOEHE = 3.0;
    const Anblick a = Sehen(gestirn, z, wahr, himmel);
    const double hs = Sextant_fuer(a.h, a, AUGESHOEHE);
    const Ephemeride eph = Ephemeride_zu(gestirn, z);
    const Ortsstundenwinkel t = Step_zwei(koppelort.lambda, eph.GHA);
    const BeobachteteHoehe hb = Step_drei(gestirn, hs, 0.0, AUGESHOEHE, z.tag, z.monat, eph.HP);
    const BerechneteHoehe hr = Step_vier(koppelort.phi, eph.delta, t.t);
    Standlinie s;
    s.phi = koppelort.phi;
    s.lambda = koppelort.lambda;
    s.dh = 60.0 * (hb.hb - hr.hr);
    s.Az = hr.Az;
    s.hatErgebnis = hr.meldung == 0;
    protokoll += QString(" %1 Az=%2 dh=%3'")
                     .arg(QString::fromStdString(Gestirntext(gestirn)).left(12))
                     .arg(s.Az, 0, 'f', 1)
                     .arg(s.dh, 0, 'f', 3);
    return s;
}

// The sky of the sights in ungerundet: where libnova's full theories put each body (GHA and
// declination in degrees, the horizontal parallax of Venus and Mars in minutes) at the sight's
// instant, reduced as the accuracy program reduces them (bench/genauigkeit, genauigkeit_libnova
// orte: light time, aberration, precession, nutation; the stars from the precise almanac's
// Hipparcos places). Instant as year, month, day, UT1 seconds; the body as the window lists it.
struct Bezugsort {
    int jahr, monat, tag, sekunden, gestirn;
    double GHA, delta, HP;
};
constexpr Bezugsort BEZUGSORTE[] = {
    {1952, 7, 12, 27000, 0, 291.132617, 21.975301, 0.0000},
    {1952, 7, 12, 27000, 6, 359.065087, 15.491871, 0.0000},
    {1952, 7, 12, 27000, 14, 25.870574, 35.368554, 0.0000},
    {1952, 7, 12, 30600, 6, 14.099406, 15.493741, 0.0000},
    {1952, 7, 12, 34200, 81, 113.350547, 62.381440, 0.0000},
    {1985, 1, 5, 84600, 0, 171.079467, -22.531475, 0.0000},
    {1985, 1, 5, 84600, 7, 224.626397, -17.041777, 0.0000},
    {1985, 1, 5, 84600, 72, 194.444751, 12.568011, 0.0000},
    {1985, 1, 6, 1800, 7, 239.663636, -17.042586, 0.0000},
    {1985, 1, 6, 5400, 44, 349.807854, -69.650632, 0.0000},
    {1995, 3, 15, 36300, 0, 328.974505, -2.241378, 0.0000},
    {1995, 3, 15, 36300, 4, 6.612905, -16.308014, 0.1309},
    {1995, 3, 15, 36300, 17, 292.894921, 42.307499, 0.0000},
    {1995, 3, 15, 39900, 4, 21.603926, -16.296038, 0.1309},
    {1995, 3, 15, 43500, 20, 306.912652, 40.938005, 0.0000},
    {2010, 11, 10, 49450, 0, 30.059502, -17.208688, 0.0000},
    {2010, 11, 10, 49450, 7, 63.250696, -2.907865, 0.0000},
    {2010, 11, 10, 49450, 46, 103.414625, 11.912656, 0.0000},
    {2010, 11, 10, 53050, 7, 78.287573, -2.909519, 0.0000},
    {2010, 11, 10, 56650, 62, 64.374510, 27.028315, 0.0000},
    {2024, 6, 21, 33443, 0, 318.871529, 23.437294, 0.0000},
    {2024, 6, 21, 33443, 5, 12.470358, 13.511296, 0.0824},
    {2024, 6, 21, 33443, 8, 46.998376, 29.222446, 0.0000},
    {2024, 6, 21, 37043, 5, 27.481859, 13.521297, 0.0824},
    {2024, 6, 21, 40643, 31, 350.374799, 7.411896, 0.0000},
    {2041, 9, 2, 29560, 0, 303.256726, 7.724470, 0.0000},
    {2041, 9, 2, 29560, 5, 5.614988, 23.508780, 0.0868},
    {2041, 9, 2, 29560, 56, 263.180454, -11.375769, 0.0000},
    {2041, 9, 2, 33160, 5, 20.627570, 23.507768, 0.0869},
    {2041, 9, 2, 36760, 33, 38.975012, -17.974123, 0.0000},
    {2048, 8, 20, 71469, 0, 116.993162, 12.003555, 0.0000},
    {2048, 8, 20, 71469, 5, 13.717414, -25.981132, 0.2022},
    {2048, 8, 20, 71469, 64, 44.964940, 73.960627, 0.0000},
    {2048, 8, 20, 75069, 5, 28.738155, -25.982610, 0.2021},
    {2048, 8, 20, 78669, 81, 337.749579, 62.796153, 0.0000},
};

const Bezugsort* Bezug_suchen(int gestirn, const Zeitpunkt& z)
{
    for (const Bezugsort& b : BEZUGSORTE)
        if (b.gestirn == gestirn && b.jahr == z.jahr && b.monat == z.monat && b.tag == z.tag && b.sekunden == z.sekunden)
            return &b;
    return nullptr;
}

double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

}  // namespace

class TstStandortprobe : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Almanach_waehlen(Almanachart::Standard); }

    void dreiGestirne_data()
    {
        Probezeilen();
    }

    // Sun, a planet and a star reduced from a DR position 20 sm off: the fix lies within 0,2 sm of
    // the known position. With the precise almanac the sights are reduced a second time from the
    // first fix, as a navigator does with long intercepts (the flat plot of a 20 sm intercept
    // alone costs up to 0,15 sm); what is left is the rounding of sextant and intercept to 0,1',
    // up to 0,2 sm at a poor cut, and on average it must stay within 0,1 sm (genauImMittel). With a run the ship steams 6 kn on 070° between the sights; each sight
    // gets the DR of its own moment (the same 20 sm off), as the running-fix dialog gives it.
    void dreiGestirne()
    {
        QFETCH(double, phi);
        QFETCH(double, lambda);
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(int, jahr);
        QFETCH(int, sekunden);
        QFETCH(double, koppelrichtung);
        QFETCH(int, versegelung);
        QFETCH(bool, genau);
        Almanach_waehlen(genau ? Almanachart::Genau : Almanachart::Standard);

        constexpr double FAHRT = 6.0, KURS = 70.0, KOPPELFEHLER = 20.0;
        const Zeitpunkt z0{tag, monat, jahr, sekunden};
        std::array<Zeitpunkt, 3> zeit{z0, Spaeter(z0, versegelung), Spaeter(z0, 2 * versegelung)};
        std::array<Ort, 3> schiff{};
        for (int k = 0; k < 3; ++k)
            schiff[k] = Versetzt({phi, lambda}, KURS, FAHRT * k * versegelung / 3600.0);

        std::vector<double> azimute{Sehen(SONNE_UNTERRAND, zeit[0], schiff[0]).Az};
        const int planet = Waehlen(ERSTER_PLANET, LETZTER_PLANET, zeit[1], schiff[1], azimute);
        QVERIFY2(planet != GESTIRN_KEINES, "kein Planet zwischen 15° und 65°: Zeile anders wählen");
        azimute.push_back(Sehen(planet, zeit[1], schiff[1]).Az);
        const int stern = Waehlen(GESTIRN_ERSTER_STERN, GESTIRN_ANZAHL - 1, zeit[2], schiff[2], azimute);
        QVERIFY(stern != GESTIRN_KEINES);
        const double sonnenhoehe = Sehen(SONNE_UNTERRAND, zeit[0], schiff[0]).h;
        QVERIFY2(sonnenhoehe > 15.0 && sonnenhoehe < 65.0, qPrintable(QString("Sonnenhöhe %1°").arg(sonnenhoehe)));

        QString protokoll;
        const std::array<int, 3> gestirne{SONNE_UNTERRAND, planet, stern};
        std::array<Standlinie, 3> linien{};
        for (int k = 0; k < 3; ++k) {
            const Ort koppelort = Versetzt(schiff[k], koppelrichtung, KOPPELFEHLER);
            linien[k] = Reduziert(gestirne[size_t(k)], zeit[size_t(k)], schiff[size_t(k)], koppelort, protokoll);
            QVERIFY2(linien[k].hatErgebnis, qPrintable(protokoll));
        }
        OrtErgebnis f = Position_berechnen(3, linien);
        QVERIFY2(f.berechnet, qPrintable(QString("Meldung %1;%2").arg(f.meldung).arg(protokoll)));
        if (genau) {
            protokoll += " | vom ersten Ort:";
            for (int k = 0; k < 3; ++k) {
                // The first fix belongs to the last sight; each earlier one gets it run back.
                const Ort koppelort = Versetzt({f.phi, f.lambda}, KURS, -FAHRT * (2 - k) * versegelung / 3600.0);
                linien[k] = Reduziert(gestirne[size_t(k)], zeit[size_t(k)], schiff[size_t(k)], koppelort, protokoll);
                QVERIFY2(linien[k].hatErgebnis, qPrintable(protokoll));
            }
            f = Position_berechnen(3, linien);
            QVERIFY2(f.berechnet, qPrintable(QString("Meldung %1;%2").arg(f.meldung).arg(protokoll)));
        }
        // The promise holds for lines that cut well; a glancing cut is the program's own warning.
        QVERIFY2(!Fix_Guete(f, linien).schleifend, qPrintable("schleifender Schnitt:" + protokoll));
        const double fehler = Abstand_sm({f.phi, f.lambda}, schiff[2]);
        if (genau) m_genauFehler.push_back(fehler);
        QVERIFY2(fehler < 0.2, qPrintable(QString("Ort %1 sm neben dem wahren; BV %2;%3")
                                               .arg(fehler, 0, 'f', 3)
                                               .arg(QString::fromStdString(f.bv), protokoll)));
    }

    // Runs after dreiGestirne: the mean distance of the precise almanac's fixes from the truth.
    void genauImMittel()
    {
        QVERIFY2(!m_genauFehler.empty(), "dreiGestirne lief nicht mit dem genauen Almanach");
        double summe = 0, groesster = 0;
        for (double f : m_genauFehler) {
            summe += f;
            groesster = std::max(groesster, f);
        }
        const double mittel = summe / static_cast<double>(m_genauFehler.size());
        QVERIFY2(mittel <= 0.1, qPrintable(QString("im Mittel %1 sm, höchstens %2 sm")
                                                .arg(mittel, 0, 'f', 3)
                                                .arg(groesster, 0, 'f', 3)));
    }

    void ungerundet_data() { Probezeilen(); }

    // What the almanac and the reduction leave of the fix when nothing is typed or rounded: the
    // sights of dreiGestirne made from the true sky (BEZUGSORTE), their exact sextant readings
    // reduced with the almanac of the row from the DR 20 sm off and once more from the first fix.
    // The fix still carries the BV rounded to 0,1 sm and 0,1° that the window sails it by. With
    // the precise almanac every fix lies within 0,1 sm; with the standard one, its own error.
    void ungerundet()
    {
        QFETCH(double, phi);
        QFETCH(double, lambda);
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(int, jahr);
        QFETCH(int, sekunden);
        QFETCH(double, koppelrichtung);
        QFETCH(int, versegelung);
        QFETCH(bool, genau);

        constexpr double FAHRT = 6.0, KURS = 70.0, KOPPELFEHLER = 20.0;
        const Zeitpunkt z0{tag, monat, jahr, sekunden};
        const std::array<Zeitpunkt, 3> zeit{z0, Spaeter(z0, versegelung), Spaeter(z0, 2 * versegelung)};
        std::array<Ort, 3> schiff{};
        for (int k = 0; k < 3; ++k)
            schiff[k] = Versetzt({phi, lambda}, KURS, FAHRT * k * versegelung / 3600.0);

        // The bodies as dreiGestirne chooses them with the precise almanac; where they stand, from
        // BEZUGSORTE.
        Almanach_waehlen(Almanachart::Genau);
        std::vector<double> azimute{Sehen(SONNE_UNTERRAND, zeit[0], schiff[0]).Az};
        const int planet = Waehlen(ERSTER_PLANET, LETZTER_PLANET, zeit[1], schiff[1], azimute);
        QVERIFY2(planet != GESTIRN_KEINES, "kein Planet zwischen 15° und 65°: Zeile anders wählen");
        azimute.push_back(Sehen(planet, zeit[1], schiff[1]).Az);
        const int stern = Waehlen(GESTIRN_ERSTER_STERN, GESTIRN_ANZAHL - 1, zeit[2], schiff[2], azimute);
        QVERIFY(stern != GESTIRN_KEINES);
        const std::array<int, 3> gestirne{SONNE_UNTERRAND, planet, stern};
        std::array<Ephemeride, 3> himmel{};
        for (size_t k = 0; k < 3; ++k) {
            const Bezugsort* b = Bezug_suchen(gestirne[k], zeit[k]);
            QVERIFY2(b, qPrintable(QString("kein Bezugsort für Gestirn %1 am %2 um %3 s")
                                       .arg(gestirne[k])
                                       .arg(QString::fromStdString(Datumtext(zeit[k])))
                                       .arg(zeit[k].sekunden)));
            himmel[k].GHA = b->GHA;
            himmel[k].delta = b->delta;
            himmel[k].HP = b->HP;
        }
        Almanach_waehlen(genau ? Almanachart::Genau : Almanachart::Standard);

        QString protokoll;
        std::array<Standlinie, 3> linien{};
        const auto reduzieren = [&](const std::array<Ort, 3>& koppelorte) {
            for (size_t k = 0; k < 3; ++k) {
                linien[k] = Ungerundet(gestirne[k], zeit[k], schiff[k], koppelorte[k], himmel[k], protokoll);
                if (!linien[k].hatErgebnis) return OrtErgebnis{};
            }
            return Position_berechnen(3, linien);
        };
        std::array<Ort, 3> koppelorte{};
        for (size_t k = 0; k < 3; ++k) koppelorte[k] = Versetzt(schiff[k], koppelrichtung, KOPPELFEHLER);
        const OrtErgebnis erster = reduzieren(koppelorte);
        QVERIFY2(erster.berechnet, qPrintable(QString("Meldung %1;%2").arg(erster.meldung).arg(protokoll)));
        protokoll += " | vom ersten Ort:";
        for (size_t k = 0; k < 3; ++k)
            koppelorte[k] = Versetzt({erster.phi, erster.lambda}, KURS, -FAHRT * double(2 - k) * versegelung / 3600.0);
        const OrtErgebnis f = reduzieren(koppelorte);
        QVERIFY2(f.berechnet, qPrintable(QString("Meldung %1;%2").arg(f.meldung).arg(protokoll)));
        QVERIFY2(!Fix_Guete(f, linien).schleifend, qPrintable("schleifender Schnitt:" + protokoll));

        const double fehler = Abstand_sm({f.phi, f.lambda}, schiff[2]);
        m_ungerundet[genau].push_back(fehler);
        m_ungerundetErster[genau].push_back(Abstand_sm({erster.phi, erster.lambda}, schiff[2]));
        const double grenze = genau ? 0.1 : STANDARD_GRENZE_SM;
        QVERIFY2(fehler <= grenze, qPrintable(QString("Ort %1 sm neben dem wahren (erlaubt %2 sm);%3")
                                                  .arg(fehler, 0, 'f', 3)
                                                  .arg(grenze)
                                                  .arg(protokoll)));
    }

    // Runs after ungerundet: the figures per almanac, largest and median distance of the fixes.
    void ungerundetImUeberblick()
    {
        for (const bool genau : {false, true}) {
            const std::vector<double>& f = m_ungerundet[genau];
            QVERIFY2(!f.empty(), "ungerundet lief nicht");
            qInfo("%s: Ort höchstens %.3f sm, Median %.3f sm neben dem wahren (erster Ort höchstens %.3f sm)",
                  genau ? "genau" : "Standard", *std::max_element(f.begin(), f.end()), Median(f),
                  *std::max_element(m_ungerundetErster[genau].begin(), m_ungerundetErster[genau].end()));
        }
    }

private:
    std::vector<double> m_genauFehler;
    std::array<std::vector<double>, 2> m_ungerundet, m_ungerundetErster;  // [genau]
};

QTEST_GUILESS_MAIN(TstStandortprobe)
#include "tst_standortprobe.moc"

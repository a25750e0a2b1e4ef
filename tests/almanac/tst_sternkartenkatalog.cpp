// The star chart's catalogue: slots and records complete, the known stars with their figures,
// every chain over existing stars of its own constellation, the figures as the chart draws them,
// and the navigational marks where the engine puts the same numbers.

#include "almanac/modSternkarte.h"
#include "almanac/modSternkartenkatalog.h"
#include "astro/modEphemeriden.h"

#include <QtTest>

#include <cmath>
#include <map>
#include <set>

using namespace pelagrix;

namespace {

// Converts the catalogue's std::string fields to QString so QCOMPARE can match them against the
// QString columns and print both sides on failure.
QString Q(const std::string& s) { return QString::fromStdString(s); }

using Segmentliste = QList<QPair<int, int>>;

// Great-circle distance in degrees, computed independently of the program's helpers.
double Abstand(double sha1, double dec1, double sha2, double dec2)
{
    // Degrees-to-radians factor; inputs are in degrees and the result is converted back with the
    // same factor.
    const double r = M_PI / 180.0;
    // Spherical law of cosines, with SHA playing the part of longitude: cos d = sin δ1·sin δ2 +
    // cos δ1·cos δ2·cos(SHA1 − SHA2).
    const double c = std::sin(dec1 * r) * std::sin(dec2 * r) +
                     std::cos(dec1 * r) * std::cos(dec2 * r) * std::cos((sha1 - sha2) * r);
    // Rounding can push c slightly above 1 for two identical places, and acos would then return
    // NaN; clamping gives 0° instead.
    return std::acos(std::min(1.0, c)) / r;
}

// Each caller gets its own freshly filled catalogue, so edits made by one test never reach
// another.
Sternkatalog Gefuellt()
{
    Sternkatalog k;
    Sternkatalog_fuellen(k);
    return k;
}

// Segments of one record as pairs of star indices: every star is put above the horizon at
// X = its index, so a drawn line names its ends.
Segmentliste Segmente(int record)
{
    Sternkatalog k = Gefuellt();
    // The loop starts at STERNKARTE_ERSTER_KOERPER, so the bodies before the first star are made
    // visible and placed on the line as well.
    for (int i = STERNKARTE_ERSTER_KOERPER; i <= STERNKARTE_LETZTER_STERN; ++i) {
        k[i].Hoehe = 10.0;
        // Because X equals the index, int(e.X1) and int(e.X2) recover the star indices; a line
        // from star 12 to star 13 comes back as (12, 13).
        k[i].X = i;
        k[i].Y = 0.0;
    }
    Segmentliste s;
    // Keeps only the elements drawn for this record, in the order the chart emits them; that order
    // is part of what figuren compares.
    for (const Kartenelement& e : Elemente_Sternbildlinien(k))
        if (e.Objekt == record) s.append({int(e.X1), int(e.X2)});
    return s;
}

}  // namespace

class TstSternkartenkatalog : public QObject {
    Q_OBJECT

private slots:
    // Both tables must be dense: entry i carries index first + i. Hat_Position is true exactly for
    // records up to STERNKARTE_LETZTES_STERNBILD, and false for the records that follow.
    void slots_vollstaendig()
    {
        const auto& sterne = Sternkartensterne();
        for (int i = 0; i < int(sterne.size()); ++i)
            QVERIFY2(sterne[i].Index == STERNKARTE_ERSTER_STERN + i, qPrintable(QString("Stern an Stelle %1 hat Index %2")
                                                                             .arg(i).arg(sterne[i].Index)));
        const auto& linien = Sternkartenlinien();
        for (int i = 0; i < int(linien.size()); ++i) {
            const KatalogLinie& l = linien[i];
            QCOMPARE(l.Index, short(STERNKARTE_ERSTE_LINIE + i));
            QCOMPARE(l.Hat_Position, l.Index <= STERNKARTE_LETZTES_STERNBILD);
        }
        // Counts are pinned, so adding or removing a star or a line record fails here first.
        QCOMPARE(int(sterne.size()), 224);
        QCOMPARE(int(linien.size()), 50);
    }

    void bekannte_sterne_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("sha");
        QTest::addColumn<double>("dekl");
        QTest::addColumn<double>("mag");
        QTest::addColumn<int>("nj");
        QTest::addColumn<QString>("buchstabe");
        QTest::addColumn<QString>("genitiv");
        QTest::addColumn<QString>("sternbild");

        // QCOMPARE on doubles is a fuzzy relative compare, so these places and magnitudes must
        // match the stored values to their printed digits.
        QTest::newRow("12 Nordstern") << 12 << "Nordstern" << 322.047 << 89.2642 << 2.0 << 9 << "Alpha" << "Ursae Minoris" << "Kleiner Wagen";
        QTest::newRow("26 Deneb") << 26 << "Deneb" << 49.642 << 45.2803 << 1.3 << 73 << "Alpha" << "Cygni" << "Schwan";
        QTest::newRow("38 Aldebaran") << 38 << "Aldebaran" << 291.02 << 16.5092 << 0.9 << 16 << "Alpha" << "Tauri" << "Stier";
        QTest::newRow("65 Sirius") << 65 << "Sirius" << 258.713 << -16.7161 << -1.5 << 29 << "Alpha" << "Canis Majoris" << "Großer Hund";
        QTest::newRow("80 Canopus") << 80 << "Canopus" << 264.012 << -52.6958 << -0.7 << 27 << "Alpha" << "Carinae" << "Schiffskiel";
        QTest::newRow("87 Rigilkent") << 87 << "Rigilkent" << 140.1255 << -60.8353 << 0.0 << 54 << "Alpha" << "Centauri" << "Zentaur";
        QTest::newRow("93 Hadar (Agena)") << 93 << "Hadar (Agena)" << 149.0443 << -60.3731 << 0.6 << 51 << "Beta" << "Centauri" << "Zentaur";
        QTest::newRow("162 Wega") << 162 << "Wega" << 80.7655 << 38.7836 << 0.0 << 69 << "Alpha" << "Lyrae" << "Leier";
        QTest::newRow("226 Spica") << 226 << "Spica" << 158.7018 << -11.1614 << 1.0 << 49 << "Alpha" << "Virginis" << "Jungfrau";
        // Names and letters as the list has them; places from the star catalogue.
        QTest::newRow("83 q Carinae ohne Buchstaben") << 83 << "" << 205.7295 << -61.3322 << 3.4 << 0 << "" << "Carinae" << "Schiffskiel";
        // Shows that the navigational number is a separate field from the slot: slot 202 carries
        // NJ 70.
        QTest::newRow("202 Rukbat auf dem Platz von Stern 70") << 202 << "Rukbat" << 76.1835 << -26.2967 << 4.0 << 70 << "Alpha" << "Sagittarii" << "Schütze";
        // The letter field may hold a Flamsteed number, and the name may be empty.
        QTest::newRow("47 Flamsteed-Nummer") << 47 << "" << 317.5035 << 27.2606 << 3.7 << 0 << "41" << "Arietis" << "Widder";
        QTest::newRow("30 Index am Buchstaben") << 30 << "" << 67.5735 << 51.7297 << 3.0 << 0 << "Iota2" << "Cygni" << "Schwan";
        QTest::newRow("196 Südlicher Fisch") << 196 << "Fomalhaut" << 15.5865 << -29.6222 << 1.2 << 78 << "Alpha" << "Piscis Austrini" << "Südlicher Fisch";
        QTest::newRow("217 Schlange") << 217 << "Unuk" << 123.933 << 6.4256 << 2.7 << 60 << "Alpha" << "Serpentis" << "Schlange";
        QTest::newRow("218 Alcyone hinter der Schlange") << 218 << "Alcyone" << 303.129 << 24.105 << 2.9 << 15 << "Eta" << "Tauri" << "Stier";
        // A named star can have NJ 0, meaning it carries no navigational mark.
        QTest::newRow("230 Auva") << 230 << "Auva" << 166.0995 << 3.3975 << 3.4 << 0 << "Delta" << "Virginis" << "Jungfrau";
    }
    void bekannte_sterne()
    {
        QFETCH(int, index);
        const Sternkatalog k = Gefuellt();
        // The reference stays valid because k lives until the end of the test.
        const SternkartenEintrag& e = k[index];
        QFETCH(QString, name);
        QCOMPARE(Q(e.Name), name);
        QFETCH(double, sha);
        QFETCH(double, dekl);
        QFETCH(double, mag);
        QFETCH(int, nj);
        QFETCH(QString, buchstabe);
        QFETCH(QString, genitiv);
        QFETCH(QString, sternbild);
        QCOMPARE(e.Sternwinkel, sha);
        QCOMPARE(e.Dekl, dekl);
        QCOMPARE(e.Helligkeit, mag);
        QCOMPARE(int(e.NJ_Nummer), nj);
        QCOMPARE(Q(e.Buchstabe), buchstabe);
        QCOMPARE(Q(e.Genitiv), genitiv);
        QCOMPARE(Q(e.Sternbild), sternbild);
    }

    // The segment lists are compared as whole ordered lists, so both the order of the segments and
    // the direction of each pair matter.
    void figuren_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<Segmentliste>("segmente");
        using L = Segmentliste;
        // The chain 12..18 draws six consecutive segments, and the closing segment from the last
        // star back to 15 comes from LinieSchluss, which fuellen_stellt_mittlere_orte_her checks
        // is 15.
        QTest::newRow("249 Kleiner Wagen schließt die Kastenform")
            << 249 << L{{12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 18}, {18, 15}};
        QTest::newRow("250 Großer Wagen") << 250 << L{{19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 22}};
        QTest::newRow("255 Drache: zwölf Sterne, dann 130-128")
            << 255 << L{{119, 120}, {120, 121}, {121, 122}, {122, 123}, {123, 124}, {124, 125},
                        {125, 126}, {126, 127}, {127, 128}, {128, 129}, {129, 130}, {130, 128}};
        // Five stars without a closing star give four segments, and nothing joins 11 back to 7.
        QTest::newRow("231 Cassiopeia ohne Schluss") << 231 << L{{7, 8}, {8, 9}, {9, 10}, {10, 11}};
        QTest::newRow("266 Pegasus-Quadrat mit Sirrah") << 266 << L{{182, 183}, {183, 184}, {184, 185}, {185, 182}};
        // A chain of one star yields no consecutive segment, so the only line is the closing one
        // from 204 to 207.
        QTest::newRow("279 Kette aus einem Stern: nur der Schluss") << 279 << L{{204, 207}};
        // The chain covers just 40 and 41; the jump to 45 is the closing star, not a chain member.
        QTest::newRow("268 zweite Kette Adler") << 268 << L{{40, 41}, {41, 45}};
    }
    void figuren()
    {
        QFETCH(int, record);
        QFETCH(Segmentliste, segmente);
        QCOMPARE(Segmente(record), segmente);
    }

    // Every chain runs over existing stars of its own constellation; only Sirrah belongs to both
    // Andromeda and the square of Pegasus.
    void ketten_ueber_eigene_sterne()
    {
        const Sternkatalog k = Gefuellt();
        std::set<std::string> mitRecord;
        // Walks every line record, both the constellation records and the second chains after
        // them.
        for (int r = STERNKARTE_ERSTE_LINIE; r <= STERNKARTE_LETZTE_LINIE; ++r) {
            const SternkartenEintrag& rec = k[r];
            QVERIFY2(rec.LinieAnzahl >= 1, qPrintable(QString("Record %1").arg(r)));
            std::vector<int> sterne;
            // The chain is LinieAnzahl consecutive indices starting at LinieVon. A LinieSchluss of
            // 0 means there is no closing star.
            for (int i = rec.LinieVon; i < rec.LinieVon + rec.LinieAnzahl; ++i) sterne.push_back(i);
            if (rec.LinieSchluss != 0) sterne.push_back(rec.LinieSchluss);
            for (int s : sterne) {
                QVERIFY2(s >= STERNKARTE_ERSTER_STERN && s <= STERNKARTE_LETZTER_STERN,
                         qPrintable(QString("Record %1 nennt Stern %2").arg(r).arg(s)));
                // Star 182 is the single exception allowed inside a record whose genitive is
                // Pegasi.
                const bool sirrah = s == 182 && rec.Genitiv == "Pegasi";
                QVERIFY2(sirrah || k[s].Genitiv == rec.Genitiv,
                         qPrintable(QString("Record %1 (%2): Stern %3 ist %4").arg(r).arg(Q(rec.Genitiv)).arg(s).arg(Q(k[s].Genitiv))));
            }
            // Constellation records must each name a different constellation. Later records must
            // name one already seen, which works because constellation records come first in this
            // ascending loop.
            if (r <= STERNKARTE_LETZTES_STERNBILD) {
                QVERIFY2(mitRecord.insert(rec.Sternbild).second, qPrintable(Q(rec.Sternbild)));
            } else {
                QVERIFY2(mitRecord.count(rec.Sternbild), qPrintable(QString("Record %1 ohne Sternbild").arg(r)));
            }
        }
        // Each star's constellation pairs German and Latin names as the records do; the two
        // constellations of a single star have no record.
        std::map<std::string, std::string> paare;
        // Builds a map from Latin genitive to German name out of the constellation records only; a
        // duplicate genitive would keep the last record's name.
        for (int r = STERNKARTE_ERSTES_STERNBILD; r <= STERNKARTE_LETZTES_STERNBILD; ++r) paare[k[r].Genitiv] = k[r].Sternbild;
        std::set<std::string> ohneRecord;
        for (int i = STERNKARTE_ERSTER_STERN; i <= STERNKARTE_LETZTER_STERN; ++i) {
            const auto p = paare.find(k[i].Genitiv);
            // Stars whose genitive has no record are collected instead of failed, and the final
            // compare pins exactly which constellations those are.
            if (p == paare.end()) {
                ohneRecord.insert(k[i].Sternbild);
                continue;
            }
            QVERIFY2(p->second == k[i].Sternbild, qPrintable(QString("Stern %1: %2/%3").arg(i).arg(Q(k[i].Genitiv), Q(k[i].Sternbild))));
        }
        QCOMPARE(ohneRecord, (std::set<std::string>{"Südlicher Fisch", "Schlange"}));
    }

    // Nonzero numbers must lie in 1..80 and appear at most once; with 80 distinct numbers found,
    // every number from 1 to 80 is used exactly once.
    void navigationsnummern_einmal()
    {
        std::map<int, int> wo;
        for (const KatalogStern& s : Sternkartensterne()) {
            if (s.NJ_Nummer == 0) continue;
            QVERIFY2(s.NJ_Nummer >= 1 && s.NJ_Nummer <= 80, qPrintable(QString::number(s.Index)));
            // emplace refuses a duplicate key, so .second is false on a repeat; wo[] in the
            // message then reads the index that first claimed the number.
            QVERIFY2(wo.emplace(s.NJ_Nummer, s.Index).second,
                     qPrintable(QString("NJ %1 auf %2 und %3").arg(s.NJ_Nummer).arg(wo[s.NJ_Nummer]).arg(s.Index)));
        }
        QCOMPARE(int(wo.size()), 80);
    }

    // The mean place of each marked star is nearest to the engine's star of the same number.
    void navigationssterne_nach_ort_zugeordnet()
    {
        const auto& motor = Fixsternkatalog();
        for (const KatalogStern& s : Sternkartensterne()) {
            if (s.NJ_Nummer == 0) continue;
            // Linear nearest-neighbour search over the engine's table. The starting value of 1e9
            // exceeds any possible distance, which is at most 180°.
            int naechster = 0;
            double best = 1e9;
            for (const FixsternEintrag& f : motor) {
                const double a = Abstand(s.Sternwinkel, s.Dekl, f.SHA, f.Dekl);
                // The comma operator updates both the best distance and the engine number of the
                // closest star together.
                if (a < best) best = a, naechster = f.Nr;
            }
            // The check requires both the right nearest star and closeness under 0.05°, so a
            // swapped pair of nearby stars would still fail.
            QVERIFY2(naechster == s.NJ_Nummer && best < 0.05,
                     qPrintable(QString("%1 (Index %2, NJ %3): nächster Motorstern %4 in %5°")
                                    .arg(s.Name).arg(s.Index).arg(s.NJ_Nummer).arg(naechster).arg(best)));
        }
    }

    // The chart's apparent places of the marked stars against the engine's stars of the same
    // number; the proper motion of Rigil Kentaurus, which the chart leaves out, is the largest
    // difference (under 0.07° at the ends of the century).
    void navigationssterne_beim_motor_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("tag");
        QTest::addColumn<double>("ut1");
        QTest::newRow("1950-01-01 0h") << 1950 << 1 << 1 << 0.0;
        QTest::newRow("2000-01-01 12h") << 2000 << 1 << 1 << 12.0;
        QTest::newRow("2024-06-21 12h") << 2024 << 6 << 21 << 12.0;
        QTest::newRow("2050-12-31 23h") << 2050 << 12 << 31 << 23.0;
    }
    void navigationssterne_beim_motor()
    {
        QFETCH(int, jahr);
        QFETCH(int, monat);
        QFETCH(int, tag);
        QFETCH(double, ut1);
        SternkartenEingabe ein;
        ein.Jahr = jahr;
        ein.Monat = monat;
        ein.Tag = tag;
        // Hours are turned into seconds of the day; for example, 12h becomes 43200 s.
        ein.Sekunden = ut1 * 3600.0;
        Sternkatalog k = Gefuellt();
        // The time arguments must be derived first, because Karte_Praezession moves the mean
        // places in k to the date using them.
        const KartenZeit z = Karte_Zeitargumente(ein);
        Karte_Praezession(k, z);
        for (int i = STERNKARTE_ERSTER_STERN; i <= STERNKARTE_LETZTER_STERN; ++i) {
            if (k[i].NJ_Nummer == 0) continue;
            // The engine works through shared state: its input is assigned through the reference
            // returned by Ephem_Eingabe, then Ephem_Fixstern runs, then Ephem_Ergebnis is read.
            // All three calls have to happen in that order for each star.
            Ephem_Eingabe() = EphemEingabe{double(jahr), double(monat), double(tag), ut1, k[i].NJ_Nummer};
            Ephem_Fixstern();
            const double a = Abstand(k[i].Sternwinkel, k[i].Dekl, Ephem_Ergebnis().Sternwinkel, Ephem_Ergebnis().Dekl_Stern);
            // Apparent places get 0.1°, looser than the 0.05° allowed for mean places.
            QVERIFY2(a < 0.1, qPrintable(QString("%1 (NJ %2): %3° vom Motor").arg(Q(k[i].Name)).arg(k[i].NJ_Nummer).arg(a)));
        }
    }

    // Every display starts again from the mean places.
    void fuellen_stellt_mittlere_orte_her()
    {
        // Overwrites a star's place and screen position, a record's position and a record's
        // closing star, then refills the same object.
        Sternkatalog k = Gefuellt();
        k[65].Sternwinkel = 1.0;
        k[65].Dekl = 2.0;
        k[65].X = 3.0;
        k[231].Sternwinkel = 4.0;
        k[249].LinieSchluss = 0;
        Sternkatalog_fuellen(k);
        QCOMPARE(k[65].Sternwinkel, 258.713);
        QCOMPARE(k[65].Dekl, -16.7161);
        // Screen coordinates are reset too, not only catalogue places.
        QCOMPARE(k[65].X, STERNKARTE_UNSICHTBAR);
        QCOMPARE(k[231].Sternwinkel, 344.6697);
        // Line data such as LinieSchluss is restored along with the places.
        QCOMPARE(k[249].LinieSchluss, short(15));
    }
};

// Runs the tests without constructing a Qt application object, since nothing here needs an event
// loop.
QTEST_APPLESS_MAIN(TstSternkartenkatalog)
#include "tst_sternkartenkatalog.moc"

/*
 * Works the course chain MgK, mwK, rwK, KdW, KüG, where each step adds one correction (Abl, Mw,
 * BW, BS), forwards or backwards from whichever course is given. Kursbeschickung_Berechnen reads
 * the nine fields, optionally takes Mw from the settings, runs Kurskette and formats the fields
 * and the two sums; an exception restores the typed fields. Deviation may come from a ten-degree
 * table, interpolated: the deviation table when MgK is given, the steering table otherwise. The
 * protocol lines print the nine fields as shown, with a rule after each correction.
 */
#include "terrestrial/modKursbeschickung.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"
#include "terrestrial/modRichtung.h"

#include <cmath>
#include <limits>

namespace pelagrix {

double Tabellenwert_lesen(const std::string& text)
{
    double v = 0.0;
    // An unreadable entry becomes NaN, which the interpolation treats as a missing value.
    if (!Zahl_lesen(text, v)) return std::numeric_limits<double>::quiet_NaN();
    return v;
}

std::optional<double> Ablenkung_interpolieren(std::span<const double> tabelle, double kurs)
{
    // Courses from 0 up to but excluding 370 are accepted. An index equal to the table size wraps
    // to entry 0, and entry 0 is also the neighbour of the last entry.
    if (tabelle.size() != TABELLENEINTRAEGE || !std::isfinite(kurs) || kurs < 0.0 || kurs >= 370.0)
        return std::nullopt;
    int i = static_cast<int>(Fix(kurs / 10.0));
    // The part of the way to the next entry, in tenths: exact for whole degrees, so that a
    // half (035°) is exactly a half and no floating-point residue decides the rounding.
    const double zehntel = kurs - 10.0 * i;
    if (i == TABELLENEINTRAEGE) i = 0;
    const int j = (i + 1) % TABELLENEINTRAEGE;
    const double ti = tabelle[static_cast<std::size_t>(i)];
    // Exactly on an entry, the value is returned unrounded; between entries the result is rounded
    // to whole degrees. Example: entries 2 and −3 at 32° give (20 − 5·2)/10 = 1.
    if (zehntel == 0.0) {
        if (!std::isfinite(ti)) return std::nullopt;
        return ti;
    }
    const double tj = tabelle[static_cast<std::size_t>(j)];
    if (!std::isfinite(ti) || !std::isfinite(tj)) return std::nullopt;
    return Runden((ti * 10.0 + (tj - ti) * zehntel) / 10.0, 0);
}

Kursrechnung Kurskette(const Kurswerte& w, GegebenerKurs gegeben, bool tabellenVerwenden,
                       std::span<const double> ablenkungstabelle, std::span<const double> steuertabelle)
{
    Kursrechnung r{w, false};
    Kurswerte& k = r.werte;
    // Only sets Abl when table use is on. A missing table value keeps the typed Abl and sets
    // ablenkungFehlt, which becomes message 9.
    const auto ablenkung = [&](std::span<const double> tabelle, double kurs) {
        if (!tabellenVerwenden) return;
        if (const auto a = Ablenkung_interpolieren(tabelle, kurs))
            k.Abl = *a;
        else
            r.ablenkungFehlt = true;
    };
    const auto N = Kurs_runden;
    switch (gegeben) {
    // Given MgK, deviation is read at MgK from the deviation table, and each later course adds its
    // correction.
    case GegebenerKurs::MgK:
        ablenkung(ablenkungstabelle, k.MgK);
        k.mwK = N(k.MgK + k.Abl);
        k.rwK = N(k.mwK + k.Mw);
        k.KdW = N(k.rwK + k.BW);
        k.KueG = N(k.KdW + k.BS);
        break;
    case GegebenerKurs::mwK:
        ablenkung(steuertabelle, k.mwK);
        k.MgK = N(k.mwK - k.Abl);
        k.rwK = N(k.mwK + k.Mw);
        k.KdW = N(k.rwK + k.BW);
        k.KueG = N(k.KdW + k.BS);
        break;
    // Given rwK, KdW or KüG, the chain first runs back to mwK by subtraction, because the steering
    // table is read at mwK. Example: rwK 100 with Mw 3 gives mwK 97, and a table Abl of 2 gives
    // MgK 95.
    case GegebenerKurs::rwK:
        k.mwK = N(k.rwK - k.Mw);
        ablenkung(steuertabelle, k.mwK);
        k.MgK = N(k.mwK - k.Abl);
        k.KdW = N(k.rwK + k.BW);
        k.KueG = N(k.KdW + k.BS);
        break;
    case GegebenerKurs::KdW:
        k.rwK = N(k.KdW - k.BW);
        k.mwK = N(k.rwK - k.Mw);
        ablenkung(steuertabelle, k.mwK);
        k.MgK = N(k.mwK - k.Abl);
        k.KueG = N(k.KdW + k.BS);
        break;
    case GegebenerKurs::KueG:
        k.KdW = N(k.KueG - k.BS);
        k.rwK = N(k.KdW - k.BW);
        k.mwK = N(k.rwK - k.Mw);
        ablenkung(steuertabelle, k.mwK);
        k.MgK = N(k.mwK - k.Abl);
        break;
    }
    return r;
}

Kursbeschickung_Ausgang Kursbeschickung_Berechnen(const Kursbeschickung_Eingabe& e)
{
    Kursbeschickung_Ausgang a;
    try {
        const auto& f = e.felder;
        const auto kurs = [&](int i) { return Richtungsfeld_lesen(f[static_cast<std::size_t>(i)]); };
        const auto korrektur = [&](int i) { return Korrekturfeld_lesen(f[static_cast<std::size_t>(i)]); };
        Kurswerte w;
        w.MgK = kurs(FELD_MGK);
        w.Abl = korrektur(FELD_ABL);
        w.mwK = kurs(FELD_MWK);
        w.Mw = korrektur(FELD_MW);
        w.rwK = kurs(FELD_RWK);
        w.BW = korrektur(FELD_BW);
        w.KdW = kurs(FELD_KDW);
        w.BS = korrektur(FELD_BS);
        w.KueG = kurs(FELD_KUEG);
        // The setting overrides the typed Mw before the chain runs.
        if (e.missweisungAusEinstellung) w.Mw = Missweisung_aus_Einstellung(e.mwWert);

        const Kursrechnung r =
            Kurskette(w, e.gegeben, e.ablenkungAusTabelle, e.ablenkungstabelle, e.steuertabelle);
        // Message 9 is only a notice: the results are still formatted and shown.
        if (r.ablenkungFehlt) a.meldungen.push_back({9, "", ""});
        const Kurswerte& k = r.werte;
        a.felder = {Format(k.MgK, "000"), Format(k.Abl, "00"), Format(k.mwK, "000"),
                    Format(k.Mw, "00"),   Format(k.rwK, "000"), Format(k.BW, "00"),
                    Format(k.KdW, "000"), Format(k.BS, "00"),  Format(k.KueG, "000")};
        // MgFw is Abl + Mw and BWS is BW + BS; for example, Abl 2 with Mw −3 gives −1.
        a.mgFw = Format(Endlicher_Wert(k.Abl + k.Mw), "00°");
        a.bws = Format(Endlicher_Wert(k.BW + k.BS), "00°");
        a.werte = k;
        a.berechnet = true;
    } catch (const std::exception&) {
        a.meldungen.push_back({100, BERECHNEN_FEHLERFALLE, ""});
        a.berechnet = false;
        // On failure the fields show the typed texts again and both sums are empty.
        a.felder = e.felder;
        a.mgFw.clear();
        a.bws.clear();
    }
    return a;
}

std::vector<std::string> Kursbeschickung_Protokollzeilen(const std::array<std::string, 9>& f,
                                                         const std::string& mgFw, const std::string& bws,
                                                         Rechenmeldungen& meldungen)
{
    // The BWS text decides whether a result is shown; without one, no lines are written and
    // message 2 is added.
    if (bws == KURSBESCHICKUNG_LEER) {
        meldungen.push_back({2, "", ""});
        return {};
    }
    static const char* const LABEL[9] = {
        "Magnetkompasskurs [MgK]", "+ Ablenkung [Abl]",        "missweisender Kurs [mwK]",
        "+ Missweisung [Mw]",      "rechtweisender Kurs [rwK]", "+ Beschickung Wind [BW]",
        "Kurs durchs Wasser [KdW]", "+ Beschickung Strom [BS]", "Kurs über Grund [KüG]"};
    Protokollsatz s(40);
    for (int i = 0; i < 9; ++i) {
        s.zeile(LABEL[i], f[static_cast<std::size_t>(i)] + "°");
        // Odd indices are the corrections, so a rule follows Abl, Mw, BW and BS.
        if (i % 2 == 1) s.strich(46);  // after each correction
    }
    s.text("");
    s.zeile("Magnetkompassfehlweisung [MgFw]", mgFw);
    s.zeile("Beschickung Wind/Strom [BWS]", bws);
    return s.zeilen();
}

}  // namespace pelagrix

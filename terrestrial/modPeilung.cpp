/*
 * Converts a bearing along the chain from whichever of SP, MgP or rwP is given. Peilung_Berechnen
 * reads the seven field texts as whole numbers, may replace Mw by the setting, and runs
 * Peilungskette, which may take Abl from the deviation table at MgK. It then writes every value
 * back into the fields with its mask. Peilung_Protokollzeilen works on the field texts as they
 * stand, whether or not a computation has run.
 */
#include "terrestrial/modPeilung.h"

#include "core/modFormat.h"
#include "core/modProtokollsatz.h"
#include "terrestrial/modKursbeschickung.h"
#include "terrestrial/modRichtung.h"

namespace pelagrix {

Peilungsrechnung Peilungskette(const Peilungswerte& w, GegebenePeilung gegeben, bool tabelleVerwenden,
                               std::span<const double> ablenkungstabelle)
{
    Peilungsrechnung r{w, false};
    Peilungswerte& p = r.werte;
    // MgK is never changed by the chain, so the lookup gives the same deviation in every branch.
    // It is called just before Abl is first used. When the lookup fails, the given Abl stays in
    // force.
    const auto ablenkung = [&] {
        if (!tabelleVerwenden) return;
        if (const auto a = Ablenkung_interpolieren(ablenkungstabelle, p.MgK))
            p.Abl = *a;
        else
            r.ablenkungFehlt = true;
    };
    // Each step reduces and rounds its sum. Example with rwP given: rwP 5 and Mw 3 give mwP 2; Abl
    // -4 gives MgP N(6) = 6; MgK 350 gives SP N(6 - 350) = N(-344) = 16.
    const auto N = Kurs_runden;
    switch (gegeben) {
    case GegebenePeilung::SP:
        p.MgP = N(p.SP + p.MgK);
        ablenkung();
        p.mwP = N(p.MgP + p.Abl);
        p.rwP = N(p.mwP + p.Mw);
        break;
    case GegebenePeilung::MgP:
        ablenkung();
        p.mwP = N(p.MgP + p.Abl);
        p.rwP = N(p.mwP + p.Mw);
        p.SP = N(p.MgP - p.MgK);
        break;
    case GegebenePeilung::rwP:
        p.mwP = N(p.rwP - p.Mw);
        ablenkung();
        p.MgP = N(p.mwP - p.Abl);
        p.SP = N(p.MgP - p.MgK);
        break;
    }
    return r;
}

Peilung_Ausgang Peilung_Berechnen(const Peilung_Eingabe& e)
{
    Peilung_Ausgang a;
    try {
        const auto& f = e.felder;
        const auto richtung = [&](int i) { return Richtungsfeld_lesen(f[static_cast<std::size_t>(i)]); };
        const auto korrektur = [&](int i) { return Korrekturfeld_lesen(f[static_cast<std::size_t>(i)]); };
        Peilungswerte w;
        w.SP = richtung(FELD_SP);
        w.MgK = richtung(FELD_PEIL_MGK);
        w.MgP = richtung(FELD_MGP);
        w.Abl = korrektur(FELD_PEIL_ABL);
        w.mwP = richtung(FELD_MWP);
        w.Mw = korrektur(FELD_PEIL_MW);
        w.rwP = richtung(FELD_RWP);
        // This overrides whatever was typed in the Mw field. A setting that cannot be read throws
        // into the trap below.
        if (e.missweisungAusEinstellung) w.Mw = Missweisung_aus_Einstellung(e.mwWert);
        const Peilungsrechnung r = Peilungskette(w, e.gegeben, e.ablenkungAusTabelle, e.ablenkungstabelle);
        // Message 9 is only a notice: the fields are still written, using the typed Abl.
        if (r.ablenkungFehlt) a.meldungen.push_back({9, "", ""});
        const Peilungswerte& p = r.werte;
        a.felder = {Format(p.SP, "000"), Format(p.MgK, "000"), Format(p.MgP, "000"), Format(p.Abl, "00"),
                    Format(p.mwP, "000"), Format(p.Mw, "00"),  Format(p.rwP, "000")};
        a.werte = p;
        a.berechnet = true;
    } catch (const std::exception&) {
        a.meldungen.push_back({100, BERECHNEN_FEHLERFALLE, ""});
        a.berechnet = false;
        a.felder = e.felder;
    }
    return a;
}

std::vector<std::string> Peilung_Protokollzeilen(const std::array<std::string, 7>& f, Rechenmeldungen& meldungen)
{
    if (f[FELD_RWP].empty()) {
        meldungen.push_back({2, "", ""});
        return {};
    }
    static const char* const LABEL[7] = {"Seitenpeilung [SP]",      "Magnetkompasskurs [MgK]",
                                         "Magnetkompass Peilung [MgP]", "+ Ablenkung [Abl]",
                                         "missweisende Peilung [mwP]",  "+ Missweisung [Mw]",
                                         "rechtweisende Peilung [rwP]"};
    Protokollsatz s(40);
    for (int i = 0; i < 7; ++i) {
        s.zeile(LABEL[i], f[static_cast<std::size_t>(i)] + "°");
        // A rule is drawn under each addend (MgK, Abl, Mw), before the sum it leads to. It is 46
        // wide against the 40-wide label column.
        if (i == 1 || i == 3 || i == 5) s.strich(46);
    }
    return s.zeilen();
}

}  // namespace pelagrix

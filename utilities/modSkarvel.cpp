#include "utilities/modSkarvel.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "utilities/modZeit.h"

#include <cmath>
#include <cstdint>

namespace pelagrix {

std::string Skarvel_Meldungstext(SkarvelMeldung meldung)
{
    switch (meldung) {
    case SkarvelMeldung::Keine: return {};
    case SkarvelMeldung::Ueberlauf: return "Überlauf - Es können nur max. 40 Werte verarbeitet werden";
    case SkarvelMeldung::AllgemeinerFehler: return "Allgemeiner Fehler";
    }
    return {};
}

namespace {

const std::string PLUS = "+";
const std::string MINUS = "-";

// A total below this has no day offset yet: the first value of a chain.
constexpr double KETTENANFANG = 20000.0;

// The day count of a sign box such as "+ 1d" or "- 2d": the text without "d" and blanks, read as
// a signed number. A bare "-" holds no digit and is not a day count.
bool Tage_lesen(const std::string& text, double& tage)
{
    std::string s;
    for (char c : text)
        if (c != 'd' && c != ' ') s += c;
    return Zahl_lesen(s, tage);
}

}  // namespace

Skarvel::Skarvel(Skarvelmodus modus) : m_modus(modus)
{
    loeschen();
}

std::string Skarvel::maske() const
{
    return m_modus == Skarvelmodus::Winkel ? "###°##\\,#'" : "##:##:##";
}

std::string Skarvel::leereMaske() const
{
    return m_modus == Skarvelmodus::Winkel ? "___°__,_'" : "__:__:__";
}

void Skarvel::modus_setzen(Skarvelmodus modus)
{
    m_modus = modus;
    loeschen();
}

void Skarvel::loeschen()
{
    m_eintrag = leereMaske();
    m_vorzeichen.clear();
    m_n = 0;
    m_summe = 0.0;
    m_minuten = 0.0;
    m_p.clear();
    m_o.clear();
    m_band.assign(1, Bandzeile{});
    m_ersteZeile = 0;
    m_anzeige = Bandzeile{};
}

SkarvelMeldung Skarvel::taste(SkarvelTaste taste, const std::string& eintrag)
{
    // Work on a copy: a key that fails leaves everything as it was.
    Skarvel neu = *this;
    neu.m_eintrag = eintrag;
    SkarvelMeldung meldung = SkarvelMeldung::Keine;

    switch (taste) {
    case SkarvelTaste::Plus:
    case SkarvelTaste::Minus:
        neu.m_p = neu.m_o;
        neu.m_o = taste == SkarvelTaste::Plus ? PLUS : MINUS;
        // An empty entry box adds nothing; the operator key still counts.
        if (eintrag != leereMaske()) {
            neu.m_eintrag = Maske_auffuellen(eintrag);
            meldung = neu.hinzufuegen(neu.m_eintrag, false);
        }
        break;

    case SkarvelTaste::Gleich:
        // Without any operator (right after "C", or a second "=") nothing happens.
        if (neu.m_o.empty()) break;
        neu.m_p = neu.m_o;
        neu.m_eintrag = Maske_auffuellen(eintrag);
        meldung = neu.hinzufuegen(neu.m_eintrag, true);
        if (meldung != SkarvelMeldung::Keine) break;
        // The total goes back into the entry box (and its sign or day offset into the sign box),
        // so that it can start the next chain with "+" or "-".
        neu.m_vorzeichen = neu.m_anzeige.op;
        if (m_modus == Skarvelmodus::Winkel)
            neu.m_eintrag = Format(Int(std::fabs(neu.m_summe)), "000°") + Format(std::fabs(neu.m_minuten), "00.0'");
        else
            neu.m_eintrag = neu.m_anzeige.wert;
        ++neu.m_n;
        neu.m_p.clear();
        neu.m_o.clear();
        neu.m_summe = 0.0;
        break;

    case SkarvelTaste::Vorzeichen:
        // Empty to "-", "-" to empty, a day offset to "-".
        neu.m_vorzeichen = neu.m_vorzeichen == MINUS ? std::string() : MINUS;
        break;

    case SkarvelTaste::Loeschen:
        neu.loeschen();
        break;
    }

    if (meldung == SkarvelMeldung::Keine) {
        *this = std::move(neu);
    } else {
        m_eintrag = eintrag;  // the box stays as the user left it
    }
    return meldung;
}

SkarvelMeldung Skarvel::hinzufuegen(const std::string& text, bool gleich)
{
    if (m_n >= PLAETZE) return SkarvelMeldung::Ueberlauf;
    return m_modus == Skarvelmodus::Winkel ? lambda(text, gleich) : zeit(text, gleich);
}

SkarvelMeldung Skarvel::lambda(const std::string& text, bool gleich)
{
    std::string s = text;
    Maske_bereinigen(s);
    double v = 0.0;
    if (!Zahl_lesen(s, v)) return SkarvelMeldung::AllgemeinerFehler;
    // Minutes of 60 or more are no angle.
    if (Runden(v - Fix(v), 3) > 0.599) return SkarvelMeldung::AllgemeinerFehler;
    if (m_vorzeichen == MINUS) v = -v;
    const double x = GradMin_zu_Grad(v);
    m_werte[m_n] = x;

    if (m_p.empty())
        m_summe = Norm360(double{x});
    else if (m_p == PLUS)
        m_summe = Norm360(m_summe + x);
    else
        m_summe = Norm360(m_summe - x);

    bandzeile(m_vorzeichen + " " + text);

    // The display; a rounded 60' carries into the degrees of the total itself.
    double kopie = m_summe;
    double m = Grad_zu_Minuten(kopie);
    const std::string vz = m_summe < 0 ? MINUS : std::string();
    if (std::fabs(m) == 60.0) {
        // 359°59,97' is 000°00,0', not 360°00,0': the total stays within one turn.
        m_summe = Norm360(Fix(m_summe) + Sgn(m_summe));
        m = 0.0;
    }
    m_minuten = m;
    m_anzeige = {vz, vz + Format(Int(std::fabs(m_summe)), "000°") + Format(std::fabs(m), "00.0'")};

    eintrag_fertig(gleich);
    return SkarvelMeldung::Keine;
}

SkarvelMeldung Skarvel::zeit(const std::string& text, bool gleich)
{
    std::int64_t sekunden = 0;
    if (!Tageszeit_lesen(text, sekunden)) return SkarvelMeldung::AllgemeinerFehler;
    const double w = static_cast<double>(sekunden) / static_cast<double>(SEKUNDEN_PRO_TAG);

    // A day offset in the sign box (a total put back by "=") belongs to the entry: "+ 1d" and
    // 06:00:00 are 30 hours.
    double betrag = w;
    if (!m_vorzeichen.empty()) {
        double tage = 0.0;
        if (!Tage_lesen(m_vorzeichen, tage)) return SkarvelMeldung::AllgemeinerFehler;
        betrag += tage;
    }

    double wert = betrag;
    if (m_p.empty() || m_summe < KETTENANFANG) {
        // First value of a chain: the total so far is 00:00:00 of day 0, which carries the offset.
        // A chain begun with "-" subtracts from it.
        wert = TAGESVERSATZ + betrag;
        m_summe = m_p == MINUS ? TAGESVERSATZ - betrag : wert;
    } else if (m_p == PLUS) {
        m_summe += betrag;
    } else {
        m_summe -= betrag;
    }
    m_werte[m_n] = wert;

    bandzeile(text);

    // Rounded to the second first; the day offset follows the rounded time.
    double tag = Int(m_summe);
    std::int64_t s = Sekunden_runden((m_summe - tag) * static_cast<double>(SEKUNDEN_PRO_TAG));
    if (s >= SEKUNDEN_PRO_TAG) {
        tag += 1.0;
        s -= SEKUNDEN_PRO_TAG;
    }
    const long long d = static_cast<long long>(tag - TAGESVERSATZ);
    std::string versatz;
    if (d > 0) versatz = "+ " + std::to_string(d) + "d";
    if (d < 0) versatz = "- " + std::to_string(-d) + "d";
    m_anzeige = {versatz, Tageszeit_Text(s)};

    eintrag_fertig(gleich);
    return SkarvelMeldung::Keine;
}

void Skarvel::bandzeile(const std::string& wert)
{
    m_band.resize(static_cast<std::size_t>(m_n) + 1);
    m_band[m_n] = {m_p, wert};
    const int zeilen = static_cast<int>(m_band.size());
    if (zeilen > SICHTBARE_ZEILEN) m_ersteZeile = zeilen - SICHTBARE_ZEILEN;
}

void Skarvel::eintrag_fertig(bool gleich)
{
    if (gleich) return;
    m_eintrag = leereMaske();
    m_vorzeichen.clear();
    ++m_n;
}

}  // namespace pelagrix

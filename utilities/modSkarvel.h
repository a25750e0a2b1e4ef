#pragma once
// The Skarvel adding machine for angles (degrees and minutes, modulo 360°) and times of day (hours,
// minutes and seconds, whole days carried as a day offset). Qt-free; texts are UTF-8.
//
// Skarvel is a value type holding everything the window frmSkarvelRechner shows apart from the
// keystrokes inside the entry box: the entry text, the sign box, the tape, the one-line display
// and the running total. The window passes the entry box's text (as shown, "_" for unfilled
// positions) with every key and writes back eintrag(), vorzeichen(), band(), ersteSichtbareZeile()
// and anzeige() afterwards. Digit keys and "<-" only type into the entry box; they are not keys
// of this type.
//
// A key either succeeds completely or changes nothing at all: a wrong entry (a time such as
// 25:00:00, minutes of 60 or more, a sign box that is not a day count in Uhrzeiten) or a full value
// store returns a message and leaves tape, display, total, operators and entry as they were.
//
//   Skarvel s;                                  // mode Winkel
//   s.taste(SkarvelTaste::Plus, "350°00,0'");   // tape: "" | " 350°00,0'"
//   s.taste(SkarvelTaste::Gleich, "020°00,0'"); // after "+": display "010°00,0'", entry "010°00,0'"

#include <array>
#include <string>
#include <vector>

namespace pelagrix {

enum class Skarvelmodus { Winkel, Uhrzeiten };

// The keys that act on the machine ("<-" and the digits type into the entry box instead).
enum class SkarvelTaste {
    Plus,        // "+" (also "+" typed in the entry box)
    Minus,       // "-" (also "-" typed in the entry box)
    Gleich,      // "=" (also Enter and "=" typed in the entry box)
    Vorzeichen,  // "+/-"
    Loeschen,    // "C"
};

// The two messages of the machine. Both are plain boxes with an OK button, the application's
// title and no help button; they are not part of the numbered catalogue.
enum class SkarvelMeldung {
    Keine = 0,
    Ueberlauf = 1,          // the value store is full
    AllgemeinerFehler = 2,  // the entry cannot be read
};
std::string Skarvel_Meldungstext(SkarvelMeldung meldung);

// One row of the tape or of the display: operator (or sign/day offset) and value.
struct Bandzeile {
    std::string op;
    std::string wert;
    bool operator==(const Bandzeile&) const = default;
};

class Skarvel {
public:
    static constexpr int PLAETZE = 41;        // value store positions 0 … 40
    static constexpr int SICHTBARE_ZEILEN = 6;  // rows of the tape in view
    static constexpr double TAGESVERSATZ = 30000.0;

    explicit Skarvel(Skarvelmodus modus = Skarvelmodus::Winkel);

    // A key with the entry box's current text. Returns the message to show (Keine on success).
    SkarvelMeldung taste(SkarvelTaste taste, const std::string& eintrag);
    // "Winkel" / "Uhrzeiten": new mask and empty text, then as "C".
    void modus_setzen(Skarvelmodus modus);

    Skarvelmodus modus() const { return m_modus; }
    // The entry box's mask in the program's notation and its text when empty.
    std::string maske() const;
    std::string leereMaske() const;

    const std::string& eintrag() const { return m_eintrag; }         // entry box
    const std::string& vorzeichen() const { return m_vorzeichen; }   // sign box txtVZ
    const std::vector<Bandzeile>& band() const { return m_band; }    // the tape, n + 1 rows
    int ersteSichtbareZeile() const { return m_ersteZeile; }         // first row in view
    const Bandzeile& anzeige() const { return m_anzeige; }           // the total's row

    // Inner state, for tests and for nothing else.
    int position() const { return m_n; }
    double summe() const { return m_summe; }
    const std::string& anstehenderOperator() const { return m_p; }
    const std::string& letzterOperator() const { return m_o; }

private:
    SkarvelMeldung hinzufuegen(const std::string& text, bool gleich);
    SkarvelMeldung lambda(const std::string& text, bool gleich);
    SkarvelMeldung zeit(const std::string& text, bool gleich);
    void bandzeile(const std::string& wert);
    void eintrag_fertig(bool gleich);
    void loeschen();

    Skarvelmodus m_modus;
    std::array<double, PLAETZE> m_werte{};
    int m_n = 0;
    double m_summe = 0.0;
    std::string m_p, m_o;
    double m_minuten = 0.0;        // minutes of the shown angle, after a carried 60'
    std::string m_eintrag, m_vorzeichen;
    std::vector<Bandzeile> m_band;
    int m_ersteZeile = 0;
    Bandzeile m_anzeige;
};

}  // namespace pelagrix

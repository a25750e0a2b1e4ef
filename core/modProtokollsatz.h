#pragma once
// The lines of a protocol record after its heading. Every tool writes label/value rows whose values
// start in one column; the builder pads the labels so that no window counts blanks by hand.
// Qt-free; texts are UTF-8 and widths count characters, not bytes ("Höhe" is four wide).
//
//   Protokollsatz s(40);                      // values begin in column 40
//   s.eingabe("Augeshöhe", "2,5 m");          // "Eingaben:      Augeshöhe               2,5 m"
//   s.eingabe("Feuerhöhe", "20 m");           // 15 blanks, then the label
//   s.ergebnis("Feuer in der Kimm =", "12,21 sm");  // "Ergebnis:      Feuer in der Kimm =     12,21 sm"
//   s.zeile("Kimmabstand", "-5,4'");          // label from column 1
//   s.strich(47);                             // 47 × "-"
//   s.text("");                               // a line as it stands

#include <string>
#include <vector>

namespace pelagrix {

class Protokollsatz {
public:
    // spalte: the 1-based column where every value begins.
    explicit Protokollsatz(int spalte) : m_spalte(spalte) {}

    // First call "Eingaben:      " + label, later ones 15 blanks + label, padded to the column.
    Protokollsatz& eingabe(const std::string& label, const std::string& wert);
    // The same with "Ergebnis:      " for the first result row.
    Protokollsatz& ergebnis(const std::string& label, const std::string& wert);
    // Label from the first column, padded to the value column.
    Protokollsatz& zeile(const std::string& label, const std::string& wert);
    // n × "-".
    Protokollsatz& strich(int n);
    Protokollsatz& text(const std::string& zeile);

    const std::vector<std::string>& zeilen() const { return m_zeilen; }

    // The text padded with blanks to `breite` characters; a longer text stays whole.
    static std::string auffuellen(const std::string& text, int breite);
    // Characters (code points) of a UTF-8 text.
    static int zeichen(const std::string& text);

private:
    int m_spalte;
    bool m_ersteEingabe = true;
    bool m_ersteErgebnis = true;
    std::vector<std::string> m_zeilen;
};

}  // namespace pelagrix

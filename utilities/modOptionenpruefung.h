#pragma once
// What the option dialog frmOptionen decides without Qt: whether its entries may be saved (and if
// not, which entry is at fault and which catalogue message the dialog shows), the settings it
// writes in their order, the list entries it selects and the arrow-key moves in its two tables.
// Texts are UTF-8.
//
// The dialog validates one thing only: with "Dateiname (z.B. PR_xxxxx.txt)" chosen, the protocol
// file name must not be empty. Every other text is stored as typed; a tool that cannot convert it
// fails later in its own command.

#include <array>
#include <string>
#include <vector>

namespace pelagrix {

inline constexpr int TABELLENKURSE = 36;  // one entry per 10° of course

// The dialog's entries as its controls hold them.
struct Optionseintraege {
    std::array<std::string, TABELLENKURSE> ablenkung;  // txtAbl(i), course 10·i degrees
    std::array<std::string, TABELLENKURSE> steuer;     // txtSteuer(i)
    bool ablenkungstabelleVerwenden = true;  // chkOpt(0)
    bool missweisungVerwenden = true;        // chkOpt(1)
    std::string mwWert;                      // txtMw_Opt
    std::string ahWert;                      // txtAH_Opt
    std::string ibWert;                      // txtIb_Opt
    std::string zeitzone;                    // txtZZ_Opt
    bool binnen = false;                     // chkBinnen
    std::string protokolldatei;              // txtProtokolldatei
    bool standardVerwenden = true;           // optProtokoll(0) "Jeden Tag ein neues Protokoll"
    bool dateiVerwenden = false;             // optProtokoll(1) "Dateiname (z.B. PR_xxxxx.txt)"
    std::string protokollschriftgrad;        // txtProtokollschriftgrad
    std::string wegpunktdatei;               // txtWegpunktdatei
    int wegpunkt = -1;                       // cboWegpunkt's list index, -1 without a selection
    std::string bezugsortdatei;              // txtBezugsortdatei
    int bezugsort = -1;                      // cboBezugsort's list index
};

enum class Optionsfeld {
    Keins,
    Protokolldatei,  // txtProtokolldatei on the tab "Dateien"
};

struct Optionspruefung {
    Optionsfeld feld = Optionsfeld::Keins;  // the entry at fault
    int meldung = 0;                        // catalogue message to show, 0 for none
    bool gueltig() const { return meldung == 0; }
};

// The check of "Ok" and "Übernehmen". When the result is not valid the dialog shows the message
// and does nothing else: nothing is saved, the dialog stays open, tab and focus stay where they are.
Optionspruefung Optionen_pruefen(const Optionseintraege& e);

// One value of the settings store.
struct Einstellungswert {
    std::string abschnitt;
    std::string schluessel;
    std::string wert;
    bool operator==(const Einstellungswert&) const = default;
};

// The key of table entry i, the caption of its course label: 10·i degrees as "000°".
std::string Tabellenkurs(int i);

// Every setting the dialog writes, in its order: the 36 deviation entries, the 36 steering
// entries, then "Allgemein" and "Dateien". Texts as typed, check boxes "0"/"1", the two protocol
// choices "True"/"False", list indices as whole numbers ("-1" without a selection).
std::vector<Einstellungswert> Optionen_Schreibfolge(const Optionseintraege& e);

// The list entry to select for a stored index text among `anzahl` entries: the index when the
// text is a whole number from 0 to anzahl − 1, otherwise −1 (no selection, ignored silently).
int Listenauswahl(const std::string& text, int anzahl);

// The arrow keys in the deviation and steering tables: down to i + 1, up to i − 1, right to
// i + 9 (next column), left to i − 9. Returns the box to focus, or −1 when that box does not
// exist and the key is ignored.
enum class Pfeiltaste { Hoch, Runter, Links, Rechts };
int Tabellennachbar(int index, Pfeiltaste taste);

// Keystroke limits of the variation box txtMw_Opt: two integer places, no decimals, negative.
inline constexpr short MW_GANZSTELLEN = 2;
inline constexpr short MW_DEZIMALEN = 0;
inline constexpr bool MW_NEGATIV = true;

// Number of the catalogue message "Bitte geben Sie einen gültigen Protokollnamen …".
inline constexpr int MELDUNG_PROTOKOLLNAME = 13;

}  // namespace pelagrix

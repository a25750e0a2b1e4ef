#pragma once
// The help pages compiled into the program: the topic table (number -> page and title), the
// keyword index and the full-text search. No widgets here; the viewer (Hilfe.h) builds on it.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelagrix::hilfe {

// Topic numbers. The numbered messages use their own number (1-17, 100).
inline constexpr int Startseite = 0;
inline constexpr int FeuerInDerKimm = 508;   // frmFidK
inline constexpr int Hoehenwinkel = 509;     // frmHoehenwinkel
inline constexpr int Hauptfenster = 701;     // frmMain
inline constexpr int Texteditor = 703;       // Editor
inline constexpr int Info = 704;             // frmInfo
inline constexpr int Protokoll = 705;        // protocol file and settings
inline constexpr int Rechenfenster = 706;    // how every calculator window is operated

struct Thema {
    int nummer = -1;
    QString datei;   // page file name inside the resources, "hoehenwinkel.html"
    QString titel;   // the page's <title>
    QString gruppe;  // chapter in the contents tree ("" for the start page)
};

// Every topic in the order of the contents.
QList<Thema> Themen();
std::optional<Thema> Thema_zu(int nummer);

// "qrc:/hilfe/hoehenwinkel.html"; empty for an unknown number.
QString Seitenadresse(int nummer);
// The page's HTML as UTF-8 text; empty when the file is missing.
QString Seite_lesen(const QString& datei);

// Parts of a page.
QString Seitentitel(const QString& html);
QStringList Schlagworte(const QString& html);   // <meta name="keywords" content="a, b">
QString Fliesstext(const QString& html);        // the body as plain text

// A text folded for comparison: lower case, umlauts and "ß" written out ("ä" -> "ae"), so that
// "Höhe", "HOEHE" and "hoehe" are the same word.
QString Suchform(const QString& text);

struct Indexeintrag {
    QString schlagwort;
    QList<int> themen;  // topics that carry the keyword, in contents order
};
// All keywords of all pages, sorted alphabetically the German way ("Ä" with "A").
QList<Indexeintrag> Schlagwortindex();
// Entries whose keyword contains `filter` (folded); an empty filter keeps all.
QList<Indexeintrag> Index_filtern(const QList<Indexeintrag>& index, const QString& filter);

// Topics whose body text contains every word of `anfrage` (folded); the topic with the most
// hits first, ties in contents order. An empty query finds nothing.
QList<int> Volltextsuche(const QString& anfrage);

}  // namespace pelagrix::hilfe

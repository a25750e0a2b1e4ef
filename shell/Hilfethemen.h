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
// The tool windows: the hundreds name the field (3 celestial, 4 almanac, 5 terrestrial, 6 utilities).
inline constexpr int Ephemeriden = 301;      // frmEphemeriden
inline constexpr int Sextanten = 302;        // frmSextanten
inline constexpr int Index = 303;            // frmIndex
inline constexpr int HoeheAzimut = 304;      // frmHr_und_AZ
inline constexpr int Mittagsbreite = 305;    // frmMittagsbreite
inline constexpr int Versegelung = 308;      // frmVersegelung
inline constexpr int BVGrafik = 309;         // frmBVGrafik
inline constexpr int Genauigkeit = 310;      // how far the almanac and a fix can be trusted (no window)
inline constexpr int Ort = 311;              // frmOrt_2H
inline constexpr int Sonnenaufgang = 401;    // frmSonnenaufgang
inline constexpr int Mondphasen = 402;       // frmMondphasen
inline constexpr int AlterGezeit = 403;      // frmAlterGezeit
inline constexpr int Sternkarte = 405;       // frmSternkarte
inline constexpr int Sternauswahl = 406;     // frmSternauswahl
inline constexpr int Kursbeschickung = 501;  // frmKursbeschickung
inline constexpr int Peilung = 502;          // frmPeilung
inline constexpr int Strom = 503;            // frmStrom
inline constexpr int StromGrafik = 504;      // frmStromGrafik
inline constexpr int Grosskreis = 505;       // frmGrosskreis
inline constexpr int Besteck = 506;          // frmBesteck
inline constexpr int Distanz = 507;          // frmDistanz
inline constexpr int FeuerInDerKimm = 508;   // frmFidK
inline constexpr int Hoehenwinkel = 509;     // frmHoehenwinkel
inline constexpr int Grenzkurs = 510;        // frmGrenzkurs
inline constexpr int Relingslog = 511;       // frmRelingslog
inline constexpr int Distanz2 = 512;         // frmDistanz2
inline constexpr int Zeit = 601;             // frmZeit
inline constexpr int Skarvel = 602;          // frmSkarvelRechner
inline constexpr int Optionen = 702;         // frmOptionen
inline constexpr int Hauptfenster = 701;     // frmMain
inline constexpr int Texteditor = 703;       // Editor
inline constexpr int BildSpeichern = 708;    // saving and printing a drawing (no window of its own)
inline constexpr int Info = 704;             // frmInfo
inline constexpr int Protokoll = 705;        // protocol file and settings
inline constexpr int Rechenfenster = 706;    // how every calculator window is operated
inline constexpr int Plotter = 707;          // routes and waypoints as GPX (no window)
inline constexpr int Uebung = 709;           // frmUebung: practice tasks and the class sheet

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

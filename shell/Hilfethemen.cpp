/*
 * Holds the help topic table and derives everything else from the compiled-in HTML pages on
 * demand. Titles come from <title>, index keywords from <meta name="keywords">, and search text
 * from the body with its tags stripped. Nothing is cached: each call to Themen, Thema_zu,
 * Schlagwortindex or Volltextsuche reads the pages it needs again through Seite_lesen, which first
 * makes sure the resource is registered. Two normalisations serve different ends. Sortierform
 * orders the index with umlauts as plain vowels, while Suchform spells them as ae, oe and ue, so a
 * filter typed either way matches.
 */
#include "shell/Hilfethemen.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

// The pages are compiled into the static shell library; the linker only keeps them when someone
// asks for them by name, and the macro must stand outside any namespace.
static void Hilferessourcen_anmelden() { Q_INIT_RESOURCE(hilfe); }

namespace pelagrix::hilfe {

namespace {

// A function-local static makes the registration run once per process, and C++ guarantees that
// initialisation is thread-safe; every page read passes through here first.
void Ressourcen_sicherstellen()
{
    static const bool angemeldet = (Hilferessourcen_anmelden(), true);
    Q_UNUSED(angemeldet);
}

// One table row: the topic number, the file under :/hilfe/, and the contents group, which is empty
// for top level.
struct Eintrag {
    int nummer;
    const char* datei;
    const char* gruppe;
};

const QString Programm = QStringLiteral("Programm");

// Contents order. Titles come from the pages themselves, so that a page and its entry in the
// contents can never disagree.
constexpr Eintrag Tabelle[] = {
    {Startseite, "index.html", ""},
    {Hauptfenster, "hauptfenster.html", "Programm"},
    {Rechenfenster, "rechenfenster.html", "Programm"},
    {Texteditor, "texteditor.html", "Programm"},
    {Protokoll, "protokoll.html", "Programm"},
    {BildSpeichern, "bild_speichern.html", "Programm"},
    {Info, "info.html", "Programm"},
    {Optionen, "optionen.html", "Programm"},
    {Plotter, "gpx.html", "Programm"},
    {Uebung, "uebungsaufgaben.html", "Programm"},
    {FeuerInDerKimm, "feuer_in_der_kimm.html", "Terrestrische Navigation"},
    {Hoehenwinkel, "hoehenwinkel.html", "Terrestrische Navigation"},
    {Distanz, "distanz.html", "Terrestrische Navigation"},
    {Distanz2, "distanz_binnen.html", "Terrestrische Navigation"},
    {Grosskreis, "grosskreis.html", "Terrestrische Navigation"},
    {Besteck, "besteck.html", "Terrestrische Navigation"},
    {Kursbeschickung, "kursbeschickung.html", "Terrestrische Navigation"},
    {Peilung, "peilung.html", "Terrestrische Navigation"},
    {Strom, "strom.html", "Terrestrische Navigation"},
    {StromGrafik, "stromdreieck.html", "Terrestrische Navigation"},
    {Grenzkurs, "grenzkurs.html", "Terrestrische Navigation"},
    {Relingslog, "relingslog.html", "Terrestrische Navigation"},
    {Ephemeriden, "ephemeriden.html", "Astronavigation"},
    {Sextanten, "sextantenbeschickung.html", "Astronavigation"},
    {Index, "indexberichtigung.html", "Astronavigation"},
    {HoeheAzimut, "hoehe_azimut.html", "Astronavigation"},
    {Mittagsbreite, "mittagsbreite.html", "Astronavigation"},
    {Ort, "ort_aus_hoehen.html", "Astronavigation"},
    {Versegelung, "versegelung.html", "Astronavigation"},
    {BVGrafik, "bv_grafik.html", "Astronavigation"},
    {Genauigkeit, "genauigkeit.html", "Astronavigation"},
    {Sonnenaufgang, "auf_untergaenge.html", "Astronavigation"},
    {Mondphasen, "mondphasen.html", "Astronavigation"},
    {Sternkarte, "sternkarte.html", "Astronavigation"},
    {Sternauswahl, "sternauswahl.html", "Astronavigation"},
    {AlterGezeit, "alter_der_gezeit.html", "Sonstiges"},
    {Zeit, "zeitumrechnungen.html", "Sonstiges"},
    {Skarvel, "skarvelrechner.html", "Sonstiges"},
    {1, "meldung_1.html", "Meldungen"},
    {2, "meldung_2.html", "Meldungen"},
    {3, "meldung_3.html", "Meldungen"},
    {4, "meldung_4.html", "Meldungen"},
    {5, "meldung_5.html", "Meldungen"},
    {6, "meldung_6.html", "Meldungen"},
    {7, "meldung_7.html", "Meldungen"},
    {8, "meldung_8.html", "Meldungen"},
    {9, "meldung_9.html", "Meldungen"},
    {10, "meldung_10.html", "Meldungen"},
    {11, "meldung_11.html", "Meldungen"},
    {12, "meldung_12.html", "Meldungen"},
    {13, "meldung_13.html", "Meldungen"},
    {14, "meldung_14.html", "Meldungen"},
    {15, "meldung_15.html", "Meldungen"},
    {16, "meldung_16.html", "Meldungen"},
    {17, "meldung_17.html", "Meldungen"},
    {100, "meldung_100.html", "Meldungen"},
};

// Decodes numeric references and the named ones listed below, and copies any other name unchanged.
// Text between matches is copied as it is, e.g. "5&deg; &foo;" becomes "5° &foo;".
QString Entitaeten_aufloesen(const QString& text)
{
    static const QRegularExpression entitaet(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    QString aus;
    aus.reserve(text.size());
    qsizetype pos = 0;
    for (auto it = entitaet.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Copies the text between the previous match and this one.
        aus += QStringView(text).mid(pos, m.capturedStart() - pos);
        const QString name = m.captured(1);
        QString ersatz;
        if (name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            ersatz = QString(QChar(char16_t(name.mid(2).toUInt(nullptr, 16))));
        else if (name.startsWith(QLatin1Char('#')))
            ersatz = QString(QChar(char16_t(name.mid(1).toUInt())));
        else if (name == QLatin1String("amp")) ersatz = QStringLiteral("&");
        else if (name == QLatin1String("lt")) ersatz = QStringLiteral("<");
        else if (name == QLatin1String("gt")) ersatz = QStringLiteral(">");
        else if (name == QLatin1String("quot")) ersatz = QStringLiteral("\"");
        else if (name == QLatin1String("apos")) ersatz = QStringLiteral("'");
        else if (name == QLatin1String("nbsp")) ersatz = QStringLiteral(" ");
        else if (name == QLatin1String("deg")) ersatz = QStringLiteral("°");
        else ersatz = m.captured(0);
        aus += ersatz;
        pos = m.capturedEnd();
    }
    aus += QStringView(text).mid(pos);
    return aus;
}

// Sort key of the index: case and umlaut dots ignored ("Ä" sorts with "A"), "ß" as "ss".
QString Sortierform(const QString& text)
{
    // Composed form first, so that an "a" followed by a combining diaeresis becomes one character
    // before the replacements; e.g. "Übung" gives "ubung".
    QString s = text.normalized(QString::NormalizationForm_C).toLower();
    s.replace(QChar(0xE4), QLatin1Char('a'));
    s.replace(QChar(0xF6), QLatin1Char('o'));
    s.replace(QChar(0xFC), QLatin1Char('u'));
    s.replace(QChar(0xDF), QLatin1String("ss"));
    return s;
}

}  // namespace

// Titles are read from the pages, so every call opens every page in the table; a page that cannot
// be read gives an empty title.
QList<Thema> Themen()
{
    QList<Thema> liste;
    for (const auto& e : Tabelle) {
        const QString datei = QString::fromLatin1(e.datei);
        liste.append({e.nummer, datei, Seitentitel(Seite_lesen(datei)), QString::fromUtf8(e.gruppe)});
    }
    return liste;
}

// Linear search; the first row with that number wins.
std::optional<Thema> Thema_zu(int nummer)
{
    for (const auto& e : Tabelle)
        if (e.nummer == nummer) {
            const QString datei = QString::fromLatin1(e.datei);
            return Thema{e.nummer, datei, Seitentitel(Seite_lesen(datei)), QString::fromUtf8(e.gruppe)};
        }
    return std::nullopt;
}

QString Seitenadresse(int nummer)
{
    for (const auto& e : Tabelle)
        if (e.nummer == nummer) return QStringLiteral("qrc:/hilfe/") + QString::fromLatin1(e.datei);
    return {};
}

QString Seite_lesen(const QString& datei)
{
    Ressourcen_sicherstellen();
    QFile f(QStringLiteral(":/hilfe/") + datei);
    // An empty name is refused. A page that cannot be opened gives an empty string; any other page
    // is decoded as UTF-8.
    if (datei.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QString Seitentitel(const QString& html)
{
    // The lazy .*? stops at the first </title>, and simplified() folds line breaks inside the
    // title into single spaces.
    static const QRegularExpression titel(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const auto m = titel.match(html);
    return m.hasMatch() ? Entitaeten_aufloesen(m.captured(1)).simplified() : QString();
}

QStringList Schlagworte(const QString& html)
{
    // Finds each keywords meta tag, whatever the attribute order, and then its content attribute;
    // only double-quoted values are recognised.
    static const QRegularExpression meta(QStringLiteral("<meta\\s+[^>]*name\\s*=\\s*\"keywords\"[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression inhalt(QStringLiteral("content\\s*=\\s*\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList worte;
    for (auto it = meta.globalMatch(html); it.hasNext();) {
        const auto c = inhalt.match(it.next().captured(0));
        if (!c.hasMatch()) continue;
        for (const QString& teil : Entitaeten_aufloesen(c.captured(1)).split(QLatin1Char(',')))
            if (const QString w = teil.simplified(); !w.isEmpty() && !worte.contains(w)) worte << w;
    }
    return worte;
}

QString Fliesstext(const QString& html)
{
    static const QRegularExpression koerper(QStringLiteral("<body[^>]*>(.*)</body>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression unsichtbar(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression kommentar(QStringLiteral("<!--.*?-->"),
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression marke(QStringLiteral("<[^>]*>"));
    const auto m = koerper.match(html);
    // Without a body element, the whole page is used.
    QString text = m.hasMatch() ? m.captured(1) : html;
    // Comments and script or style blocks are removed before tags are replaced, so their contents
    // never reach the search text.
    text.remove(kommentar);
    text.remove(unsichtbar);
    // Tags separate words ("<td>Augeshöhe</td><td>m</td>" must not read "Augeshöhem").
    text.replace(marke, QStringLiteral(" "));
    return Entitaeten_aufloesen(text).simplified();
}

QString Suchform(const QString& text)
{
    // E.g. "Größe" becomes "groesse", the same as typing "groesse" directly.
    QString s = text.normalized(QString::NormalizationForm_C).toLower();
    s.replace(QChar(0xE4), QLatin1String("ae"));
    s.replace(QChar(0xF6), QLatin1String("oe"));
    s.replace(QChar(0xFC), QLatin1String("ue"));
    s.replace(QChar(0xDF), QLatin1String("ss"));
    s.replace(QChar(0x1E9E), QLatin1String("ss"));  // capital sharp s, lower-cased by nobody
    return s;
}

// Merges keywords across pages case-insensitively. The first spelling met in table order is kept,
// and each page is listed once, in table order. The result is sorted by Sortierform, e.g.
// "Ähnlich" sorts among the A's.
QList<Indexeintrag> Schlagwortindex()
{
    QList<Indexeintrag> index;
    for (const auto& e : Tabelle) {
        for (const QString& wort : Schlagworte(Seite_lesen(QString::fromLatin1(e.datei)))) {
            auto it = std::find_if(index.begin(), index.end(), [&](const Indexeintrag& i) {
                return i.schlagwort.compare(wort, Qt::CaseInsensitive) == 0;
            });
            if (it == index.end())
                index.append({wort, {e.nummer}});
            else if (!it->themen.contains(e.nummer))
                it->themen.append(e.nummer);
        }
    }
    std::stable_sort(index.begin(), index.end(), [](const Indexeintrag& a, const Indexeintrag& b) {
        const QString ka = Sortierform(a.schlagwort), kb = Sortierform(b.schlagwort);
        // The tie-break fixes the order of keys that compare equal, e.g. "Aste" comes before
        // "Äste".
        return ka != kb ? ka < kb : a.schlagwort < b.schlagwort;
    });
    return index;
}

QList<Indexeintrag> Index_filtern(const QList<Indexeintrag>& index, const QString& filter)
{
    // The filter matches anywhere in the keyword, e.g. "strom" finds "Gezeitenstrom"; a blank
    // filter returns the full index.
    const QString f = Suchform(filter.simplified());
    if (f.isEmpty()) return index;
    QList<Indexeintrag> treffer;
    for (const auto& e : index)
        if (Suchform(e.schlagwort).contains(f)) treffer << e;
    return treffer;
}

QList<int> Volltextsuche(const QString& anfrage)
{
    // The query is split on whitespace after Suchform; a page counts only if it contains every
    // word as a substring.
    const QStringList worte = Suchform(anfrage).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (worte.isEmpty()) return {};
    struct Treffer {
        int nummer;
        qsizetype anzahl;
        int reihenfolge;
    };
    QList<Treffer> treffer;
    int reihenfolge = 0;
    for (const auto& e : Tabelle) {
        ++reihenfolge;
        const QString text = Suchform(Fliesstext(Seite_lesen(QString::fromLatin1(e.datei))));
        qsizetype summe = 0;
        bool alle = true;
        for (const QString& w : worte) {
            // Substring counting, so "kurs" also counts inside "grenzkurs".
            const qsizetype n = text.count(w);
            if (n == 0) {
                alle = false;
                break;
            }
            summe += n;
        }
        if (alle) treffer.append({e.nummer, summe, reihenfolge});
    }
    // Most total hits come first, with ties kept in table order; e.g. pages with 5, 2 and 5 hits
    // come out as the first, the third, then the second.
    std::stable_sort(treffer.begin(), treffer.end(), [](const Treffer& a, const Treffer& b) {
        return a.anzahl != b.anzahl ? a.anzahl > b.anzahl : a.reihenfolge < b.reihenfolge;
    });
    QList<int> nummern;
    for (const auto& t : treffer) nummern << t.nummer;
    return nummern;
}

}  // namespace pelagrix::hilfe

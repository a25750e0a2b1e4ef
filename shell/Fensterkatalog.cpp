/*
 * Holds the fixed table of tool windows, with each window's menu group, texts, pictogram,
 * separator flag and factory; it is built once and shared by all lookups. Katalogeintrag_zu finds
 * a row by its window name. Menueziel gives the name that a menu click should open, which for the
 * distance entry depends on the current options. Fenster_erzeugen builds a window from its row and
 * hands it the row's kind data. Rows in Menuegruppe Keins have no menu text and are reached only
 * by name.
 */
#include "shell/Fensterkatalog.h"

#include "core/Werkzeugfenster.h"
#include "core/modDatenmodul.h"
#include "shell/Hilfethemen.h"
#include "almanac/frmAlterGezeit.h"
#include "almanac/frmMondphasen.h"
#include "almanac/frmSonnenaufgang.h"
#include "almanac/frmSternauswahl.h"
#include "almanac/frmSternkarte.h"
#include "celestial/frmEphemeriden.h"
#include "celestial/frmHr_und_AZ.h"
#include "celestial/frmIndex.h"
#include "celestial/frmMittagsbreite.h"
#include "celestial/frmBVGrafik.h"
#include "celestial/frmOrt_2H.h"
#include "celestial/frmSextanten.h"
#include "terrestrial/frmBesteck.h"
#include "terrestrial/frmDistanz.h"
#include "terrestrial/frmDistanz2.h"
#include "terrestrial/frmFidK.h"
#include "terrestrial/frmGrosskreis.h"
#include "terrestrial/frmHoehenwinkel.h"
#include "terrestrial/frmGrenzkurs.h"
#include "terrestrial/frmKursbeschickung.h"
#include "terrestrial/frmPeilung.h"
#include "terrestrial/frmRelingslog.h"
#include "terrestrial/frmStrom.h"
#include "terrestrial/frmStromGrafik.h"
#include "utilities/frmSkarvelRechner.h"
#include "utilities/frmZeit.h"

namespace pelagrix {

namespace {

// One instantiation per window class gives each row a factory that builds its window with the main
// window's services.
template <class T>
Werkzeugfenster* neu(Hauptfensterdienste& d)
{
    return new T(d);
}

// The menu entry "&Distanz, Fahrt und Zeit" opens the inland window when "Binnen" is set; decided
// at the click, since the options may change it meanwhile.
QString Distanzfenster()
{
    // Empty or "0" picks frmDistanz; any other value, such as "1", picks frmDistanz2, and spaces
    // around the value are ignored.
    const QString binnen = Einstellungen().Binnen.trimmed();
    return binnen.isEmpty() || binnen == QLatin1String("0") ? QStringLiteral("frmDistanz")
                                                            : QStringLiteral("frmDistanz2");
}

QList<Katalogeintrag> Tabelle()
{
    using S = Symbolart;
    using M = Menuegruppe;
    namespace h = hilfe;
    // Named T to keep the rows short; false in a row means no separator.
    const bool T = true;  // separator before the entry
    // clang-format off
    return {
        // name, caption, status title, topic | menu, menu text, tool tip, pictogram, separator, factory
        {{"frmFidK", "Feuer in der Kimm", "Feuer in der Kimm", h::FeuerInDerKimm},
         M::Terrestrisch, "&Feuer in der Kimm", "Feuer in der Kimm", S::Feuer, false, neu<frmFidK>, {}},
        {{"frmHoehenwinkel", "Höhenwinkel", "Höhenwinkel", h::Hoehenwinkel},
         M::Terrestrisch, "&Höhenwinkel", "Höhenwinkel", S::Hoehenwinkel, false, neu<frmHoehenwinkel>, {}},
        {{"frmDistanz", "Distanz, Fahrt und Zeit", "Distanz, Fahrt und Zeit", h::Distanz},
         M::Terrestrisch, "&Distanz, Fahrt und Zeit", "Distanz, Fahrt und Zeit", S::Distanz, false, neu<frmDistanz>, Distanzfenster},
        {{"frmKursbeschickung", "Kursbeschickung", "Kursbeschickung", h::Kursbeschickung},
         M::Terrestrisch, "&Kursbeschickung", "Kursbeschickung", S::Kurs, T, neu<frmKursbeschickung>, {}},
        {{"frmPeilung", "Peilungsbeschickung", "Peilungsbeschickung", h::Peilung},
         M::Terrestrisch, "&Peilungsbeschickung", "Peilungsbeschickung", S::Peilung, false, neu<frmPeilung>, {}},
        {{"frmStrom", "Stromberechnungen", "Stromberechnungen", h::Strom},
         M::Terrestrisch, "&Stromberechnung", "Stromberechnung", S::Strom, T, neu<frmStrom>, {}},
        {{"frmGrosskreis", "Großkreisnavigation", "Großkreisnavigation", h::Grosskreis},
         M::Terrestrisch, "&Grosskreisnavigation", "Großkreisnavigation", S::Grosskreis, T, neu<frmGrosskreis>, {}},
        {{"frmBesteck", "Besteckrechnung", "Besteckrechnung", h::Besteck},
         M::Terrestrisch, "&Besteckrechnung", "Besteckrechnung", S::Besteck, false, neu<frmBesteck>, {}},

        {{"frmEphemeriden", "Ephemeridenberechnung", "Ephemeridenberechnungen", h::Ephemeriden},
         M::Astronavigation, "&Ephemeridenberechnung", "Ephemeriedenberechnung", S::Ephemeriden, false, neu<frmEphemeriden>, {}},
        {{"frmSextanten", "Sextantenbeschickung", "Sextantenbeschickung", h::Sextanten},
         M::Astronavigation, "&Sextantenbeschickung", "Sextantenbeschickung", S::Sextant, false, neu<frmSextanten>, {}},
        {{"frmHr_und_AZ", "Berechnete Höhe und Azimut", "Berechnete Höhe und Azimut", h::HoeheAzimut},
         M::Astronavigation, "&Berechnete Höhe und Azimut", "Berechnete Höhe und Azimut", S::HoeheAzimut, false, neu<frmHr_und_AZ>, {}},
        {{"frmIndex", "Indexberichtigung", "Indexberichtigung", h::Index},
         M::Astronavigation, "&Indexberichtigung", "Indexberichtigung", S::Index, false, neu<frmIndex>, {}},
        {{"frmMittagsbreite", "Mittagsbreite", "Mittagsbreite", h::Mittagsbreite},
         M::Astronavigation, "Mittagsbreite", "Mittagsbreite", S::Mittagsbreite, T, neu<frmMittagsbreite>, {}},
        {{"frmOrt_2H", "Ort aus 2 oder 3 Höhen", "Standlinie berechnen", h::Ort},
         M::Astronavigation, "&Ort aus 2 oder 3 Höhen", "Ort aus mehreren Höhen", S::Ort, false, neu<frmOrt_2H>, {}},
        {{"frmSonnenaufgang", "Auf- und Untergänge", "Auf- und Untergänge", h::Sonnenaufgang},
         M::Astronavigation, "&Auf- und Untergänge", "Auf- und Untergänge", S::AufUntergang, T, neu<frmSonnenaufgang>, {}},
        {{"frmSternkarte", "Sternkarte", "Sternkarte", h::Sternkarte},
         M::Astronavigation, "Stern&karte", "Sternkarte", S::Sternkarte, false, neu<frmSternkarte>, {}},
        {{"frmSternauswahl", "Sternauswahl", "Sternauswahl", h::Sternauswahl},
         M::Astronavigation, "S&ternauswahl", "Sternauswahl", S::Sternauswahl, false, neu<frmSternauswahl>, {}},
        {{"frmMondphasen", "Mondphasen", "Mondphasen", h::Mondphasen},
         M::Astronavigation, "&Mondphasen", "Mondphasen", S::Mond, false, neu<frmMondphasen>, {}},

        {{"frmSkarvelRechner", "SkarvelRechner", "SkarvelRechner", h::Skarvel},
         M::Sonstiges, "&SkarvelRechner", "SkarvelRechner", S::Skarvel, false, neu<frmSkarvelRechner>, {}},
        {{"frmZeit", "Zeitumrechnungen", "Zeitumrechnungen", h::Zeit},
         M::Sonstiges, "&Zeitumrechnungen", "Zeitumrechnungen", S::Zeit, false, neu<frmZeit>, {}},
        {{"frmRelingslog", "Relingslog", "Relingslog", h::Relingslog},
         M::Sonstiges, "&Relingslog", "Relingslog", S::Relingslog, T, neu<frmRelingslog>, {}},
        {{"frmGrenzkurs", "Grenzkursberechnung", "Grenzkursberechnung", h::Grenzkurs},
         M::Sonstiges, "&Grenzkursberechnung", "Grenzkursberechnung", S::Grenzkurs, T, neu<frmGrenzkurs>, {}},
        {{"frmAlterGezeit", "Alter der Gezeit", "Alter der Gezeit", h::AlterGezeit},
         M::Sonstiges, "Alter der Gezeit", "Alter der Gezeit", S::Gezeit, T, neu<frmAlterGezeit>, {}},

        // Opened by other windows or through another row's entry.
        {{"frmDistanz2", "Distanz, Fahrt und Zeit - für Binnenschiffer", "Distanz, Fahrt und Zeit für Binnenschiffer",
          h::Distanz2}, M::Keins, {}, {}, S::Distanz, false, neu<frmDistanz2>, {}},
        {{"frmStromGrafik", "Stromdreieck", {}, h::StromGrafik}, M::Keins, {}, {}, S::Strom, false, neu<frmStromGrafik>, {}},
        {{"frmVersegelung", "Versegelung", {}, h::Versegelung}, M::Keins, {}, {}, S::Ort, false, {}, {}},
        {{"frmBVGrafik", "Grafik zur berechneten Position", {}, h::BVGrafik}, M::Keins, {}, {}, S::Ort, false, neu<frmBVGrafik>, {}},
    };
    // clang-format on
}

}  // namespace

const QList<Katalogeintrag>& Fensterkatalog()
{
    // A function-local static, built on the first call; since the list never changes afterwards,
    // the references and row pointers handed out stay valid.
    static const QList<Katalogeintrag> katalog = Tabelle();
    return katalog;
}

const Katalogeintrag* Katalogeintrag_zu(const QString& fenstername)
{
    // A linear search in which the first row with exactly the same name wins; the comparison is
    // case-sensitive.
    for (const auto& e : Fensterkatalog())
        if (e.art.name == fenstername) return &e;
    // An unknown name gives null.
    return nullptr;
}

QString Menueziel(const Katalogeintrag& eintrag)
{
    // Only the distance row has a ziel; every other row opens its own name.
    return eintrag.ziel ? eintrag.ziel() : eintrag.art.name;
}

Werkzeugfenster* Fenster_erzeugen(const QString& fenstername, Hauptfensterdienste& dienste)
{
    const Katalogeintrag* e = Katalogeintrag_zu(fenstername);
    // Null for an unknown name and for a row without a factory, such as frmVersegelung.
    if (!e || !e->erzeugen) return nullptr;
    Werkzeugfenster* f = e->erzeugen(dienste);
    // Hands the new window its row's kind data: name, caption, status title and help topic.
    f->artSetzen(e->art);
    return f;
}

}  // namespace pelagrix

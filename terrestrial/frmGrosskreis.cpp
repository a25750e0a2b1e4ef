/*
 * Takes start and destination as latitude and longitude masks with hemisphere toggles, which the
 * two waypoint lists can fill, and passes them as Ortseingaben to Grosskreis_Berechnen. The result
 * fills five labels and the list of meridian crossings; edits to the masks, the hemispheres or the
 * waypoint choice empty that list. Messages are shown one by one, with focus moved to the mask
 * they name. A file-menu entry writes the route as GPX by computing again from the boxes, while
 * the report lines are built from the texts shown.
 */
#include "terrestrial/frmGrosskreis.h"

#include "core/Dateimenue.h"
#include "core/Gpx.h"
#include "core/Gpxdatei.h"
#include "core/modFehlerbehandlung.h"
#include "terrestrial/modGrosskreisroute.h"

#include <QAction>

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace pelagrix {

frmGrosskreis::frmGrosskreis(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmGrosskreis"), eltern)
{
    const QString ort[2] = {QStringLiteral("Startort"), QStringLiteral("Zielort")};
    for (int s = 0; s < 2; ++s) {
        // Start fields sit at indices 0 and 1, destination at 2 and 3: s = 0 gives i = 0, s = 1
        // gives i = 2, with latitude at i and longitude at i + 1.
        const int i = 2 * s;
        m_msk[i] = maske(QStringLiteral("Breite ") + ort[s], feld::Breite);
        m_vz[i] = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
        m_msk[i + 1] = maske(QStringLiteral("Länge ") + ort[s], feld::Laenge);
        m_vz[i + 1] = hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"));
        m_wegpunkt[s] = wegpunktliste(QStringLiteral("Wegpunkt"), m_msk[i], m_vz[i], m_msk[i + 1], m_vz[i + 1]);
        if (s == 0) trennlinie();
    }

    // Indices follow lblErgebnis: 2 to 4, the great-circle figures, are made first so they stand
    // above the separator line; 0 and 1, the rhumb line, come below it.
    m_ergebnis[2] = ergebnis(QStringLiteral("Distanz"), QStringLiteral("dG"));
    m_ergebnis[3] = ergebnis(QStringLiteral("Anfangskurs"), QStringLiteral("AK"));
    m_ergebnis[4] = ergebnis(QStringLiteral("Endkurs"), QStringLiteral("EK"));
    ergebnislinie();
    m_ergebnis[0] = ergebnis(QStringLiteral("Loxodrome Distanz"));
    m_ergebnis[1] = ergebnis(QStringLiteral("Loxodromer Kurs"));
    // Only the great-circle figures stand out; the rhumb line is there for comparison.
    for (int i = 0; i <= 1; ++i) {
        QFont f = lblErgebnis(i)->font();
        f.setBold(false);
        lblErgebnis(i)->setFont(f);
    }

    auto* rahmen = new QGroupBox(QStringLiteral(" Meridianschnittpunkte "));
    auto* spalte = new QVBoxLayout(rahmen);
    const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The head stands over the columns of the lines ("010°E    45°12,3'N").
    auto* kopf = new QLabel(QStringLiteral(" λ").leftJustified(13) + QStringLiteral("φ"), rahmen);
    // In the fixed-width font, padding " λ" to 13 characters places φ over the latitude column of
    // the lines.
    kopf->setFont(fest);
    // Moves the head right by half a space width plus 3 pixels.
    kopf->setIndent(QFontMetrics(fest).horizontalAdvance(QLatin1Char(' ')) / 2 + 3);
    spalte->addWidget(kopf);
    m_liste = new QListWidget(rahmen);
    m_liste->setFont(fest);
    m_liste->setFocusPolicy(Qt::NoFocus);
    m_liste->setSelectionMode(QAbstractItemView::NoSelection);
    // Width is that of a sample line in the fixed font plus 40 pixels of margin.
    m_liste->setFixedWidth(QFontMetrics(fest).horizontalAdvance(QStringLiteral("010°E    45°12,3'N")) + 40);
    spalte->addWidget(m_liste, 1);
    seitenbereich(rahmen);

    // Every input change invalidates the crossings with the results.
    for (Maskenfeld* m : m_msk) connect(m, &QLineEdit::textChanged, m_liste, &QListWidget::clear);
    for (Hemisphaere* h : m_vz) connect(h, &Hemisphaere::umgeschaltet, m_liste, &QListWidget::clear);
    for (QComboBox* c : m_wegpunkt)
        connect(c, &QComboBox::currentIndexChanged, m_liste, [this](int i) {
            // An index of -1, as when the combo box is emptied, leaves the crossings standing.
            if (i >= 0) m_liste->clear();
        });

    QAction* route = Dateimenueeintrag(this, QStringLiteral("Route als GPX speichern..."), QStringLiteral("mnuRouteGpx"));
    connect(route, &QAction::triggered, this, &frmGrosskreis::mnuRouteGpx_Click);
}

void frmGrosskreis::laden()
{
    // Rereads the waypoints into both lists.
    for (QComboBox* c : m_wegpunkt) wegpunkteLesen(c);
}

Ortseingaben frmGrosskreis::eingaben() const
{
    Ortseingaben e;
    for (std::size_t i = 0; i < 4; ++i) {
        e.masken[i] = U8(m_msk[i]->anzeige());
        e.buchstaben[i] = U8(m_vz[i]->buchstabe());
    }
    return e;
}

QWidget* frmGrosskreis::steuerelement(const std::string& name) const
{
    // Maps a focus name carried by a message, such as "mskEingabe(2)", back to its mask; any other
    // name gives nullptr and no focus change.
    for (int i = 0; i < 4; ++i)
        if (name == "mskEingabe(" + std::to_string(i) + ")") return mskEingabe(i);
    return nullptr;
}

void frmGrosskreis::berechnen()
{
    // The completed texts returned are written back only where they differ from the display, and
    // before any result is set, so a list clear set off by the rewritten text cannot wipe the new
    // crossings.
    const GrosskreisAusgang r = Grosskreis_Berechnen(eingaben());
    // The boxes read show the completed text that was used.
    for (std::size_t i = 0; i < 4; ++i)
        if (U8(m_msk[i]->anzeige()) != r.eingaben.masken[i]) m_msk[i]->setzen(Text(r.eingaben.masken[i]));
    // When nothing was computed, the previous results stay as they were and only the messages
    // below appear.
    if (r.berechnet) {
        lblErgebnis(0)->setText(Text(r.loxodromeDistanz));
        lblErgebnis(1)->setText(Text(r.loxodromerKurs));
        lblErgebnis(2)->setText(Text(r.distanz));
        lblErgebnis(3)->setText(Text(r.anfangskurs));
        lblErgebnis(4)->setText(Text(r.endkurs));
        m_liste->clear();
        m_liste->addItems(Zeilen(r.schnittpunkte));
    }
    for (const Rechenmeldung& m : r.meldungen) {
        // With several messages, focus ends on the last one that names a mask.
        Fehlermeldung(m.nummer, Text(m.text), this);
        if (QWidget* w = steuerelement(m.fokus)) w->setFocus();
    }
}

QString frmGrosskreis::protokollTitel() const
{
    return Text(GROSSKREIS_TITEL);
}

QList<QLabel*> frmGrosskreis::protokollPruefung() const
{
    // The rhumb-line distance label is the one offered to the report check.
    return {lblErgebnis(0)};
}

QStringList frmGrosskreis::protokollZeilen() const
{
    GrosskreisAnzeige a;
    a.eingaben = eingaben();
    // The chosen waypoint names go into the report as the combo boxes show them, empty or not.
    a.wegpunktStart = U8(m_wegpunkt[0]->currentText());
    a.wegpunktZiel = U8(m_wegpunkt[1]->currentText());
    a.loxodromeDistanz = U8(lblErgebnis(0)->text());
    a.loxodromerKurs = U8(lblErgebnis(1)->text());
    a.distanz = U8(lblErgebnis(2)->text());
    a.anfangskurs = U8(lblErgebnis(3)->text());
    a.endkurs = U8(lblErgebnis(4)->text());
    Rechenmeldungen meldungen;
    // Messages raised while building the lines are discarded here.
    return Zeilen(Grosskreis_Protokollzeilen(a, meldungen));
}

// ---------------------------------------------------------------- the route as GPX

void frmGrosskreis::mnuRouteGpx_Click()
{
    Fehlerfalle(QStringLiteral(" mnuRouteGpx_Click"), [this] {
        // KEIN_WERT in the rhumb-line distance label means no result is shown; message 2 reports
        // it and no file is asked for.
        if (U8(lblErgebnis(0)->text()) == KEIN_WERT) {
            Fehlermeldung(2, {}, this);
            return;
        }
        const QString pfad = Gpx_speichern_fragen(this, QStringLiteral("Route als GPX speichern"),
                                                  QStringLiteral("Grosskreisroute.gpx"));
        // An empty path ends the action without writing anything.
        if (!pfad.isEmpty()) Route_speichern(pfad);
    }, this);
}

bool frmGrosskreis::Route_speichern(const QString& pfad)
{
    // The boxes hold what the result was computed from (every change resets it), so computing
    // again gives the crossings unrounded.
    const GrosskreisAusgang r = Grosskreis_Berechnen(eingaben());
    auto name = [](const QComboBox* liste, const char* sonst) {
        // An index below 0 or a blank text falls back to the default name given.
        const QString text = liste->currentIndex() >= 0 ? liste->currentText().trimmed() : QString();
        return text.isEmpty() ? std::string(sonst) : U8(text);
    };
    const std::vector<Routenpunkt> route = Grosskreisroute(r, name(m_wegpunkt[0], "Start"), name(m_wegpunkt[1], "Ziel"));
    // An empty route from the inputs gives message 2 and false.
    if (route.empty()) {
        Fehlermeldung(2, {}, this);
        return false;
    }
    QList<GpxPunkt> punkte;
    for (const Routenpunkt& p : route) punkte << GpxPunkt{Text(p.name), p.breite, p.laenge};
    // The title joins the first and last point names, e.g. "Großkreis Start - Ziel" when those
    // points carry these names.
    const QString titel = QStringLiteral("Großkreis ") + punkte.first().name + QStringLiteral(" - ") + punkte.last().name;
    return Gpx_speichern(this, pfad, Gpx_route(titel, punkte));
}

}  // namespace pelagrix

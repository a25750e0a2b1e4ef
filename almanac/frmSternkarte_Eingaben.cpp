// The input panel of the star chart: place, instant and zone, waypoint, the layers of the chart,
// the object read-out and the sky's light, with the buttons; and reading it for "Anzeige". The
// frame gives its keys and traps.

#include "almanac/frmSternkarte.h"
#include "almanac/Ortzeitfelder.h"


#include "almanac/modAufUntergang.h"
#include "almanac/modSternkarte.h"
#include "core/Eingabefelder.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/modFehlerbehandlung.h"
#include "core/Symbole.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace pelagrix {

// Builds the fixed-size side panel in one column: the place and time boxes, five layer switches,
// the six info labels, the sky-light label and the buttons. It then wires each control's signal to
// its reaction on the chart.
void frmSternkarte::panelAufbauen()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Frame1"));
    auto* spalte = new QVBoxLayout(m_panel);
    spalte->setContentsMargins(4, 2, 4, 2);
    spalte->setSpacing(4);

    auto* gitter = new QGridLayout;
    gitter->setHorizontalSpacing(6);
    gitter->setVerticalSpacing(3);
    // The shared reader in anzeigen works on m_ort, so the boxes are kept there as a whole and
    // also copied into the single members that the accessors return.
    const Ortzeitfelder f = m_ort = Ortzeitfelder_anlegen(gitter, m_panel, [this](QWidget* feld) { feldAnmelden(feld); });
    m_msk = f.msk;
    m_utc = f.utc;
    m_vzPhi = f.vzPhi;
    m_vzLambda = f.vzLambda;
    m_wegpunkt = f.wegpunkt;
    spalte->addLayout(gitter);

    // Each switch is registered with feldAnmelden like the place boxes, so it joins the form's own
    // handling of its fields.
    auto schalter = [&](const QString& name, const QString& text) {
        auto* c = new QCheckBox(text, m_panel);
        c->setObjectName(name);
        feldAnmelden(c);
        return c;
    };
    m_horizont = schalter(QStringLiteral("ChkHorizont"), QStringLiteral("Horizontgitter"));
    m_fadenK = schalter(QStringLiteral("chkFadenK"), QStringLiteral("Fadenkreuz"));
    m_sternB = schalter(QStringLiteral("chkSternB"), QStringLiteral("Sternbilder"));
    m_sternBN = schalter(QStringLiteral("chkSternB_N"), QStringLiteral("Namen der Sternbilder"));
    m_navi = schalter(QStringLiteral("chkNavi"), QStringLiteral("Navigationssterne"));
    auto* schalterspalte = new QVBoxLayout;
    schalterspalte->setSpacing(0);
    for (QCheckBox* c : {m_horizont, m_fadenK, m_sternB, m_sternBN, m_navi}) schalterspalte->addWidget(c);
    spalte->addLayout(schalterspalte);

    auto* info = new QGroupBox(QStringLiteral(" Info "), m_panel);
    info->setObjectName(QStringLiteral("Frame2"));
    auto* infoSpalte = new QVBoxLayout(info);
    infoSpalte->setContentsMargins(6, 2, 6, 4);
    infoSpalte->setSpacing(0);
    // Every info line gets a fixed height: one line of the form's font, or two bold lines for
    // lblInfo(0). Longer or empty texts therefore never change the panel's size hint taken below.
    const int zeilenhoehe = fontMetrics().lineSpacing();
    for (std::size_t i = 0; i < m_info.size(); ++i) {
        auto* l = new QLabel(m_panel);
        l->setObjectName(QStringLiteral("lblInfo%1").arg(i));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (i == 0) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            l->setFixedHeight(QFontMetrics(f).lineSpacing() * 2);
        } else {
            l->setFixedHeight(zeilenhoehe);
        }
        m_info[i] = l;
    }
    // lblInfo(5), the number in the nautical almanac, belongs under the name and magnitude.
    for (std::size_t i : {0u, 1u, 2u, 5u, 3u, 4u}) infoSpalte->addWidget(m_info[i]);
    spalte->addWidget(info);

    auto* licht = new QGroupBox(m_panel);
    licht->setObjectName(QStringLiteral("Frame3"));
    auto* lichtSpalte = new QVBoxLayout(licht);
    lichtSpalte->setContentsMargins(6, 3, 6, 3);
    m_label8 = new QLabel(licht);
    m_label8->setObjectName(QStringLiteral("Label8"));
    QFont fett = m_label8->font();
    fett.setBold(true);
    m_label8->setFont(fett);
    m_label8->setAlignment(Qt::AlignCenter);
    lichtSpalte->addWidget(m_label8);
    spalte->addWidget(licht);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(6);
    m_anzeige = new QPushButton(QStringLiteral("Anzeige"), m_panel);
    m_anzeige->setObjectName(QStringLiteral("Command1"));
    standardknopfSetzen(m_anzeige);
    m_schliessen = schliessenknopf(new QPushButton(QStringLiteral("Schließen"), m_panel));
    m_schliessen->setObjectName(QStringLiteral("cmdAbbrechen"));
    m_hilfe = hilfeknopf(m_panel);
    m_hilfe->setObjectName(QStringLiteral("cmdHilfe"));
    knoepfe->addWidget(m_anzeige);
    knoepfe->addWidget(m_schliessen);
    knoepfe->addStretch();
    knoepfe->addWidget(m_hilfe);
    spalte->addLayout(knoepfe);
    feldAnmelden(m_anzeige);
    feldAnmelden(m_schliessen);

    // The panel keeps one size; the labels' changing texts must not move the boxes.
    m_panel->setFixedSize(m_panel->sizeHint());

    connect(m_anzeige, &QPushButton::clicked, this, &frmSternkarte::Command1_Click);
    // Choosing a waypoint in the combo box fills the latitude box with its hemisphere (msk 2) and
    // the longitude box with its hemisphere (msk 3).
    wegpunkteBinden(m_wegpunkt, m_msk[2], m_vzPhi, m_msk[3], m_vzLambda);

    // Switching the grid on over a computed chart only appends its elements, without a full
    // redraw. Switching it off, or switching it on before any chart exists, goes through
    // neuZeichnen. While m_laden is set, nothing happens.
    connect(m_horizont, &QCheckBox::toggled, this, [this](bool an) {
        if (m_laden) return;
        if (an && m_karte) m_bild->anhaengen(Elemente_Horizontgitter());
        else neuZeichnen();
    });
    // The constellation figures have no append path; every change, on or off, redraws the whole
    // chart once loading is over.
    connect(m_sternB, &QCheckBox::toggled, this, [this] {
        if (!m_laden) neuZeichnen();
    });
    // The name layers share one handler, which receives the switch and the function that yields
    // its elements from the catalogue.
    connect(m_sternBN, &QCheckBox::toggled, this, [this] { ebeneUmgeschaltet(m_sternBN, &Elemente_Sternbildnamen); });
    connect(m_navi, &QCheckBox::toggled, this, [this] { ebeneUmgeschaltet(m_navi, &Elemente_Navigationsnamen); });
    // Switching on puts the arms back at their starting position; switching off only hides them
    // and keeps their last position.
    connect(m_fadenK, &QCheckBox::toggled, this, [this](bool an) {
        if (an) m_bild->fadenkreuzSetzen(Fadenkreuz_Anfang());
        m_bild->fadenkreuzZeigen(an);
    });
}

void frmSternkarte::Command1_Click()
{
    // A new display is the user's own sky: the rings of a sight plan leave it.
    m_eingekreist.clear();
    // anzeigen runs inside falle under this procedure name, so a failure during reading or
    // computing ends there.
    falle(QStringLiteral(" Command1_Click"), [this] { anzeigen(); });
}

void frmSternkarte::anzeigen()
{
    // On any input error the method returns at once: the last chart, its info lines and the sky
    // text stay as they were.
    const SternkartenLesung l = Ortzeitfelder_lesen(m_ort, true, this);
    if (l.Fehler != SternkartenFeld::Keins) return;
    // Message 7 is only a notice; the chart is still computed for that year.
    if (Almanach_Jahresmeldung_faellig(l.Eingabe.Jahr)) Fehlermeldung(7, {}, this);

    for (QLabel* i : m_info) i->clear();
    // m_karte is replaced only after the computation has returned. If Sternkarte_berechnen throws,
    // the previous chart remains the one shown.
    auto karte = std::make_unique<Sternkarte>(Sternkarte_berechnen(l.Eingabe));
    m_karte = std::move(karte);
    // The altitude of the catalogue entry STERNKARTE_ERSTER_KOERPER selects the text for the sky's
    // light.
    m_label8->setText(Text(Himmel_nach_Sonnenhoehe(m_karte->Katalog[STERNKARTE_ERSTER_KOERPER].Hoehe).Text));
    neuZeichnen();
}

}  // namespace pelagrix

/*
 * Draws the star chart and turns pointer actions on it into read-outs. Sternkartenbild paints a
 * list of circles, lines and texts given in chart coordinates into a square, and maps mouse
 * positions back to chart coordinates for its signals. It can also lay yellow crosshair arms over
 * the screen image. frmSternkarte rebuilds that list from the computed chart and the checked
 * layers, then appends rings and selection marks. It also routes read-outs and object names to the
 * status bar, which only the active window writes. Label boxes are cached per side length and
 * invalidated whenever the elements change.
 */
#include "almanac/frmSternkarte.h"

#include "almanac/modSternkartenwerte.h"
#include "core/modAlmanachvermerk.h"

#include "almanac/modAufUntergang.h"
#include "core/Eingabefelder.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/Hauptfensterdienste.h"
#include "core/modDaten.h"
#include "core/modDateien.h"
#include "core/modDatenmodul.h"
#include "core/modFehlerbehandlung.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace pelagrix {

namespace {

// Half the chart's extent in chart units: the square spans -KARTENRAND to +KARTENRAND on both
// axes.
constexpr double KARTENRAND = STERNKARTE_RAND;
// Chart side in pixels at which the texts have their nominal size; larger prints and exports
// scale them with the chart, so a page looks like the screen.
constexpr double BEZUGSSEITE = 440.0;

// Unpacks 0xRRGGBB. For example, 0x336699 gives (51, 102, 153).
QColor Farbe(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Returns "Name (letter genitive)" when both parts exist, otherwise whichever part is non-empty,
// and an empty string when neither is.
QString Objektname(const SternkartenEintrag& e)
{
    QString bezeichnung = Text(e.Buchstabe + " " + e.Genitiv).trimmed();
    const QString name = Text(e.Name);
    if (name.isEmpty()) return bezeichnung;
    if (bezeichnung.isEmpty()) return name;
    return name + QStringLiteral(" (") + bezeichnung + QLatin1Char(')');
}

}  // namespace

// ---------------------------------------------------------------------------------------------

Sternkartenbild::Sternkartenbild(QWidget* eltern) : Zeichenbild(eltern)
{
    setObjectName(QStringLiteral("PicStern"));
    // render fills its own background, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking delivers mouse moves without a button held, which the read-out needs.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // The read-out label sits on the chart. Mouse events pass through it, so moves over it still
    // reach the chart.
    m_label7 = new QLabel(Text(Mausanzeige_leer()), this);
    m_label7->setObjectName(QStringLiteral("Label7"));
    m_label7->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label7->move(3, 2);
    // Wide enough for the longest read-out, so the text never jumps or gets clipped.
    m_label7->setFixedSize(m_label7->fontMetrics().horizontalAdvance(QStringLiteral("Azimut 359,9°  ")),
                           m_label7->fontMetrics().lineSpacing() * 2 + 2);
}

// Setting -1 as the cached side forces a new label layout on the next render, because no real side
// equals -1.
void Sternkartenbild::setzen(std::vector<Kartenelement> elemente)
{
    m_elemente = std::move(elemente);
    m_felderSeite = -1;
    update();
}

void Sternkartenbild::anhaengen(const std::vector<Kartenelement>& elemente)
{
    m_elemente.insert(m_elemente.end(), elemente.begin(), elemente.end());
    m_felderSeite = -1;
    update();
}

// The arms are always stored but only repainted while the crosshair is shown.
void Sternkartenbild::fadenkreuzSetzen(const std::array<Kartenlinie, 3>& arme)
{
    m_arme = arme;
    if (m_fadenkreuz) update();
}

void Sternkartenbild::fadenkreuzZeigen(bool sichtbar)
{
    m_fadenkreuz = sichtbar;
    update();
}

// s is pixels per chart unit on the smaller side, and y is flipped. On a 440 px side, pixel (220,
// 220) maps to (0, 0) and pixel (0, 0) to (-KARTENRAND, +KARTENRAND).
QPointF Sternkartenbild::nachKarte(const QPointF& p) const
{
    const double s = std::min(width(), height()) / (2 * KARTENRAND);
    return {p.x() / s - KARTENRAND, KARTENRAND - p.y() / s};
}

// The inverse of nachKarte, using the same scale.
QPointF Sternkartenbild::nachPixel(double x, double y) const
{
    const double s = std::min(width(), height()) / (2 * KARTENRAND);
    return {(x + KARTENRAND) * s, (KARTENRAND - y) * s};
}

void Sternkartenbild::render(QPainter& p, const QRectF& ziel) const
{
    p.save();
    p.fillRect(ziel, palette().color(QPalette::Window));
    p.setClipRect(ziel);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // faktor scales text and strokes against the 440 px reference. An 880 px print gets faktor 2,
    // and strokes never fall below 1 px.
    const double seite = std::min(ziel.width(), ziel.height());
    const double s = seite / (2 * KARTENRAND);
    const double faktor = seite / BEZUGSSEITE;
    const double strich = std::max(1.0, faktor);
    auto punkt = [&](double x, double y) {
        return QPointF(ziel.left() + (x + KARTENRAND) * s, ziel.top() + (KARTENRAND - y) * s);
    };

    auto schrift = [&](const Kartenelement& e) {
        QFont f = font();
        // Font size is Punktgroesse × 1.6 × faktor, rounded, minimum 1. For example, 8 on a 440 px
        // chart gives 12.8, so 13 px.
        f.setPixelSize(std::max(1, int(std::lround(e.Punktgroesse * 1.6 * faktor))));
        f.setBold(e.Fett);
        return f;
    };
    // Names near an edge move inside rather than lose their end, and none covers another.
    if (m_felderSeite != seite) {
        m_felder = Sternkarte_Beschriftungen(m_elemente, seite, [&](const Kartenelement& e) {
            const QFontMetricsF fm(schrift(e));
            return Textmass{fm.horizontalAdvance(Text(e.Text)), fm.height()};
        });
        m_felderSeite = seite;
    }
    const auto& felder = m_felder;
    std::size_t n = 0;
    for (const Kartenelement& e : m_elemente) {
        QPen stift(Farbe(e.Farbe), strich);
        switch (e.Art) {
        case Elementart::Kreis: {
            p.setPen(stift);
            p.setBrush(e.Gefuellt ? QBrush(Farbe(e.Fuellfarbe)) : QBrush(Qt::NoBrush));
            // The faintest stars are a fraction of a pixel; they keep a visible dot.
            const double r = std::max(e.Radius * s, e.Gefuellt ? 0.6 * strich : 0.0);
            p.drawEllipse(punkt(e.X1, e.Y1), r, r);
            break;
        }
        case Elementart::Linie:
            p.setPen(stift);
            p.drawLine(punkt(e.X1, e.Y1), punkt(e.X2, e.Y2));
            break;
        case Elementart::Text: {
            p.setFont(schrift(e));
            p.setPen(Farbe(e.Farbe));
            const Beschriftungsfeld& f = felder[n++];
            // Box offsets are relative to the target's top left, so prints placed anywhere on a
            // page still line up.
            const QRectF r(ziel.left() + f.x, ziel.top() + f.y, f.breite, f.hoehe);
            const QString text = Text(e.Text);
            p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
            break;
        }
        }
    }
    // Restoring the painter clears the clip and hints, leaving it as the caller passed it.
    p.restore();
}

// The chart is drawn in a top-left square. The crosshair is painted only here, so render, used for
// prints, never carries it.
void Sternkartenbild::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int seite = std::min(width(), height());
    render(p, QRectF(0, 0, seite, seite));
    if (m_fadenkreuz) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Farbe(FARBE_GELB), 1));
        for (const Kartenlinie& l : m_arme) p.drawLine(nachPixel(l.X1, l.Y1), nachPixel(l.X2, l.Y2));
    }
}

void Sternkartenbild::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF k = nachKarte(e->position());
    emit mausBewegt(k.x(), k.y());
}

void Sternkartenbild::mousePressEvent(QMouseEvent* e)
{
    // Only the left button selects; other buttons are ignored.
    if (e->button() != Qt::LeftButton) return;
    const QPointF k = nachKarte(e->position());
    emit geklickt(k.x(), k.y());
}

void Sternkartenbild::leaveEvent(QEvent*)
{
    emit mausVerlassen();
}

// ---------------------------------------------------------------------------------------------

frmSternkarte::frmSternkarte(Hauptfensterdienste& dienste, QWidget* eltern)
    : Formfenster(dienste, QStringLiteral("frmSternkarte"), eltern)
{
    m_bild = new Sternkartenbild(this);
    // Supplies the chart's key values as text, or an empty string while no chart is computed.
    m_bild->werteSetzen([this] { return m_karte ? Text(Sternkarte_Kennwerte(m_karte->Eingabe)) : QString(); });
    panelAufbauen();

    connect(m_bild, &Sternkartenbild::mausBewegt, this, &frmSternkarte::mausBewegt);
    connect(m_bild, &Sternkartenbild::mausVerlassen, this, &frmSternkarte::mausVerlassen);
    connect(m_bild, &Sternkartenbild::geklickt, this, &frmSternkarte::geklickt);
    resize(sizeHint());
}

QSize frmSternkarte::sizeHint() const
{
    // The default size is the stored twips size converted to pixels.
    return QSize(int(std::lround(double(STERNKARTE_BREITE_TWIPS) / TWIPS_PRO_PIXEL)),
                 int(std::lround(double(STERNKARTE_HOEHE_TWIPS) / TWIPS_PRO_PIXEL)));
}

// m_laden stays true until the end, so layer toggles and resizes during loading do not redraw or
// reset the crosshair.
void frmSternkarte::laden()
{
    m_laden = true;
    m_msk[0]->setzen(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    m_msk[1]->setzen(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    m_utc->setText(Einstellungen().Zeitzone);
    wegpunkteLesen(m_wegpunkt);

    try {
        anzeigen();
    } catch (...) {
        // The window opens with an empty chart; "Anzeige" reports the failure when pressed.
    }
    // Resets the read-out to its empty text after any drawing that happened while loading.
    m_bild->Label7()->setText(Text(Mausanzeige_leer()));
    m_laden = false;
}

void frmSternkarte::standardPlatzierung(QMdiSubWindow* rahmen)
{
    rahmen->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    // The frame is what the user drags, so the limits go on it and leave with it.
    rahmen->setMinimumSize(STERNKARTE_MIN_BREITE, STERNKARTE_MIN_HOEHE);
    rahmen->setMaximumSize(STERNKARTE_MAX_BREITE, STERNKARTE_MAX_HOEHE);
    // The placement arguments are ignored, so every open starts at the top left at default size.
    rahmen->setGeometry(korrigiertePlatzierung({}, {}));
}

QRect frmSternkarte::korrigiertePlatzierung(const QRect&, const QRect&) const
{
    // The chart always opens at its own size in the top left corner; a stored placement is not used.
    return QRect(QPoint(0, 0), sizeHint());
}

// Selecting the date text lets typing replace it at once.
void frmSternkarte::fokusSetzen()
{
    m_msk[0]->setFocus(Qt::OtherFocusReason);
    m_msk[0]->selectAll();
}

void frmSternkarte::aktiviert()
{
    m_aktiv = true;
    // Recording the title as the last status means the title is not written again until something
    // else has been shown.
    m_letzterStatus = statustitel();
    Formfenster::aktiviert();
}

void frmSternkarte::deaktiviert()
{
    m_aktiv = false;
}

void frmSternkarte::statusSetzen(const QString& text)
{
    // Only the active chart writes the status bar, and a text equal to the last one is skipped.
    if (!m_aktiv || text == m_letzterStatus) return;
    m_letzterStatus = text;
    // The plain title gets the almanac note for its section; any other text goes out unchanged.
    dienste().Statustext_setzen(text == statustitel() ? Almanachvermerk(text, abschnitt()) : text);
}

// ---------------------------------------------------------------------------------------------

Kartenebenen frmSternkarte::ebenen() const
{
    Kartenebenen e;
    e.Horizontgitter = m_horizont->isChecked();
    e.Sternbilder = m_sternB->isChecked();
    e.Sternbildnamen = m_sternBN->isChecked();
    e.Navigationssterne = m_navi->isChecked();
    return e;
}

void frmSternkarte::neuZeichnen()
{
    // A full rebuild redraws the chart for the checked layers and then adds the stored rings.
    // Without a computed chart the view is emptied.
    if (m_karte) {
        m_bild->setzen(Sternkarte_zeichnen(m_karte->Katalog, ebenen()));
        if (!m_eingekreist.empty()) m_bild->anhaengen(pelagrix::Gestirne_einkreisen(m_karte->Katalog, m_eingekreist));
    } else {
        m_bild->setzen({});
    }
}

void frmSternkarte::Gestirne_einkreisen(const std::vector<int>& indizes)
{
    // The indices are stored so every later rebuild keeps the rings.
    m_eingekreist = indizes;
    neuZeichnen();
}

void frmSternkarte::ebeneUmgeschaltet(QCheckBox* schalter, std::vector<Kartenelement> (*ebene)(const Sternkatalog&))
{
    // Switching a layer on only appends that layer. Switching off needs a full rebuild because
    // appended elements cannot be taken out one by one.
    if (m_laden) return;
    if (schalter->isChecked() && m_karte) m_bild->anhaengen(ebene(m_karte->Katalog));
    else neuZeichnen();
}

void frmSternkarte::render(QPainter& maler, const QRectF& ziel) const
{
    m_bild->render(maler, ziel);
}

// ---------------------------------------------------------------------------------------------

void frmSternkarte::mausBewegt(double x, double y)
{
    try {
        // With no read-out for the position, only the title goes to the status.
        const std::optional<Mausanzeige> m = Maus_bewegt(x, y);
        if (!m) {
            statusSetzen(statustitel());
            return;
        }
        m_bild->Label7()->setText(Text(m->Text));
        // The arms follow the pointer only while the crosshair box is checked.
        if (m_fadenK->isChecked()) m_bild->fadenkreuzSetzen(m->Fadenkreuz);

        QString status = statustitel();
        if (m_karte) {
            // A body under the pointer puts its name in the status; otherwise the title stays.
            if (const auto a = Objekt_suchen(m_karte->Katalog, x, y))
                status = Objektname(m_karte->Katalog[std::size_t(a->Index)]);
        }
        statusSetzen(status);
    } catch (...) {
        // A read-out that cannot be formed is simply not shown.
    }
}

void frmSternkarte::mausVerlassen()
{
    statusSetzen(statustitel());
}

void frmSternkarte::geklickt(double x, double y)
{
    falle(QStringLiteral(" PicStern_MouseDown"), [&] {
        // Rebuilding first removes the mark of any earlier selection before the new one is
        // appended.
        neuZeichnen();
        if (!m_karte) return;
        const std::optional<Objektauswahl> a = Objekt_suchen(m_karte->Katalog, x, y);
        if (!a) return;
        m_bild->anhaengen(Auswahl_markieren(m_karte->Katalog, *a));
        const std::array<std::string, 6> t = Objekt_Info(m_karte->Katalog[std::size_t(a->Index)]);
        // Fills the six info labels with the clicked object's details.
        for (std::size_t i = 0; i < t.size(); ++i) m_info[i]->setText(Text(t[i]));
    });
}

// ---------------------------------------------------------------------------------------------

void frmSternkarte::resizeEvent(QResizeEvent* e)
{
    // The chart and panel are laid out for the new size before the base class handles the event.
    anordnen();
    Formfenster::resizeEvent(e);
}

void frmSternkarte::anordnen()
{
    const int w = width(), h = height();
    const QSize p = m_panel->size();
    // The panel keeps its room: a window taller than wide would otherwise push it out of sight.
    const int seite = std::max(0, std::min(w - p.width(), h));
    m_bild->setGeometry(0, 0, seite, seite);

    const int links = seite + p.width() >= w ? seite : seite + (w - seite - p.width()) / 2;
    // The panel is centred vertically, or placed at the top when the window is shorter than it.
    const int oben = h > p.height() ? (h - p.height()) / 2 : 0;
    m_panel->move(links, oben);

    // The arms were drawn for the old size; they start again from north.
    if (!m_laden && m_fadenK->isChecked()) m_bild->fadenkreuzSetzen(Fadenkreuz_Anfang());
}

}  // namespace pelagrix

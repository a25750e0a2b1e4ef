#include "almanac/frmSternkarte.h"

#include "almanac/modAufUntergang.h"
#include "core/Einheitklick.h"
#include "core/Dialogdienst.h"
#include "core/Eingabefelder.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/Hauptfensterdienste.h"
#include "core/Rechnerfenster.h"
#include "core/Symbole.h"
#include "core/modDaten.h"
#include "core/modDateien.h"
#include "core/modDatenmodul.h"
#include "core/modFehlerbehandlung.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelagrix {

namespace {

constexpr double KARTENRAND = STERNKARTE_RAND;
// Chart side in pixels at which the texts have their nominal size; larger prints and exports
// scale them with the chart, so a page looks like the screen.
constexpr double BEZUGSSEITE = 440.0;

QColor Farbe(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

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

Sternkartenbild::Sternkartenbild(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("PicStern"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    m_label7 = new QLabel(Text(Mausanzeige_leer()), this);
    m_label7->setObjectName(QStringLiteral("Label7"));
    m_label7->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label7->move(3, 2);
    // Wide enough for the longest read-out, so the text never jumps or gets clipped.
    m_label7->setFixedSize(m_label7->fontMetrics().horizontalAdvance(QStringLiteral("Azimut 359,9°  ")),
                           m_label7->fontMetrics().lineSpacing() * 2 + 2);
}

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

QPointF Sternkartenbild::nachKarte(const QPointF& p) const
{
    const double s = std::min(width(), height()) / (2 * KARTENRAND);
    return {p.x() / s - KARTENRAND, KARTENRAND - p.y() / s};
}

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

    const double seite = std::min(ziel.width(), ziel.height());
    const double s = seite / (2 * KARTENRAND);
    const double faktor = seite / BEZUGSSEITE;
    const double strich = std::max(1.0, faktor);
    auto punkt = [&](double x, double y) {
        return QPointF(ziel.left() + (x + KARTENRAND) * s, ziel.top() + (KARTENRAND - y) * s);
    };

    auto schrift = [&](const Kartenelement& e) {
        QFont f = font();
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
            const QRectF r(ziel.left() + f.x, ziel.top() + f.y, f.breite, f.hoehe);
            const QString text = Text(e.Text);
            p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
            break;
        }
        }
    }
    p.restore();
}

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
    panelAufbauen();

    connect(m_bild, &Sternkartenbild::mausBewegt, this, &frmSternkarte::mausBewegt);
    connect(m_bild, &Sternkartenbild::mausVerlassen, this, &frmSternkarte::mausVerlassen);
    connect(m_bild, &Sternkartenbild::geklickt, this, &frmSternkarte::geklickt);
    resize(sizeHint());
}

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
    auto zeile = [&](const QString& text, QWidget* feld, QWidget* zusatz = nullptr, QWidget* zusatz2 = nullptr,
                     QWidget* zusatz3 = nullptr) {
        const int z = gitter->rowCount();
        auto* l = new QLabel(text, m_panel);
        l->setBuddy(feld);
        gitter->addWidget(l, z, 0);
        auto* reihe = new QHBoxLayout;
        reihe->setSpacing(3);
        reihe->addWidget(feld);
        for (QWidget* w : {zusatz, zusatz2, zusatz3})
            if (w) reihe->addWidget(w);
        reihe->addStretch();
        gitter->addLayout(reihe, z, 1);
        feldAnmelden(feld);
    };
    auto maske = [&](int i, const QString& m) {
        auto* f = new Maskenfeld(m, m_panel);
        f->setObjectName(QStringLiteral("mskEingabe%1").arg(i));
        f->setFixedWidth(f->fontMetrics().horizontalAdvance(QString(m.size() + 1, '0')) + 8);
        m_msk[std::size_t(i)] = f;
        return f;
    };

    maske(0, feld::Datum);
    zeile(QStringLiteral("Datum"), m_msk[0]);

    maske(1, feld::Uhrzeit_s);
    m_utc = new Zahlenfeld(feld::Zeitversatz, m_panel);
    m_utc->setObjectName(QStringLiteral("txtUTC"));
    m_utc->setFixedWidth(m_utc->fontMetrics().horizontalAdvance(QStringLiteral("-12,5")) + 10);
    m_utc->setToolTip(QStringLiteral("Zeitzone: Unterschied der Uhrzeit zu UTC in Stunden"));
    auto* stunden = new QLabel(QStringLiteral("h"), m_panel);
    Einheit_verbinden(stunden, m_utc);
    zeile(QStringLiteral("Uhrzeit [UTC]"), m_msk[1], new QLabel(QStringLiteral("±"), m_panel), m_utc, stunden);
    feldAnmelden(m_utc);

    maske(2, feld::Breite);
    m_vzPhi = new Hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"), m_panel);
    m_vzPhi->setObjectName(QStringLiteral("txtVzPhi"));
    zeile(QStringLiteral("Breite φ"), m_msk[2], m_vzPhi);

    maske(3, feld::Laenge);
    m_vzLambda = new Hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"), m_panel);
    m_vzLambda->setObjectName(QStringLiteral("txtVzLambda"));
    zeile(QStringLiteral("Länge λ"), m_msk[3], m_vzLambda);

    m_wegpunkt = new QComboBox(m_panel);
    m_wegpunkt->setObjectName(QStringLiteral("cboWegpunkt"));
    m_wegpunkt->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_wegpunkt->setMinimumContentsLength(11);
    zeile(QStringLiteral("Wegpunkt"), m_wegpunkt);
    spalte->addLayout(gitter);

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
    wegpunkteBinden(m_wegpunkt, m_msk[2], m_vzPhi, m_msk[3], m_vzLambda);

    connect(m_horizont, &QCheckBox::toggled, this, [this](bool an) {
        if (m_laden) return;
        if (an && m_karte) m_bild->anhaengen(Elemente_Horizontgitter());
        else neuZeichnen();
    });
    connect(m_sternB, &QCheckBox::toggled, this, [this] {
        if (!m_laden) neuZeichnen();
    });
    connect(m_sternBN, &QCheckBox::toggled, this, [this] { ebeneUmgeschaltet(m_sternBN, &Elemente_Sternbildnamen); });
    connect(m_navi, &QCheckBox::toggled, this, [this] { ebeneUmgeschaltet(m_navi, &Elemente_Navigationsnamen); });
    connect(m_fadenK, &QCheckBox::toggled, this, [this](bool an) {
        if (an) m_bild->fadenkreuzSetzen(Fadenkreuz_Anfang());
        m_bild->fadenkreuzZeigen(an);
    });
}

QSize frmSternkarte::sizeHint() const
{
    return QSize(int(std::lround(double(STERNKARTE_BREITE_TWIPS) / TWIPS_PRO_PIXEL)),
                 int(std::lround(double(STERNKARTE_HOEHE_TWIPS) / TWIPS_PRO_PIXEL)));
}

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
    rahmen->setGeometry(korrigiertePlatzierung({}, {}));
}

QRect frmSternkarte::korrigiertePlatzierung(const QRect&, const QRect&) const
{
    // The chart always opens at its own size in the top left corner; a stored placement is not used.
    return QRect(QPoint(0, 0), sizeHint());
}

void frmSternkarte::fokusSetzen()
{
    m_msk[0]->setFocus(Qt::OtherFocusReason);
    m_msk[0]->selectAll();
}

void frmSternkarte::aktiviert()
{
    m_aktiv = true;
    m_letzterStatus = statustitel();
    Formfenster::aktiviert();
}

void frmSternkarte::deaktiviert()
{
    m_aktiv = false;
}

void frmSternkarte::statusSetzen(const QString& text)
{
    if (!m_aktiv || text == m_letzterStatus) return;
    m_letzterStatus = text;
    dienste().Statustext_setzen(text);
}

// ---------------------------------------------------------------------------------------------

void frmSternkarte::Command1_Click()
{
    falle(QStringLiteral(" Command1_Click"), [this] { anzeigen(); });
}

void frmSternkarte::anzeigen()
{
    const SternkartenLesung l = Sternkarte_Eingaben_lesen(
        U8(m_msk[0]->anzeige()), U8(m_msk[1]->anzeige()), U8(m_msk[2]->anzeige()), U8(m_vzPhi->buchstabe()),
        U8(m_msk[3]->anzeige()), U8(m_vzLambda->buchstabe()), U8(m_utc->text()));

    // Each box reached by the checks shows the completed text that was read.
    using F = SternkartenFeld;
    const F f = l.Fehler;
    if (f != F::Datum) m_msk[1]->setzen(Text(l.Uhrzeit));
    if (f != F::Datum && f != F::Uhrzeit) m_msk[2]->setzen(Text(l.Breite));
    if (f != F::Datum && f != F::Uhrzeit && f != F::Breite) m_msk[3]->setzen(Text(l.Laenge));

    if (f != F::Keins) {
        QLineEdit* feld = f == F::Datum ? m_msk[0]
            : f == F::Uhrzeit           ? m_msk[1]
            : f == F::Breite            ? m_msk[2]
            : f == F::Laenge            ? static_cast<QLineEdit*>(m_msk[3])
                                        : m_utc;
        Fehlermeldung(1, Text(l.Feldname), this);
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
        return;
    }
    if (Almanach_Jahresmeldung_faellig(l.Eingabe.Jahr)) Fehlermeldung(7, {}, this);

    for (QLabel* i : m_info) i->clear();
    auto karte = std::make_unique<Sternkarte>(Sternkarte_berechnen(l.Eingabe));
    m_karte = std::move(karte);
    m_label8->setText(Text(Himmel_nach_Sonnenhoehe(m_karte->Katalog[STERNKARTE_ERSTER_KOERPER].Hoehe).Text));
    neuZeichnen();
}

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
    if (m_karte) m_bild->setzen(Sternkarte_zeichnen(m_karte->Katalog, ebenen()));
    else m_bild->setzen({});
}

void frmSternkarte::ebeneUmgeschaltet(QCheckBox* schalter, std::vector<Kartenelement> (*ebene)(const Sternkatalog&))
{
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
        const std::optional<Mausanzeige> m = Maus_bewegt(x, y);
        if (!m) {
            statusSetzen(statustitel());
            return;
        }
        m_bild->Label7()->setText(Text(m->Text));
        if (m_fadenK->isChecked()) m_bild->fadenkreuzSetzen(m->Fadenkreuz);

        QString status = statustitel();
        if (m_karte) {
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
        neuZeichnen();
        if (!m_karte) return;
        const std::optional<Objektauswahl> a = Objekt_suchen(m_karte->Katalog, x, y);
        if (!a) return;
        m_bild->anhaengen(Auswahl_markieren(m_karte->Katalog, *a));
        const std::array<std::string, 6> t = Objekt_Info(m_karte->Katalog[std::size_t(a->Index)]);
        for (std::size_t i = 0; i < t.size(); ++i) m_info[i]->setText(Text(t[i]));
    });
}

// ---------------------------------------------------------------------------------------------

void frmSternkarte::resizeEvent(QResizeEvent* e)
{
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
    const int oben = h > p.height() ? (h - p.height()) / 2 : 0;
    m_panel->move(links, oben);

    // The arms were drawn for the old size; they start again from north.
    if (!m_laden && m_fadenK->isChecked()) m_bild->fadenkreuzSetzen(Fadenkreuz_Anfang());
}

}  // namespace pelagrix

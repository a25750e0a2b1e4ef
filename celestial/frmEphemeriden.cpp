/*
 * A calculator window for one body's ephemeris at a UT1 date and time. The user enters a date, a
 * time and an optional longitude and picks one of seven body buttons; berechnen passes these to
 * Ephemeriden_berechnen and shows up to five values. Any change of date, time, longitude,
 * hemisphere, star, body or the t switch clears the shown values, so what is shown matches the
 * inputs on screen. Choosing a body takes the labels of rows 0 to 3 from Ephemeriden_Zeilen. Row
 * 4, the local hour angle, shows only while "t berechnen" is checked. protokollZeilen turns the
 * inputs and values into a record.
 */
#include "celestial/frmEphemeriden.h"

#include "celestial/modMittagsbreite.h"
#include "core/Abbruch.h"
#include "core/modFehlerbehandlung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace pelagrix {

namespace {
// The date is read back in the same form it is written in: day.month.year with a four-digit year.
const QString DATUMSFORM = QStringLiteral("dd.MM.yyyy");
}

frmEphemeriden::frmEphemeriden(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmEphemeriden"), eltern)
{
    // The fields start at the current date and time in UTC.
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    m_datum = maske(QStringLiteral("Datum"), feld::Datum);
    m_datum->setzen(jetzt.date().toString(DATUMSFORM));
    m_uhrzeit = maske(QStringLiteral("Uhrzeit [UT1]"), feld::Uhrzeit_s);
    m_uhrzeit->setzen(jetzt.time().toString(QStringLiteral("HH:mm:ss")));
    meldungsname(m_uhrzeit, QStringLiteral("Uhrzeit"));
    m_laenge = maske(QStringLiteral("Länge  λ"), feld::Laenge);
    meldungsname(m_laenge, QStringLiteral("Länge"));
    m_laengeVz = hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"));

    // The body buttons, two columns, top to bottom as optAuswahl(0..6).
    auto* gestirn = new QGroupBox(QStringLiteral(" Gestirn "));
    auto* gl = new QGridLayout(gestirn);
    gl->setHorizontalSpacing(4);
    gl->setVerticalSpacing(4);
    auto* gruppe = new QButtonGroup(this);
    const QString texte[] = {QStringLiteral("S&onne"),  QStringLiteral("&Mond"),    QStringLiteral("F&ixsterne"),
                             QStringLiteral("&Venus"),  QStringLiteral("M&ars"),    QStringLiteral("&Jupiter"),
                             QStringLiteral("Sat&urn")};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(texte[i], gestirn);
        b->setCheckable(true);
        // The button id is the index i, which the toggled handler casts to Ephemeridenkoerper, so
        // the order of texte decides which body each button selects.
        gruppe->addButton(b, i);
        // Buttons 0 to 3 fill column 0, and buttons 4 to 6 fill rows 0 to 2 of column 1. For
        // example, Jupiter (i = 5) sits in row 1, column 1.
        gl->addWidget(b, i < 4 ? i : i - 4, i < 4 ? 0 : 1);
        m_koerperKnoepfe << b;
        connect(b, &QPushButton::toggled, this, [this, i](bool an) {
            // Only the button being checked acts; the group is exclusive, and the button it
            // unchecks at the same time is ignored.
            if (an) koerperWaehlen(static_cast<Ephemeridenkoerper>(i));
        });
    }
    m_sternLabel = new QLabel(QStringLiteral("Fixstern:"), gestirn);
    m_sternliste = new QComboBox(gestirn);
    m_sternLabel->setBuddy(m_sternliste);
    for (const std::string& s : Ephemeriden_Sternliste()) m_sternliste->addItem(Text(s));
    // No star is selected at first, and index -1 is passed to the computation as it stands.
    m_sternliste->setCurrentIndex(-1);
    m_sternliste->setMaxVisibleItems(16);
    m_sternliste->setMinimumContentsLength(16);
    m_sternliste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The open list is as wide as its longest entry, however narrow the closed box.
    Liste_Breite_anpassen(m_sternliste, this);
    m_sternliste->installEventFilter(this);
    // Another star makes the shown values another star's.
    connect(m_sternliste, &QComboBox::currentIndexChanged, this, &frmEphemeriden::werteLeeren);
    auto* sternzeile = new QHBoxLayout;
    sternzeile->addWidget(m_sternLabel);
    sternzeile->addWidget(m_sternliste, 1);
    // The star row spans both columns, below the four rows of buttons.
    gl->addLayout(sternzeile, 4, 0, 1, 2);
    bereich(gestirn);

    m_tBerechnen = schalter(QStringLiteral("t be&rechnen"));

    // Result rows: name, symbol, value; names and symbols follow the body.
    auto* gitter = qobject_cast<QGridLayout*>(ergebnisrahmen()->layout());
    gitter->setColumnStretch(1, 0);
    gitter->setColumnStretch(2, 1);
    // Five result rows: rows 0 to 3 take their names and symbols from the chosen body, and row 4
    // is the fixed hour-angle row.
    for (int i = 0; i < 5; ++i) {
        m_name[i] = new QLabel(ergebnisrahmen());
        m_symbol[i] = new QLabel(ergebnisrahmen());
        m_wert[i] = new QLabel(ergebnisrahmen());
        QFont f = m_wert[i]->font();
        f.setBold(true);
        m_wert[i]->setFont(f);
        m_wert[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The width is set for the widest value, an angle with minutes and a hemisphere suffix, so
        // the column keeps its width when the values change.
        m_wert[i]->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("000°00,0'WW")));
        m_wert[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_name[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("T Sonne  00.00.0000")));
        gitter->addWidget(m_name[i], i, 0);
        gitter->addWidget(m_symbol[i], i, 1);
        gitter->addWidget(m_wert[i], i, 2);
    }
    m_name[4]->setText(QStringLiteral("Ortsstundenwinkel"));
    m_symbol[4]->setText(QStringLiteral("t"));

    for (Maskenfeld* f : {m_datum, m_uhrzeit, m_laenge})
        connect(f, &QLineEdit::textChanged, this, &frmEphemeriden::werteLeeren);
    connect(m_laengeVz, &Hemisphaere::umgeschaltet, this, &frmEphemeriden::werteLeeren);
    connect(m_tBerechnen, &QCheckBox::toggled, this, &frmEphemeriden::chkTberechnen_Click);

    // Called directly because toggled fires only on a change; this call matches row 4 and the
    // longitude line to the switch's initial state.
    chkTberechnen_Click();
    // Checking the first button fires toggled and so koerperWaehlen, which sets m_koerper and the
    // row labels.
    m_koerperKnoepfe.first()->setChecked(true);
}

QAbstractButton* frmEphemeriden::koerperKnopf(Ephemeridenkoerper k) const
{
    return m_koerperKnoepfe.at(static_cast<int>(k));
}

void frmEphemeriden::werteLeeren()
{
    // Only the values are cleared; names and symbols stay.
    for (QLabel* w : m_wert) w->clear();
}

void frmEphemeriden::chkTberechnen_Click()
{
    const bool an = m_tBerechnen->isChecked();
    // A record with a longitude line but no hour angle (or the reverse) would not be a record of
    // one computation.
    werteLeeren();
    m_name[4]->setVisible(an);
    m_symbol[4]->setVisible(an);
    m_wert[4]->setVisible(an);
    // The longitude input is shown only with the hour angle, since berechnen reads it only when t
    // is computed.
    zeileZeigen(m_laenge, an);
}

void frmEphemeriden::koerperWaehlen(Ephemeridenkoerper k)
{
    for (int i = 0; i < 4; ++i) {
        m_name[i]->clear();
        m_symbol[i]->clear();
    }
    werteLeeren();
    m_koerper = k;
    const bool sterne = k == Ephemeridenkoerper::Fixsterne;
    m_sternLabel->setVisible(sterne);
    m_sternliste->setVisible(sterne);
    ergebnisrahmen()->setTitle(Text(Ephemeriden_Rahmentitel(k)));
    const auto zeilen = Ephemeriden_Zeilen(k);
    for (int i = 0; i < 4; ++i) {
        m_name[i]->setText(Text(zeilen[i].name));
        m_symbol[i]->setText(Text(zeilen[i].symbol));
    }
    // The size is adjusted after the new row texts are set, so their widths are known.
    groesseAnpassen();
    // While the window is being built there is nothing to focus yet.
    if (isVisible()) m_datum->setFocus();
}

bool frmEphemeriden::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The star list opens as soon as it gets the focus from the keyboard.
    if (objekt == m_sternliste && ereignis->type() == QEvent::FocusIn) {
        const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
        // Only keyboard focus opens the list this way.
        if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::ShortcutFocusReason)
            QTimer::singleShot(0, m_sternliste, [l = m_sternliste] {
                if (l->hasFocus() && l->isVisible()) l->showPopup();
            });
    }
    // The event is never swallowed; the base class still handles it.
    return Rechnerfenster::eventFilter(objekt, ereignis);
}

void frmEphemeriden::berechnen()
{
    const QDate d = QDate::fromString(m_datum->anzeige(), DATUMSFORM);
    if (!d.isValid()) eingabefehler(m_datum);
    const QTime z = QTime::fromString(m_uhrzeit->vervollstaendigen(), QStringLiteral("HH:mm:ss"));
    if (!z.isValid()) eingabefehler(m_uhrzeit);
    const bool t = m_tBerechnen->isChecked();
    // Without t, the longitude field is not read at all, so an empty or bad entry raises no error
    // and 0.0 is passed.
    const double laenge = t ? winkelLesen(m_laenge, m_laengeVz->buchstabe(), GRENZE_LAENGE) : 0.0;

    // The time is passed as whole seconds of the day; for example, 12:30:15 becomes 45015.
    const EphemeridenErgebnis r = Ephemeriden_berechnen(Datum{d.year(), d.month(), d.day()}, z.msecsSinceStartOfDay() / 1000,
                                                        m_koerper, m_sternliste->currentIndex(), t, laenge);
    // Message 7 is shown, and the result is still displayed afterwards.
    if (r.meldung7) Fehlermeldung(7, {}, this);
    // Any other message shows the field text, moves the focus to the star list and aborts through
    // Abbruch before any value is written.
    if (r.meldung != 0) {
        Fehlermeldung(r.meldung, Text(r.feldtext), this);
        m_sternliste->setFocus();
        throw Abbruch{};
    }
    for (int i = 0; i < 5; ++i) m_wert[i]->setText(Text(r.werte[i]));
    // The computation may rename row 3; the next choice of body restores the name from
    // Ephemeriden_Zeilen.
    if (!r.zeile3Name.empty()) m_name[3]->setText(Text(r.zeile3Name));
}

bool frmEphemeriden::protokollBereit() const
{
    // Row 1 serves as the test: berechnen writes it, and any change of input clears it.
    return !m_wert[1]->text().isEmpty();
}

QString frmEphemeriden::protokollTitel() const
{
    return Text(EPHEMERIDEN_PROTOKOLLTITEL);
}

QStringList frmEphemeriden::protokollZeilen() const
{
    EphemeridenTexte t;
    t.datum = U8(m_datum->anzeige());
    t.uhrzeit = U8(m_uhrzeit->anzeige());
    t.koerper = m_koerper;
    t.stern = U8(m_sternliste->currentText());
    t.tBerechnen = m_tBerechnen->isChecked();
    t.laenge = U8(m_laenge->anzeige());
    t.laengeVz = U8(m_laengeVz->buchstabe());
    // The values are taken as shown, so the record repeats the screen.
    for (int i = 0; i < 5; ++i) t.werte[i] = U8(m_wert[i]->text());
    return Zeilen(Ephemeriden_Protokoll(t));
}

}  // namespace pelagrix

/*
 * Builds the distance, speed and time window and its practice tasks. Three exclusive buttons
 * choose whether distance, speed or time span is sought. modusAnwenden relabels the rows through
 * Distanz_Beschriftung and shows the rows that mode needs; an ETA switch adds start date and start
 * time rows in span mode only. berechnen passes the boxes as DistanzEingaben to Distanz_Berechnen,
 * writes back the completed texts, shows the messages, then the result and the arrival time.
 * m_modus is the state shared by etaAnwenden, eingaben, the practice answers and the protocol.
 */
#include "terrestrial/frmDistanz.h"

#include "core/modFehlerbehandlung.h"
#include "terrestrial/Uebungseingaben.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace pelagrix {

// The single-argument window is the one with binnen set to false.
frmDistanz::frmDistanz(Hauptfensterdienste& dienste, QWidget* eltern) : frmDistanz(dienste, false, eltern) {}

frmDistanz::frmDistanz(Hauptfensterdienste& dienste, bool binnen, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmDistanz"), eltern), m_binnen(binnen)
{
    auto* kopf = new QGroupBox(QStringLiteral("Gesucht wird "));
    auto* zeile = new QHBoxLayout(kopf);
    const QString text[3] = {QStringLiteral("D&istanz"), QStringLiteral("Fa&hrt"), QStringLiteral("&Zeitspanne")};
    const QString tipp[3] = {QStringLiteral("Distanz aus Fahrt und Zeit berechnen"),
                             QStringLiteral("Fahrt aus Distanz und Zeit berechnen"),
                             QStringLiteral("Zeit aus Distanz und Fahrt berechnen")};
    // Button i applies mode i + 1. The constructor pairs the first button with
    // Distanzmodus::Distanz.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(text[i], kopf);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolTip(tipp[i]);
        zeile->addWidget(b);
        m_option[i] = b;
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            modusAnwenden(static_cast<Distanzmodus>(i + 1));
            fokusSetzen();
        });
    }
    kopfbereich(kopf);

    m_txt[0] = zahl(QStringLiteral("Fahrt"), QStringLiteral("km/h"), feld::Hoehe);
    // The first QLabel child of the row widget is taken as the unit label. It may be null, which
    // modusAnwenden checks.
    m_einheit0 = m_txt[0]->parentWidget()->findChild<QLabel*>();
    m_msk[0] = maske(QStringLiteral("Zeitspanne"), feld::Uhrzeit);
    // An "h" label is appended after the span mask in its own row.
    m_msk[0]->parentWidget()->layout()->addWidget(new QLabel(QStringLiteral("h"), m_msk[0]->parentWidget()));
    m_txt[1] = zahl(QStringLiteral("Fahrt"), QStringLiteral("km/h"), feld::Hoehe);
    m_einheit1 = m_txt[1]->parentWidget()->findChild<QLabel*>();
    m_eta = new QCheckBox(QStringLiteral("ETA"));
    eigeneZeile(QString(), m_eta);
    // The start date is m_msk[2] and the start time m_msk[1], although the date row is created
    // first; steuerelement and the practice tasks use these indices.
    m_msk[2] = maske(QStringLiteral("Startdatum"), feld::Datum);
    m_msk[1] = maske(QStringLiteral("Startzeit"), feld::Uhrzeit_s);

    m_ausgabe = ergebnis(QStringLiteral("Zeitspanne"));
    m_etaErgebnis = ergebnis(QStringLiteral("ETA"));
    // The minimum width fits the full text "00.00.0000 - 00:00:00" plus 6 pixels.
    const int breit = m_etaErgebnis->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 - 00:00:00")) + 6;
    m_etaErgebnis->setMinimumWidth(breit);

    // toggled fires for clicks and for changes made in code alike, so Schalter_setzen in the
    // practice tasks also re-lays the rows.
    connect(m_eta, &QCheckBox::toggled, this, [this] {
        etaAnwenden();
        if (m_eta->isChecked()) mskEingabe(2)->setFocus();
    });

    // setChecked emits no clicked, so the first mode is applied explicitly.
    m_option[0]->setChecked(true);
    modusAnwenden(Distanzmodus::Distanz);
}

QLabel* frmDistanz::beschriftungslabel(QWidget* feld) const
{
    // Searches every label of the window for the one whose buddy is the field; gives nullptr if
    // there is none.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == feld) return l;
    return nullptr;
}

void frmDistanz::modusAnwenden(Distanzmodus modus)
{
    // m_modus is stored before anything else, because etaAnwenden below reads it.
    m_modus = modus;
    const DistanzBeschriftung b = Distanz_Beschriftung(m_binnen, modus);
    if (QLabel* l = beschriftungslabel(m_txt[0])) l->setText(Text(b.lblLabel1));
    if (m_einheit0) m_einheit0->setText(Text(b.label1));
    if (m_einheit1) m_einheit1->setText(Text(b.einheitFahrt));
    if (QLabel* l = beschriftungslabel(m_txt[1])) l->setText(Text(b.lblLabel2));
    if (QLabel* l = ergebnisbeschriftung(m_ausgabe)) l->setText(Text(b.lblText1));

    // Span mode hides the span mask and shows speed and ETA; the other modes do the reverse. Every
    // mode change, even to the same mode, clears the inputs.
    const bool zeit = modus == Distanzmodus::Zeitspanne;
    // Fields appear and vanish before the window re-fits once.
    setUpdatesEnabled(false);
    zeileZeigen(m_msk[0], !zeit);
    zeileZeigen(m_txt[1], zeit);
    zeileZeigen(m_eta, zeit);
    m_txt[0]->clear();
    m_txt[1]->clear();
    m_msk[0]->setzen(QStringLiteral("__:__"));
    etaAnwenden();
    setUpdatesEnabled(true);
    ergebnisseZuruecksetzen();
}

void frmDistanz::etaAnwenden()
{
    const bool an = m_modus == Distanzmodus::Zeitspanne && m_eta->isChecked();
    // isVisibleTo(this) tells whether the rows are shown within the window, even while the window
    // itself is hidden.
    const bool vorher = m_msk[2]->isVisibleTo(this) || m_msk[1]->isVisibleTo(this);
    zeileZeigen(m_msk[2], an);
    zeileZeigen(m_msk[1], an);
    m_etaErgebnis->setVisible(an);
    if (QLabel* l = ergebnisbeschriftung(m_etaErgebnis)) l->setVisible(an);
    // The rows are filled with the local date and time only when they newly appear. For example,
    // going from Fahrt back to Zeitspanne with ETA still checked refills them. Rows that were
    // already showing keep their typed values, and with ETA checked outside span mode the rows are
    // hidden but keep their values.
    if (an && !vorher) {
        const QDateTime jetzt = QDateTime::currentDateTime();
        m_msk[2]->setzen(jetzt.toString(QStringLiteral("dd.MM.yyyy")));
        m_msk[1]->setzen(jetzt.toString(QStringLiteral("HH:mm:ss")));
    } else if (!m_eta->isChecked()) {
        m_msk[2]->setzen(QStringLiteral("__.__.____"));
        m_msk[1]->setzen(QStringLiteral("__:__:__"));
    }
    // The window is refitted after the rows change.
    groesseAnpassen();
}

DistanzEingaben frmDistanz::eingaben() const
{
    DistanzEingaben e;
    e.binnen = m_binnen;
    e.modus = m_modus;
    e.eingabe0 = U8(m_txt[0]->text());
    // The span mask is read in every mode, including span mode, where it is hidden.
    e.zeitspanne = U8(m_msk[0]->anzeige());
    e.fahrt = U8(m_txt[1]->text());
    e.eta = m_eta->isChecked();
    e.startdatum = U8(m_msk[2]->anzeige());
    e.startzeit = U8(m_msk[1]->anzeige());
    return e;
}

QWidget* frmDistanz::steuerelement(const std::string& name) const
{
    // Masks 0 to 2 and boxes 0 and 1 are the only names a message can focus.
    for (int i = 0; i < 3; ++i)
        if (name == "mskEingabe(" + std::to_string(i) + ")") return mskEingabe(i);
    for (int i = 0; i < 2; ++i)
        if (name == "txtEingabe(" + std::to_string(i) + ")") return txtEingabe(i);
    return nullptr;
}

void frmDistanz::berechnen()
{
    const DistanzAusgang r = Distanz_Berechnen(eingaben());
    // The boxes read show the completed text that was used.
    if (U8(m_msk[0]->anzeige()) != r.eingaben.zeitspanne) m_msk[0]->setzen(Text(r.eingaben.zeitspanne));
    if (U8(m_msk[1]->anzeige()) != r.eingaben.startzeit) m_msk[1]->setzen(Text(r.eingaben.startzeit));
    for (const Rechenmeldung& m : r.meldungen) {
        Fehlermeldung(m.nummer, Text(m.text), this);
        if (QWidget* w = steuerelement(m.fokus)) w->setFocus();
    }
    if (r.berechnet) {
        m_ausgabe->setText(Text(r.ausgabe));
        // The ETA label changes only when a non-empty ETA comes back; otherwise it keeps its text.
        if (!r.eta.empty()) m_etaErgebnis->setText(Text(r.eta));
    }
}

Uebungsbeschreibung frmDistanz::uebung()
{
    using uebung::Zahltext;
    // Choosing a mode runs modusAnwenden, which clears the boxes, so the callers fill values only
    // after this. ETA is switched on only in span mode and only when requested.
    auto modus = [this](Distanzmodus m, bool eta) {
        uebung::Waehlen(Option(int(m)));
        uebung::Schalter_setzen(m_eta, m == Distanzmodus::Zeitspanne && eta);
    };
    auto zeitspanne = [this](int minuten) {
        // Minutes become "hh:mm": for example, 135 gives "02:15".
        m_msk[0]->setzen(QStringLiteral("%1:%2").arg(minuten / 60, 2, 10, QLatin1Char('0')).arg(minuten % 60, 2, 10, QLatin1Char('0')));
    };
    // Minutes of a span: in steps of five for the common case, any minute for the awkward one.
    auto minuten = [](Aufgabenzufall& z, int von, int bis, bool krumm) { return krumm ? z.ganz(von, bis) : 5 * z.ganz(von / 5, bis / 5); };
    auto distanz = [=, this](Aufgabenzufall& z, bool krumm) {
        modus(Distanzmodus::Distanz, false);
        m_txt[0]->setText(Zahltext(krumm ? z.zahl(1, 30, 0.1) : z.zahl(2, 20, 0.5)));
        // Plain spans are 5 × ganz(3, 120), so 15 to 600 minutes in steps of five. Odd spans run
        // from 1 to 1439 minutes, at most 23:59.
        zeitspanne(minuten(z, krumm ? 1 : 15, krumm ? 23 * 60 + 59 : 10 * 60, krumm));
    };
    auto fahrt = [=, this](Aufgabenzufall& z, bool krumm) {
        modus(Distanzmodus::Fahrt, false);
        const int m = minuten(z, krumm ? 7 : 30, krumm ? 20 * 60 : 10 * 60, krumm);
        // A distance the boat can make: 1 to 30 kn over the span.
        const double kn = krumm ? z.zahl(1, 30, 0.1) : z.zahl(3, 15, 0.5);
        // The distance is speed × span, rounded to tenths for odd values and to whole miles
        // otherwise, and never below 0.1. For example, 7.5 kn over 50 minutes is 6.25, which gives
        // "6".
        m_txt[0]->setText(Zahltext(std::max(0.1, std::round(kn * m / 60.0 * (krumm ? 10 : 1)) / (krumm ? 10 : 1))));
        zeitspanne(m);
    };
    // Distance and speed with a span below a day, so that the span reads as a time of day would.
    auto zeit = [=, this](Aufgabenzufall& z, bool krumm, bool eta) {
        modus(Distanzmodus::Zeitspanne, eta);
        const double kn = krumm ? z.zahl(1, 30, 0.1) : z.zahl(3, 15, 0.5);
        // The distance is limited to 23 hours of speed for odd values and 10 hours otherwise. For
        // example, 6 kn allows at most 60 sm, which is 10 h.
        const double sm = krumm ? z.zahl(0.5, std::floor(kn * 23), 0.1) : z.zahl(3, std::floor(kn * 10), 1);
        m_txt[0]->setText(Zahltext(sm));
        m_txt[1]->setText(Zahltext(kn));
        // Returns the span in hours, for start to use.
        return sm / kn;
    };
    // The start of the passage: `abends` late enough that the arrival falls on a later day.
    auto start = [=, this](Aufgabenzufall& z, double stunden, bool abends, bool jahresende) {
        // At year end the date is 31 December of a year from 1950 to 2049; otherwise the year runs
        // from 1950 to 2050, with any valid day of a drawn month.
        const int jahr = z.ganz(1950, jahresende ? 2049 : 2050);
        const int monat = jahresende ? 12 : z.ganz(1, 12);
        const int tag = jahresende ? 31 : z.ganz(1, QDate(jahr, monat, 1).daysInMonth());
        // An evening start begins at least a minute after 24 h minus the span. For example, 5.5 h
        // gives 66660 s, which is 18:31:00. Because of that minute, dropping the seconds below
        // still leaves the arrival past midnight.
        int sekunden = abends ? z.ganz(std::max(0, int((24 - stunden) * 3600) + 60), 24 * 3600 - 1) : z.ganz(6 * 3600, 12 * 3600);
        // A morning start runs from 06:00 to 12:00. It is moved to 00:00:00 if the arrival would
        // reach midnight.
        if (!abends && sekunden + stunden * 3600 >= 24 * 3600) sekunden = 0;
        if (z.ja(0.7)) sekunden -= sekunden % 60;
        m_msk[2]->setzen(QDate(jahr, monat, tag).toString(QStringLiteral("dd.MM.yyyy")));
        m_msk[1]->setzen(QStringLiteral("%1:%2:%3")
                             .arg(sekunden / 3600, 2, 10, QLatin1Char('0'))
                             .arg(sekunden / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(sekunden % 60, 2, 10, QLatin1Char('0')));
    };
    // ist builds a condition that holds while the window is in mode m.
    auto ist = [this](Distanzmodus m) { return [this, m] { return m_modus == m; }; };
    // Distance and speed are checked as numbers within 0.1, the span as a time within 1. The ETA
    // is asked only in span mode with ETA checked.
    return {
        {
            // name, Grundlagen, Prüfung, inputs
            {QStringLiteral("Distanz aus Fahrt und Zeit"), true, true, [=, this](Aufgabenzufall& z) { distanz(z, false); }},
            {QStringLiteral("Fahrt aus Distanz und Zeit"), true, true, [=, this](Aufgabenzufall& z) { fahrt(z, false); }},
            {QStringLiteral("Zeitspanne aus Distanz und Fahrt"), true, true, [=, this](Aufgabenzufall& z) { zeit(z, false, false); }},
            {QStringLiteral("Ankunftszeit am selben Tag"), true, true,
             [=, this](Aufgabenzufall& z) { start(z, zeit(z, false, true), false, false); }},
            {QStringLiteral("Distanz mit krummen Werten"), false, true, [=, this](Aufgabenzufall& z) { distanz(z, true); }},
            {QStringLiteral("Fahrt mit krummen Werten"), false, true, [=, this](Aufgabenzufall& z) { fahrt(z, true); }},
            {QStringLiteral("Zeitspanne mit krummen Werten"), false, true, [=, this](Aufgabenzufall& z) { zeit(z, true, false); }},
            {QStringLiteral("Ankunft am nächsten Tag"), false, true,
             [=, this](Aufgabenzufall& z) { start(z, zeit(z, true, true), true, false); }},
            {QStringLiteral("Ankunft im neuen Jahr"), false, true,
             [=, this](Aufgabenzufall& z) { start(z, zeit(z, true, true), true, true); }},
        },
        {
            // result, kind, tolerance, answer box, letters, asked in the task set
            {m_ausgabe, Antwortart::Zahl, 0.1, {}, feld::Hoehe, {}, ist(Distanzmodus::Distanz)},
            {m_ausgabe, Antwortart::Zahl, 0.1, {}, feld::Hoehe, {}, ist(Distanzmodus::Fahrt)},
            {m_ausgabe, Antwortart::Zeit, 1, feld::Uhrzeit_s, {}, {}, ist(Distanzmodus::Zeitspanne)},
            {m_etaErgebnis, Antwortart::Zeit, 1, feld::Uhrzeit_s, {}, {},
             [this] { return m_modus == Distanzmodus::Zeitspanne && m_eta->isChecked(); }},
        }};
}

QString frmDistanz::protokollTitel() const
{
    // The protocol title follows the current mode.
    return Text(Distanz_Protokolltitel(m_modus));
}

QStringList frmDistanz::protokollZeilen() const
{
    // The protocol is built from the boxes and result labels as shown. Its messages go into a
    // local list and are dropped.
    DistanzAnzeige a;
    a.eingaben = eingaben();
    a.ausgabe = U8(m_ausgabe->text());
    a.eta = U8(m_etaErgebnis->text());
    Rechenmeldungen meldungen;
    return Zeilen(Distanz_Protokollzeilen(a, meldungen));
}

}  // namespace pelagrix

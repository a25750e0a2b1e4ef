#include "terrestrial/frmDistanz.h"

#include "core/modFehlerbehandlung.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace pelagrix {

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
    m_einheit0 = m_txt[0]->parentWidget()->findChild<QLabel*>();
    m_msk[0] = maske(QStringLiteral("Zeitspanne"), feld::Uhrzeit);
    m_msk[0]->parentWidget()->layout()->addWidget(new QLabel(QStringLiteral("h"), m_msk[0]->parentWidget()));
    m_txt[1] = zahl(QStringLiteral("Fahrt"), QStringLiteral("km/h"), feld::Hoehe);
    m_einheit1 = m_txt[1]->parentWidget()->findChild<QLabel*>();
    m_eta = new QCheckBox(QStringLiteral("ETA"));
    eigeneZeile(QString(), m_eta);
    m_msk[2] = maske(QStringLiteral("Startdatum"), feld::Datum);
    m_msk[1] = maske(QStringLiteral("Startzeit"), feld::Uhrzeit_s);

    m_ausgabe = ergebnis(QStringLiteral("Zeitspanne"));
    m_etaErgebnis = ergebnis(QStringLiteral("ETA"));
    const int breit = m_etaErgebnis->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 - 00:00:00")) + 6;
    m_etaErgebnis->setMinimumWidth(breit);

    connect(m_eta, &QCheckBox::toggled, this, [this] {
        etaAnwenden();
        if (m_eta->isChecked()) mskEingabe(2)->setFocus();
    });

    m_option[0]->setChecked(true);
    modusAnwenden(Distanzmodus::Distanz);
}

QLabel* frmDistanz::beschriftungslabel(QWidget* feld) const
{
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == feld) return l;
    return nullptr;
}

void frmDistanz::modusAnwenden(Distanzmodus modus)
{
    m_modus = modus;
    const DistanzBeschriftung b = Distanz_Beschriftung(m_binnen, modus);
    if (QLabel* l = beschriftungslabel(m_txt[0])) l->setText(Text(b.lblLabel1));
    if (m_einheit0) m_einheit0->setText(Text(b.label1));
    if (m_einheit1) m_einheit1->setText(Text(b.einheitFahrt));
    if (QLabel* l = beschriftungslabel(m_txt[1])) l->setText(Text(b.lblLabel2));
    if (QLabel* l = ergebnisbeschriftung(m_ausgabe)) l->setText(Text(b.lblText1));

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
    const bool vorher = m_msk[2]->isVisibleTo(this) || m_msk[1]->isVisibleTo(this);
    zeileZeigen(m_msk[2], an);
    zeileZeigen(m_msk[1], an);
    m_etaErgebnis->setVisible(an);
    if (QLabel* l = ergebnisbeschriftung(m_etaErgebnis)) l->setVisible(an);
    if (an && !vorher) {
        const QDateTime jetzt = QDateTime::currentDateTime();
        m_msk[2]->setzen(jetzt.toString(QStringLiteral("dd.MM.yyyy")));
        m_msk[1]->setzen(jetzt.toString(QStringLiteral("HH:mm:ss")));
    } else if (!m_eta->isChecked()) {
        m_msk[2]->setzen(QStringLiteral("__.__.____"));
        m_msk[1]->setzen(QStringLiteral("__:__:__"));
    }
    groesseAnpassen();
}

DistanzEingaben frmDistanz::eingaben() const
{
    DistanzEingaben e;
    e.binnen = m_binnen;
    e.modus = m_modus;
    e.eingabe0 = U8(m_txt[0]->text());
    e.zeitspanne = U8(m_msk[0]->anzeige());
    e.fahrt = U8(m_txt[1]->text());
    e.eta = m_eta->isChecked();
    e.startdatum = U8(m_msk[2]->anzeige());
    e.startzeit = U8(m_msk[1]->anzeige());
    return e;
}

QWidget* frmDistanz::steuerelement(const std::string& name) const
{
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
        if (!r.eta.empty()) m_etaErgebnis->setText(Text(r.eta));
    }
}

QString frmDistanz::protokollTitel() const
{
    return Text(Distanz_Protokolltitel(m_modus));
}

QStringList frmDistanz::protokollZeilen() const
{
    DistanzAnzeige a;
    a.eingaben = eingaben();
    a.ausgabe = U8(m_ausgabe->text());
    a.eta = U8(m_etaErgebnis->text());
    Rechenmeldungen meldungen;
    return Zeilen(Distanz_Protokollzeilen(a, meldungen));
}

}  // namespace pelagrix

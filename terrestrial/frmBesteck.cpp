#include "terrestrial/frmBesteck.h"

#include "core/Alswegpunkt.h"
#include "core/modFehlerbehandlung.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelagrix {

frmBesteck::frmBesteck(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmBesteck"), eltern)
{
    auto* kopf = new QWidget;
    auto* zeile = new QHBoxLayout(kopf);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* gesucht = new QGroupBox(QStringLiteral("Gesucht wird "), kopf);
    auto* g = new QHBoxLayout(gesucht);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(i == 0 ? QStringLiteral("&1. Aufgabe") : QStringLiteral("&2. Aufgabe"), gesucht);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        g->addWidget(b);
        m_option[i] = b;
    }
    auto* verfahren = new QGroupBox(QStringLiteral(" Verfahren auswählen: "), kopf);
    auto* v = new QVBoxLayout(verfahren);
    v->setSpacing(2);
    m_option[2] = new QRadioButton(QStringLiteral("&Mittelbreite"), verfahren);
    m_option[3] = new QRadioButton(QStringLiteral("&vergrößerte Breite"), verfahren);
    v->addWidget(m_option[2]);
    v->addWidget(m_option[3]);
    zeile->addWidget(gesucht);
    zeile->addWidget(verfahren, 1);
    kopfbereich(kopf);

    m_msk[0] = maske(QStringLiteral("Breite Startort"), feld::Breite);
    m_vz[0] = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
    m_msk[1] = maske(QStringLiteral("Länge Startort"), feld::Laenge);
    m_vz[1] = hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"));
    m_wegpunkt[0] = wegpunktliste(QStringLiteral("Wegpunkt"), m_msk[0], m_vz[0], m_msk[1], m_vz[1]);
    trennlinie();
    m_txt[0] = zahl(QStringLiteral("Kurs"), QStringLiteral("°"), feld::Besteck);
    m_txt[1] = zahl(QStringLiteral("Distanz"), QStringLiteral("sm"), feld::Besteck);
    m_msk[2] = maske(QStringLiteral("Breite Zielort"), feld::Breite);
    m_vz[2] = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
    m_msk[3] = maske(QStringLiteral("Länge Zielort"), feld::Laenge);
    m_vz[3] = hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"));
    m_wegpunkt[1] = wegpunktliste(QStringLiteral("Wegpunkt"), m_msk[2], m_vz[2], m_msk[3], m_vz[3]);

    // Wide enough for every caption the two tasks give the rows.
    ergebnis(QStringLiteral("Kurs über Grund"), QStringLiteral("KüG"));
    ergebnis(QStringLiteral("Länge Zielort"), QStringLiteral("d"));

    for (int i = 0; i < 2; ++i)
        connect(m_option[i], &QAbstractButton::clicked, this, [this] {
            aufgabeAnwenden();
            ergebnisseZuruecksetzen();
            mskEingabe(0)->setFocus();
        });
    for (int i = 2; i < 4; ++i)
        connect(m_option[i], &QAbstractButton::clicked, this, [this] {
            verfahrenAnwenden();
            ergebnisseZuruecksetzen();
            mskEingabe(0)->setFocus();
        });

    // Task 1 shows a position: the destination may become a waypoint.
    Als_Wegpunkt_anbieten(ergebnisrahmen(), lblErgebnis(0), lblErgebnis(1));

    m_option[0]->setChecked(true);
    m_option[2]->setChecked(true);
    aufgabeAnwenden();
    verfahrenAnwenden();
}

Besteckaufgabe frmBesteck::aufgabe() const
{
    return m_option[1]->isChecked() ? Besteckaufgabe::KursUndDistanz : Besteckaufgabe::Zielort;
}

Besteckverfahren frmBesteck::verfahren() const
{
    return m_option[3]->isChecked() ? Besteckverfahren::VergroesserteBreite : Besteckverfahren::Mittelbreite;
}

void frmBesteck::laden()
{
    for (QComboBox* c : m_wegpunkt) wegpunkteLesen(c);
    // The window always opens with task 1 by mid latitude, whatever was left before.
    m_option[0]->setChecked(true);
    m_option[2]->setChecked(true);
    aufgabeAnwenden();
    verfahrenAnwenden();
}

void frmBesteck::aufgabeAnwenden()
{
    const bool zielort = aufgabe() == Besteckaufgabe::Zielort;
    Als_Wegpunkt_zeigen(ergebnisrahmen(), zielort);
    for (QWidget* w : {static_cast<QWidget*>(m_txt[0]), static_cast<QWidget*>(m_txt[1])}) zeileZeigen(w, zielort);
    for (QWidget* w : {static_cast<QWidget*>(m_msk[2]), static_cast<QWidget*>(m_msk[3]),
                       static_cast<QWidget*>(m_wegpunkt[1])})
        zeileZeigen(w, !zielort);
    const QString text[2][2] = {{QStringLiteral("Breite Zielort"), QStringLiteral("Länge Zielort")},
                                {QStringLiteral("Kurs über Grund"), QStringLiteral("Distanz")}};
    const QString zeichen[2][2] = {{QStringLiteral("φ"), QStringLiteral("λ")},
                                   {QStringLiteral("KüG"), QStringLiteral("d")}};
    for (int i = 0; i < 2; ++i) {
        if (QLabel* l = ergebnisbeschriftung(lblErgebnis(i), 0)) l->setText(text[zielort ? 0 : 1][i]);
        if (QLabel* l = ergebnisbeschriftung(lblErgebnis(i), 1)) l->setText(zeichen[zielort ? 0 : 1][i]);
    }
}

void frmBesteck::verfahrenAnwenden()
{
    ergebnisrahmen()->setTitle(verfahren() == Besteckverfahren::Mittelbreite
                                   ? QStringLiteral(" Ergebnisse nach Mittelbreite: ")
                                   : QStringLiteral(" Ergebnisse nach vergrößerter Breite: "));
}

BesteckEingaben frmBesteck::eingaben() const
{
    BesteckEingaben e;
    e.aufgabe = aufgabe();
    e.verfahren = verfahren();
    for (std::size_t i = 0; i < 4; ++i) {
        e.orte.masken[i] = U8(m_msk[i]->anzeige());
        e.orte.buchstaben[i] = U8(m_vz[i]->buchstabe());
    }
    e.kurs = U8(m_txt[0]->text());
    e.distanz = U8(m_txt[1]->text());
    return e;
}

QWidget* frmBesteck::steuerelement(const std::string& name) const
{
    for (int i = 0; i < 4; ++i)
        if (name == "mskEingabe(" + std::to_string(i) + ")") return mskEingabe(i);
    for (int i = 0; i < 2; ++i)
        if (name == "txtEingabe(" + std::to_string(i) + ")") return txtEingabe(i);
    return nullptr;
}

void frmBesteck::berechnen()
{
    const BesteckAusgang r = Besteck_Berechnen(eingaben());
    // The boxes read show what was used: completed masks, the course reduced into 0 … 360.
    for (std::size_t i = 0; i < 4; ++i)
        if (U8(m_msk[i]->anzeige()) != r.eingaben.orte.masken[i]) m_msk[i]->setzen(Text(r.eingaben.orte.masken[i]));
    if (U8(m_txt[0]->text()) != r.eingaben.kurs) m_txt[0]->setText(Text(r.eingaben.kurs));
    // The note on high latitudes comes before the result appears.
    for (const Rechenmeldung& m : r.meldungen) {
        Fehlermeldung(m.nummer, Text(m.text), this);
        if (QWidget* w = steuerelement(m.fokus)) w->setFocus();
    }
    if (r.berechnet) {
        lblErgebnis(0)->setText(Text(r.ergebnis0));
        lblErgebnis(1)->setText(Text(r.ergebnis1));
    }
}

QString frmBesteck::protokollTitel() const
{
    return Text(Besteck_Protokolltitel(verfahren()));
}

QStringList frmBesteck::protokollZeilen() const
{
    BesteckAnzeige a;
    a.eingaben = eingaben();
    a.wegpunktStart = U8(m_wegpunkt[0]->currentText());
    a.wegpunktZiel = U8(m_wegpunkt[1]->currentText());
    a.ergebnis0 = U8(lblErgebnis(0)->text());
    a.ergebnis1 = U8(lblErgebnis(1)->text());
    Rechenmeldungen meldungen;
    return Zeilen(Besteck_Protokollzeilen(a, meldungen));
}

}  // namespace pelagrix

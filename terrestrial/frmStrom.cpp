#include "terrestrial/frmStrom.h"

#include "core/Hauptfensterdienste.h"
#include "core/modFehlerbehandlung.h"
#include "terrestrial/frmStromGrafik.h"
#include "terrestrial/frmTerrestrisch.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelagrix {

namespace {

// Long caption left, short sign flush right: one cell of the caption column.
QWidget* Beschriftungspaar(QWidget* eltern, QLabel*& lang, QLabel*& kurz)
{
    auto* paar = new QWidget(eltern);
    auto* l = new QHBoxLayout(paar);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    lang = new QLabel(paar);
    kurz = new QLabel(paar);
    l->addWidget(lang);
    l->addStretch(1);
    l->addWidget(kurz);
    return paar;
}

QFont Fett(QFont f)
{
    f.setBold(true);
    return f;
}

}  // namespace

frmStrom::frmStrom(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmStrom"), eltern)
{
    const Stromfenstertexte& t = Strom_Beschriftungen(Stromaufgabe::Erste);
    for (int i = 0; i < 4; ++i) {
        const bool richtung = i == 0 || i == 2;
        auto* f = zahl(Text(t.felder[std::size_t(i)].kurz), richtung ? QStringLiteral("°") : QStringLiteral("kn"),
                       feld::Strom);
        f->setAlignment(Qt::AlignRight);
        beschriftungErsetzen(f, Beschriftungspaar(this, m_lang[std::size_t(i)], m_kurz[std::size_t(i)]));
        m_lang[std::size_t(i)]->setBuddy(f);
        connect(f, &QLineEdit::textChanged, this, &frmStrom::eingabeGeaendert);
        m_eingabe[std::size_t(i)] = f;
    }

    auto* gitter = qobject_cast<QGridLayout*>(ergebnisrahmen()->layout());
    for (int i = 0; i < 3; ++i) {
        auto* wert = new QLabel(Text(KEIN_WERT), ergebnisrahmen());
        wert->setFont(Fett(wert->font()));
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        wert->setMinimumWidth(QFontMetrics(wert->font()).horizontalAdvance(QStringLiteral("-000,0°")) + 10);
        wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        const int r = gitter->rowCount();
        gitter->addWidget(Beschriftungspaar(ergebnisrahmen(), m_lang[std::size_t(4 + i)], m_kurz[std::size_t(4 + i)]),
                          r, 0);
        gitter->addWidget(wert, r, 1);
        m_ergebnis[std::size_t(i)] = wert;
    }

    auto* aufgaben = new QGroupBox(QStringLiteral("Stromaufgabe"));
    auto* spalte = new QVBoxLayout(aufgaben);
    auto* gruppe = new QButtonGroup(aufgaben);
    const QString texte[] = {QStringLiteral("&1. Aufgabe"), QStringLiteral("&2. Aufgabe"), QStringLiteral("&3. Aufgabe")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(texte[i], aufgaben);
        b->setCheckable(true);
        b->setAutoDefault(false);
        gruppe->addButton(b, i + 1);
        spalte->addWidget(b);
        m_option[std::size_t(i)] = b;
    }
    spalte->addStretch(1);
    m_option[0]->setChecked(true);
    connect(gruppe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an && id != int(m_aufgabe)) Aufgabe_waehlen(static_cast<Stromaufgabe>(id));
    });
    seitenbereich(aufgaben);

    m_grafik = knopf(QStringLiteral("&Grafik"), QStringLiteral("Stromdreieck anzeigen"));
    m_grafik->setEnabled(false);
    connect(m_grafik, &QPushButton::clicked, this, &frmStrom::cmdGrafik_Click);

    Aufgabe_waehlen(Stromaufgabe::Erste);
}

QString frmStrom::langtext(int i) const
{
    return m_lang.at(std::size_t(i))->text();
}

QString frmStrom::kurzzeichen(int i) const
{
    return m_kurz.at(std::size_t(i))->text();
}

frmStromGrafik* frmStrom::grafikfenster() const
{
    return m_grafikfenster;
}

void frmStrom::Aufgabe_waehlen(Stromaufgabe aufgabe)
{
    m_aufgabe = aufgabe;
    m_option.at(std::size_t(int(aufgabe) - 1))->setChecked(true);
    for (Zahlenfeld* f : m_eingabe) f->clear();
    const Stromfenstertexte& t = Strom_Beschriftungen(aufgabe);
    for (std::size_t i = 0; i < 4; ++i) {
        m_lang[i]->setText(Text(t.felder[i].lang));
        m_kurz[i]->setText(Text(t.felder[i].kurz));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        m_lang[4 + i]->setText(Text(t.ergebnisse[i].lang));
        m_kurz[4 + i]->setText(Text(t.ergebnisse[i].kurz));
    }
    eingabeGeaendert();
    if (isVisible()) m_eingabe[0]->setFocus();
}

void frmStrom::eingabeGeaendert()
{
    if (m_grafikfenster && m_grafikfenster->rahmen()) m_grafikfenster->rahmen()->close();
    m_grafik->setEnabled(false);
    for (QLabel* l : m_ergebnis) l->setText(Text(KEIN_WERT));
}

std::array<std::string, 4> frmStrom::felder() const
{
    std::array<std::string, 4> f;
    for (std::size_t i = 0; i < 4; ++i) f[i] = U8(m_eingabe[i]->text());
    return f;
}

std::array<std::string, 3> frmStrom::ergebnistexte() const
{
    std::array<std::string, 3> e;
    for (std::size_t i = 0; i < 3; ++i) e[i] = U8(m_ergebnis[i]->text());
    return e;
}

void frmStrom::berechnen()
{
    const Strom_Ausgang a = Strom_Berechnen(m_aufgabe, felder());
    // A direction written back in its whole degrees is an input change like a typed one; an
    // unchanged text is not.
    for (std::size_t i = 0; i < 4; ++i)
        if (m_eingabe[i]->text() != Text(a.felder[i])) m_eingabe[i]->setText(Text(a.felder[i]));
    // A failure is reported with what was worked out before it already on screen; message 10
    // comes before the results.
    const bool fehler = !a.meldungen.empty() && a.meldungen.back().nummer == 100;
    if (fehler)
        for (std::size_t i = 0; i < 3; ++i) m_ergebnis[i]->setText(Text(a.ergebnisse[i]));
    Meldungen_zeigen(this, a.meldungen, {m_eingabe.begin(), m_eingabe.end()});
    for (std::size_t i = 0; i < 3; ++i) m_ergebnis[i]->setText(Text(a.ergebnisse[i]));
    if (a.grafik) {
        m_werte = a.werte;
        m_grafik->setEnabled(true);
    }
}

void frmStrom::cmdGrafik_Click()
{
    Fehlerfalle(QStringLiteral(" cmdGrafik_Click"), [this] {
        auto* g = qobject_cast<frmStromGrafik*>(dienste().Fenster_oeffnen(QStringLiteral("frmStromGrafik")));
        if (!g) return;
        m_grafikfenster = g;
        const Stromwerte& w = m_werte;
        if (m_aufgabe == Stromaufgabe::Zweite) g->Strom2(w.FdW, w.KdW, w.StR, w.StG, w.KueG, w.FueG);
        else g->Strom1(w.FdW, w.KdW, w.StR, w.StG, w.KueG, w.FueG);
        g->setFocus();
    }, this);
}

bool frmStrom::protokollBereit() const
{
    Rechenmeldungen m;
    Strom_Protokollzeilen(m_aufgabe, felder(), ergebnistexte(), m);
    return m.empty();
}

QString frmStrom::protokollTitel() const
{
    return Text(Strom_Protokolltitel(m_aufgabe));
}

QStringList frmStrom::protokollZeilen() const
{
    Rechenmeldungen m;
    return Zeilen(Strom_Protokollzeilen(m_aufgabe, felder(), ergebnistexte(), m));
}

}  // namespace pelagrix

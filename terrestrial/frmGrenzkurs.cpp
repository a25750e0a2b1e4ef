/*
 * Reads the true bearing to the other vessel and which of six sector-light cases is checked, hands
 * both to Grenzkurs_Berechnen, and shows its two limiting courses, its messages and its drawing.
 * Editing the bearing or clicking a sector option clears the results and puts back the empty
 * drawing, so figures from earlier inputs are not left standing. Both the report lines and the
 * check whether a report is ready go through Grenzkurs_Protokollzeilen; ready means building the
 * lines raised no message.
 */
#include "terrestrial/frmGrenzkurs.h"

#include "terrestrial/frmTerrestrisch.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelagrix {

frmGrenzkurs::frmGrenzkurs(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmGrenzkurs"), eltern)
{
    m_peilung = zahl(QStringLiteral("rwP zum Gegner"), QStringLiteral("°"), feld::Strom);
    m_peilung->setAlignment(Qt::AlignRight);

    auto* rahmen = new QGroupBox(QStringLiteral(" Sektorenlicht des Gegners: "));
    auto* spalte = new QVBoxLayout(rahmen);
    for (int i = 0; i < 6; ++i) {
        // Option i stands for Sektorenlicht value i + 1; licht() and sektor() use the same offset
        // of one.
        auto* o = new QRadioButton(QString::fromUtf8(Sektor_Beschriftung(static_cast<Sektorenlicht>(i + 1))), rahmen);
        spalte->addWidget(o);
        connect(o, &QRadioButton::clicked, this, &frmGrenzkurs::zuruecksetzen);
        m_sektor[std::size_t(i)] = o;
    }
    m_sektor[0]->setChecked(true);
    bereich(rahmen);

    m_erster = ergebnis(QStringLiteral("1. Grenzkurs"));
    m_zweiter = ergebnis(QStringLiteral("2. Grenzkurs"));

    m_pic = new Zeichenflaeche;
    m_pic->setFixedSize(240, 240);
    // The drawing's description is built from the current fields, with the accelerator '&' taken
    // out of the sector caption.
    m_pic->werteSetzen([this] {
        return QStringLiteral("rwP zum Gegner %1°, %2, 1. Grenzkurs %3, 2. Grenzkurs %4")
            .arg(m_peilung->text().trimmed(), QString::fromUtf8(Sektor_Beschriftung(licht())).remove(QLatin1Char('&')),
                 m_erster->text(), m_zweiter->text());
    });
    seitenbereich(m_pic);
    connect(m_peilung, &QLineEdit::textChanged, this, &frmGrenzkurs::zuruecksetzen);
    zuruecksetzen();
}

Sektorenlicht frmGrenzkurs::licht() const
{
    for (std::size_t i = 0; i < m_sektor.size(); ++i)
        if (m_sektor[i]->isChecked()) return static_cast<Sektorenlicht>(int(i) + 1);
    // With no option checked the result is Rot.
    return Sektorenlicht::Rot;
}

void frmGrenzkurs::zuruecksetzen()
{
    ergebnisseZuruecksetzen();
    m_pic->zeichnen(Grenzkurs_Leere_Zeichnung());
}

void frmGrenzkurs::berechnen()
{
    const Grenzkurs_Ausgang a = Grenzkurs_Berechnen(U8(m_peilung->text()), licht());
    // m_peilung is passed as the field the messages concern; the result labels and drawing are
    // written after the messages are shown.
    Meldungen_zeigen(this, a.meldungen, {m_peilung});
    m_erster->setText(Text(a.erster));
    m_zweiter->setText(Text(a.zweiter));
    m_pic->zeichnen(a.zeichnung);
}

bool frmGrenzkurs::protokollBereit() const
{
    Rechenmeldungen m;
    // The lines themselves are thrown away; only whether building them raised any message counts.
    Grenzkurs_Protokollzeilen(licht(), U8(m_peilung->text()), U8(m_erster->text()), U8(m_zweiter->text()), m);
    return m.empty();
}

QString frmGrenzkurs::protokollTitel() const
{
    return QString::fromUtf8(GRENZKURS_TITEL);
}

QStringList frmGrenzkurs::protokollZeilen() const
{
    Rechenmeldungen m;
    return Zeilen(
        Grenzkurs_Protokollzeilen(licht(), U8(m_peilung->text()), U8(m_erster->text()), U8(m_zweiter->text()), m));
}

bool frmGrenzkurs::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The one input field keeps the focus on the arrow keys.
    if (objekt == m_peilung && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Returning true consumes the key before the base filter sees it; every other key goes on
        // to Rechnerfenster.
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) return true;
    }
    return Rechnerfenster::eventFilter(objekt, ereignis);
}

}  // namespace pelagrix

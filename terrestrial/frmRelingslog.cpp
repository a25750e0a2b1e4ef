/*
 * Turns a measured length in metres and a passing time in seconds into Meridiantertien and a speed
 * in knots through Relingslog_Berechnen, and shows its messages against the two input fields. The
 * protocol reads all four values back from the fields and result labels as text, and ausrichten
 * keeps the comma of the terties above that of the speed.
 */
#include "terrestrial/frmRelingslog.h"

#include "terrestrial/frmTerrestrisch.h"
#include "terrestrial/modRelingslog.h"

#include <QLabel>

namespace pelagrix {

frmRelingslog::frmRelingslog(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmRelingslog"), eltern)
{
    m_laenge = zahl(QStringLiteral("Länge in m"), QStringLiteral("m"), feld::Hoehe);
    m_dauer = zahl(QStringLiteral("Dauer in sec"), QStringLiteral("s"), feld::Hoehe);
    m_tertien = ergebnis(QStringLiteral("Meridiantertien"));
    m_fahrt = ergebnis(QStringLiteral("Fahrt in kn"));
    // After the frame's reset to "---".
    connect(m_laenge, &QLineEdit::textChanged, this, &frmRelingslog::ausrichten);
    connect(m_dauer, &QLineEdit::textChanged, this, &frmRelingslog::ausrichten);
}

void frmRelingslog::ausrichten()
{
    // A right-aligned label drops trailing blanks; the terties keep them as room, so that their
    // comma stands above the speed's.
    const QString t = m_tertien->text();
    // For example, "12,3  " counts 2 blanks, so the right margin is the width of two spaces and
    // the text ends where it would if they had been kept.
    qsizetype blanks = 0;
    while (blanks < t.size() && t.at(t.size() - 1 - blanks) == QLatin1Char(' ')) ++blanks;
    m_tertien->setContentsMargins(0, 0, m_tertien->fontMetrics().horizontalAdvance(QString(blanks, ' ')), 0);
}

void frmRelingslog::berechnen()
{
    const Relingslog_Ausgang a = Relingslog_Berechnen(U8(m_laenge->text()), U8(m_dauer->text()));
    Meldungen_zeigen(this, a.meldungen, {m_laenge, m_dauer});
    m_tertien->setText(Text(a.tertien));
    m_fahrt->setText(Text(a.fahrt));
    // The labels have just changed without any field edit, so the margin is redone here.
    ausrichten();
}

QString frmRelingslog::protokollTitel() const
{
    return QString::fromUtf8(RELINGSLOG_TITEL);
}

QStringList frmRelingslog::protokollZeilen() const
{
    Rechenmeldungen m;
    return Zeilen(Relingslog_Protokollzeilen(U8(m_laenge->text()), U8(m_dauer->text()), U8(m_tertien->text()),
                                             U8(m_fahrt->text()), m));
}

}  // namespace pelagrix

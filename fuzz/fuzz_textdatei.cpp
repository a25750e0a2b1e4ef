// The editor's code page 1252: any bytes load, and saving what loaded gives the same bytes back;
// the editor's lines hold no line end and join to the text with its line ends made one form; the
// waypoint and reference-place line readers take any line.
#include "Eingang.h"

#include "core/Textdatei.h"
#include "core/modDateien.h"

#include <QByteArray>
#include <QString>

using namespace pelagrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(laenge));
    const QString text = Cp1252_dekodieren(bytes);
    if (!Nicht_darstellbare_Zeichen(text).isEmpty()) fuzz::Verletzt("geladener Text nicht speicherbar");
    if (Cp1252_kodieren(text) != bytes) fuzz::Verletzt("laden und speichern ungleich");
    const QList<QString> editorzeilen = Editorzeilen_trennen(text);
    for (const QString& z : editorzeilen)
        if (z.contains(QLatin1Char('\r')) || z.contains(QLatin1Char('\n'))) fuzz::Verletzt("Zeilenende in einer Editorzeile");
    QString einheitlich = text;
    einheitlich.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (editorzeilen.join(QLatin1Char('\n')) != einheitlich) fuzz::Verletzt("Editorzeilen ergeben den Text nicht");
    for (const QString& zeile : Zeilen_trennen(text)) {
        Wegpunkt_zerlegen(zeile);
        Bezugsort_zerlegen(zeile);
    }
    return 0;
}

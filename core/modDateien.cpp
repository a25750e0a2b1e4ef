#include "core/modDateien.h"

#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"

#include <QComboBox>
#include <QFileInfo>

namespace pelagrix {

namespace {

// Columns counted from 1, as the file layout names them.
QString Spalten(const QString& zeile, int von, int bis) { return zeile.mid(von - 1, bis - von + 1).trimmed(); }

// Reads the lines of a data file; false when it cannot be read (missing file or folder, a name
// that is empty or names a folder).
bool Zeilen(const QString& name, QStringList& zeilen)
{
    const QString pfad = Datenordner() + name;
    if (name.trimmed().isEmpty() || !QFileInfo(pfad).isFile()) return false;
    return Textdatei_zeilen(pfad, zeilen);
}

// The shared reading rule of both files. The line counter is one byte wide: the 256th line is
// still added, then the counter overflows, reading stops and the file's message is shown (also
// when the 256th line happened to be the last one).
template <typename Satz, typename Zerlegen>
void Lesen(const QString& name, int meldung, QVector<Satz>& liste, QComboBox* box, Zerlegen zerlegen)
{
    liste.clear();
    QStringList zeilen;
    if (!Zeilen(name, zeilen)) {
        Fehlermeldung(meldung);
        return;
    }
    for (int i = 0; i < zeilen.size() && i < MAX_DATEIZEILEN; ++i) {
        liste.append(zerlegen(zeilen[i]));
        if (box) box->addItem(liste.last().Name);
    }
    if (zeilen.size() >= MAX_DATEIZEILEN) Fehlermeldung(meldung);
}

}  // namespace

QVector<WegpunktSatz>& Wegpunktliste()
{
    static QVector<WegpunktSatz> liste;
    return liste;
}

QVector<BezugsortSatz>& Bezugsortliste()
{
    static QVector<BezugsortSatz> liste;
    return liste;
}

WegpunktSatz Wegpunkt_zerlegen(const QString& zeile)
{
    WegpunktSatz s;
    s.Name = Spalten(zeile, 1, 30);
    s.Breite = Spalten(zeile, 31, 38);
    s.VzPhi = Spalten(zeile, 39, 39);
    s.Laenge = Spalten(zeile, 41, 49);
    s.VzLambda = Spalten(zeile, 50, 50);
    return s;
}

BezugsortSatz Bezugsort_zerlegen(const QString& zeile)
{
    BezugsortSatz s;
    s.Name = Spalten(zeile, 1, 28);
    s.Tage = Spalten(zeile, 29, 30);
    s.Stunden = Spalten(zeile, 33, 34);
    return s;
}

void Wegpunkte_lesen(QComboBox* liste)
{
    Lesen(Einstellungen().Wegpunktdatei, 12, Wegpunktliste(), liste, Wegpunkt_zerlegen);
}

void Bezugsorte_lesen(QComboBox* liste)
{
    Lesen(Einstellungen().Bezugsortdatei, 17, Bezugsortliste(), liste, Bezugsort_zerlegen);
}

void Listeneintrag_waehlen(QComboBox* liste, const QString& index)
{
    if (!liste) return;
    bool ok = false;
    const int i = index.trimmed().toInt(&ok);
    liste->setCurrentIndex(ok && i >= 0 && i < liste->count() ? i : -1);
}

}  // namespace pelagrix

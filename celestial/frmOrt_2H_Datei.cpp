// The position-line file behind the main window's "&Datei" menu: open and save under a name.

#include "celestial/frmOrt_2H.h"

#include "celestial/frmBVGrafik.h"

#include "celestial/modStandlinienDatei.h"
#include "core/Dialogdienst.h"
#include "core/Eingabefelder.h"
#include "core/Formatierung.h"
#include "core/Textdatei.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>

namespace pelagrix {

void frmOrt_2H::MenuDatei_Click(int eintrag)
{
    cmdDatei_Click(eintrag);
}

void frmOrt_2H::cmdDatei_Click(int eintrag)
{
    // Only entries 1 (open) and 3 (save under a name) do anything; every other entry is ignored.
    if (eintrag != 1 && eintrag != 3) return;
    falle(QStringLiteral(" cmdDatei_Click"), [this, eintrag] {
        Dateiauswahl a;
        a.ordner = Datenordner();
        a.filter = {QStringLiteral("Standlinien (*.o2h)"), QStringLiteral("Alle Dateien (*.*)")};
        a.standardEndung = QStringLiteral("o2h");
        if (eintrag == 1) {
            a.titel = QStringLiteral("Standlinien öffnen");
            const QString pfad = Dialogdienst::instanz().dateiOeffnen(this, a);
            // An empty path means the dialog was cancelled, and nothing happens.
            if (!pfad.isEmpty()) Standlinien_lesen(pfad);
        } else {
            a.titel = QStringLiteral("Standlinien speichern unter");
            const QString vorschlag = Text(Standlinien_Dateivorschlag(U8(m_linie[0].datum->anzeige())));
            if (!vorschlag.isEmpty()) a.vorschlag = vorschlag + QStringLiteral(".o2h");
            const QString pfad = Dialogdienst::instanz().dateiSpeichern(this, a);
            if (!pfad.isEmpty()) Standlinien_speichern(pfad);
        }
    });
}

bool frmOrt_2H::Standlinien_lesen(const QString& pfad)
{
    // The reader takes the whole file or nothing, so a damaged file leaves the window as it was.
    StandlinienLesung lesung;
    // The message is preset, so a file that cannot be opened or read reports the file error. At
    // most 8192 bytes are read.
    lesung.meldung = STANDLINIENDATEI_MELDUNG;
    QFile f(pfad);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.read(8192);
        if (f.error() == QFileDevice::NoError) lesung = Standlinien_lesen_bytes(bytes.toStdString());
    }
    if (lesung.meldung != 0) {
        Fehlermeldung(lesung.meldung, {}, this);
        return false;
    }
    const int n = int(lesung.datei.linien.size());
    // Lines are shown first, then each is filled and reduced in order, as if its "Rechne" were
    // pressed.
    Standlinien_zeigen(n);
    for (int i = 0; i < n; ++i) {
        eingabenSetzen(i, lesung.datei.linien[std::size_t(i)]);
        cmdBerechnen_Click(i + 1);
    }
    Standardknopf_setzen(0);
    m_linie[0].datum->setFocus(Qt::OtherFocusReason);
    const QString titel = Text(Standlinien_Fenstertitel(U8(QFileInfo(pfad).fileName())));
    setWindowTitle(titel);
    // The MDI frame, when there is one, gets the same title as the window.
    if (rahmen()) rahmen()->setWindowTitle(titel);
    return true;
}

bool frmOrt_2H::Standlinien_speichern(const QString& pfad)
{
    Standliniendatei d;
    // Only the m_n lines shown are saved.
    for (int i = 0; i < m_n; ++i) d.linien.push_back(eingaben(i));
    const StandlinienSpeicherung s = pelagrix::Standlinien_speichern(d);
    // grund starts as the formatter's error text; Textdatei_schreiben may replace it with the
    // reason the write failed. The bytes are decoded from Cp1252 before they are written.
    QString grund = Text(s.fehler);
    if (s.ok && Textdatei_schreiben(pfad, Cp1252_dekodieren(QByteArray::fromStdString(s.bytes)), &grund)) {
        const QString titel = Text(Standlinien_Fenstertitel(U8(QFileInfo(pfad).fileName())));
        setWindowTitle(titel);
        if (rahmen()) rahmen()->setWindowTitle(titel);
        return true;
    }
    const QString text = QStringLiteral("Die Standlinien konnten nicht gespeichert werden. Grund: ") + grund;
    Dialogdienst::instanz().meldung(this, {QStringLiteral("Pelagrix"), text, Symbol::Warnung, Ok});
    return false;
}

}  // namespace pelagrix

// A line's inputs: read and written through the table of field kinds, moved by the running fix,
// copied from the line before, cleared.

#include "celestial/frmOrt_2H.h"
#include "celestial/frmOrt_2H_Felder.h"

#include "celestial/frmBVGrafik.h"
#include "celestial/frmVersegelung.h"
#include "core/Dialogdienst.h"
#include "core/Formatierung.h"

#include <QComboBox>
#include <QPointer>

namespace pelagrix {

StandlinienEingaben frmOrt_2H::eingaben(int linie) const
{
    // The texts are read as shown, masks included, so an empty masked box comes through with its
    // "_" placeholders. The body is the list index, where −1 means none.
    const Linie& l = m_linie[std::size_t(linie)];
    StandlinienEingaben e;
    e.gestirn = l.gestirn->currentIndex();
    for (const ortlinie::Feldart& a : ortlinie::Feldarten()) {
        if (a.text) e.*a.text = U8(ortlinie::Anzeige(l, a));
        if (a.buchstabe) e.*a.buchstabentext = U8((l.*a.buchstabe)->buchstabe());
    }
    return e;
}

void frmOrt_2H::eingabenSetzen(int linie, const StandlinienEingaben& e)
{
    Linie& l = m_linie[std::size_t(linie)];
    // Only what differs is written, so that the change rules see the changes the user would see.
    if (l.gestirn->currentIndex() != e.gestirn) l.gestirn->setCurrentIndex(e.gestirn);
    for (const ortlinie::Feldart& a : ortlinie::Feldarten()) {
        if (!a.text) continue;
        const QString t = Text(e.*a.text);
        if (ortlinie::Anzeige(l, a) != t) {
            if (a.maske) (l.*a.maske)->setzen(t);
            else (l.*a.zahl)->setText(t);
        }
        if (!a.buchstabe) continue;
        Hemisphaere* h = l.*a.buchstabe;
        const QString b = Text(e.*a.buchstabentext);
        if (h->buchstabe() == b) continue;
        // A changed letter runs the change rules for the line, which also closes the plot.
        h->setzen(b);
        geaendert(linie, true);
    }
}

int frmOrt_2H::Gestirn_uebernehmen(const StandlinienEingaben& e)
{
    for (int i = 0; i < int(m_linie.size()); ++i) {
        const Linie& l = m_linie[std::size_t(i)];
        if (l.gestirn->currentIndex() >= 0 || l.sextant->anzeige() != Text(LEER_BREITE)) continue;
        if (i >= m_n) Standlinien_zeigen(i + 1);
        // The line's eye height and index correction stay as they are.
        StandlinienEingaben neu = eingaben(i);
        neu.gestirn = e.gestirn;
        neu.datum = e.datum;
        neu.uhrzeit = e.uhrzeit;
        neu.breite = e.breite;
        neu.breiteVz = e.breiteVz;
        neu.laenge = e.laenge;
        neu.laengeVz = e.laengeVz;
        eingabenSetzen(i, neu);
        Standardknopf_setzen(i);
        return i;
    }
    return -1;
}

void frmOrt_2H::cmdVersegelung_Click(int index)
{
    if (index < 0 || index > 2) return;
    falle(QStringLiteral(" cmdVersegelung_Click"), [this, index] {
        const Linie& start = m_linie[0];
        QPointer<frmVersegelung> d = new frmVersegelung(start.breite->anzeige(), start.vzPhi->buchstabe(),
                                                        start.laenge->anzeige(), start.vzLambda->buchstabe(), window());
        Dialogdienst::instanz().modal(d);
        // The QPointer is null if the dialog was destroyed during the modal run, and then nothing
        // is done.
        if (!d) return;
        const VersegelungErgebnis r = d->ergebnis();
        delete d;
        // If the result was not taken, the line is left unchanged.
        if (!r.uebernommen) return;
        StandlinienEingaben e = eingaben(index);
        e.breite = r.breite;
        e.breiteVz = r.breiteVz;
        e.laenge = r.laenge;
        e.laengeVz = r.laengeVz;
        eingabenSetzen(index, e);
        Standardknopf_setzen(index);
        m_linie[std::size_t(index)].breite->setFocus(Qt::OtherFocusReason);
    });
}

void frmOrt_2H::lblDaten_Click(int i)
{
    const int ziel = i / 10 + 1;
    if (ziel < 1 || ziel > 2 || i % 10 > 2) return;
    const Linie& nach = m_linie[std::size_t(ziel)];
    StandlinienEingaben e = eingaben(ziel);
    const StandlinienEingaben q = eingaben(ziel - 1);
    QWidget* fokus = nullptr;
    switch (i % 10) {
    case 0:
        e.datum = q.datum;
        fokus = nach.datum;
        // From line 2 to line 3 the time goes with the date: the sights follow one another.
        if (ziel == 2) {
            e.uhrzeit = q.uhrzeit;
            fokus = nach.uhrzeit;
        }
        break;
    case 1:
        e.breite = q.breite;
        e.breiteVz = q.breiteVz;
        e.laenge = q.laenge;
        e.laengeVz = q.laengeVz;
        fokus = nach.breite;
        break;
    case 2:
        e.augeshoehe = q.augeshoehe;
        e.index = q.index;
        fokus = nach.augeshoehe;
        break;
    }
    eingabenSetzen(ziel, e);
    Standardknopf_setzen(ziel);
    fokus->setFocus(Qt::OtherFocusReason);
}

void frmOrt_2H::cmdLoeschen_Click()
{
    for (int i = 0; i < 3; ++i) {
        StandlinienEingaben e;
        e.gestirn = GESTIRN_KEINES;
        e.datum = LEER_DATUM;
        e.uhrzeit = LEER_UHRZEIT;
        e.breite = LEER_BREITE;
        e.breiteVz = "N";
        e.laenge = LEER_LAENGE;
        e.laengeVz = "W";
        e.sextant = LEER_BREITE;
        eingabenSetzen(i, e);
    }
    Standlinien_zeigen(1);
}

}  // namespace pelagrix

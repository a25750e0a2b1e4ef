#include "core/Uebungsblatt.h"

#include "core/Eingabefelder.h"
#include "core/Fensterzustand.h"
#include "core/Formfenster.h"
#include "core/Tastaturregeln.h"
#include "core/Uebungsmodus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace pelagrix {

namespace {

QString Ohne_Zugriffszeichen(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.simplified();
}

// The caption of an input: the label that names it, else the texts left of it in its row.
QString Eingabename(QWidget* fenster, QWidget* feld)
{
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        if (l->buddy() == feld && !l->text().isEmpty()) return Ohne_Zugriffszeichen(l->text());
    QWidget* w = feld;
    // A box inside a frame (with its unit) stands in the row as the frame.
    while (w->parentWidget() && w->parentWidget() != fenster && !w->parentWidget()->layout()) w = w->parentWidget();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return {};
}

// The open boxes and switches of the window in reading order, by caption: the task of a window
// that writes no record.
QStringList Offene_Eingaben(QWidget* fenster)
{
    QStringList zeilen;
    for (QWidget* w : Lesefolge(fenster)) {
        if (!w->isVisibleTo(fenster) || !w->isEnabled()) continue;
        if (auto* box = qobject_cast<QLineEdit*>(w); box && !box->isReadOnly()) {
            QString wert = qobject_cast<Maskenfeld*>(box) ? static_cast<Maskenfeld*>(box)->anzeige() : box->text();
            if (auto* h = qobject_cast<Hemisphaere*>(box->property("pelagrixHemisphaere").value<QObject*>()))
                wert += QLatin1Char(' ') + h->buchstabe();
            const QString name = Eingabename(fenster, box);
            zeilen << (name.isEmpty() ? wert : name + QStringLiteral(": ") + wert);
        } else if (auto* o = qobject_cast<QRadioButton*>(w); o && o->isChecked()) {
            zeilen << Ohne_Zugriffszeichen(o->text());
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            zeilen << Ohne_Zugriffszeichen(c->text()) + (c->isChecked() ? QStringLiteral(": ja") : QStringLiteral(": nein"));
        } else if (auto* l = qobject_cast<QComboBox*>(w); l && !l->currentText().isEmpty()) {
            const QString name = Eingabename(fenster, l);
            zeilen << (name.isEmpty() ? l->currentText() : name + QStringLiteral(": ") + l->currentText());
        }
    }
    return zeilen;
}

}  // namespace

QStringList Eingabezeilen(const QStringList& mit, const QStringList& ohne)
{
    int ende = int(mit.size());
    for (int i = 0; i < mit.size(); ++i)
        if (i >= ohne.size() || mit[i] != ohne[i] || mit[i].startsWith(QStringLiteral("Ergebnis"))) {
            ende = i;
            break;
        }
    return mit.mid(0, ende);
}

QList<Blattaufgabe> Blattaufgaben(Formfenster* fenster, std::uint32_t ab, Uebungsstufe stufe, int anzahl)
{
    QList<Blattaufgabe> aufgaben;
    if (!fenster) return aufgaben;
    // A practice running in the window ends first: the sheet must not take its hidden results.
    if (Uebungsmodus* u = Uebungsmodus::in(fenster)) u->beenden();
    const Uebungsbeschreibung b = fenster->uebung();
    if (b.leer()) return aufgaben;
    const Fensterzustand zustand(fenster);
    for (int k = 0; k < anzahl; ++k) {
        Blattaufgabe a;
        a.nummer = ab + std::uint32_t(k);
        const Uebungsfall* fall = Aufgabe_stellen(b, a.nummer, stufe);
        a.fall = fall ? fall->name : QString();
        a.gerechnet = fall && fenster->uebungRechnen();
        if (a.gerechnet) {
            const QStringList mit = fenster->uebungsloesung();
            // The lines again with the answered results hidden: the first one that changes asks
            // for one (figures the window repeats from its inputs stay in the task).
            QList<QPair<QLabel*, QString>> ergebnisse;
            for (const Uebungsantwort& r : b.antworten)
                if (r.ergebnis && Gefragt(r)) ergebnisse.append({r.ergebnis, r.ergebnis->text()});
            for (const auto& e : ergebnisse) e.first->setText(QStringLiteral("?"));
            const QStringList ohne = fenster->uebungsloesung();
            for (const auto& e : ergebnisse) e.first->setText(e.second);
            a.aufgabe = Eingabezeilen(mit, ohne);
            if (a.aufgabe.isEmpty()) a.aufgabe = Offene_Eingaben(fenster);
            for (const Uebungsantwort& r : b.antworten) {
                if (!r.ergebnis || !Gefragt(r)) continue;
                a.gesucht << Ergebnisname(r.ergebnis);
                a.loesung << Ergebnisname(r.ergebnis) + QStringLiteral(": ") + r.ergebnis->text();
            }
        }
        aufgaben << a;
    }
    zustand.wiederherstellen();
    return aufgaben;
}

}  // namespace pelagrix

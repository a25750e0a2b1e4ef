/*
 * Carries a start position forward by course and distance in a modal dialog. The constructor lays
 * out four labelled rows with hemisphere pickers and the buttons, fills in the start position
 * passed to it, and makes itself event filter of every input box. Übernehmen gathers the box texts
 * and lets Versegelung_uebernehmen compute. It shows that call's messages, focusing the named box,
 * and accepts the dialog only when the result was taken over; the caller then reads ergebnis().
 */
#include "celestial/frmVersegelung.h"

#include "core/Dialogdienst.h"
#include "core/Einheitklick.h"
#include "core/Eingabefelder.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/Symbole.h"
#include "core/modFehlerbehandlung.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelagrix {

frmVersegelung::frmVersegelung(const QString& breite, const QString& breiteVz, const QString& laenge,
                               const QString& laengeVz, QWidget* eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmVersegelung"));
    setWindowTitle(QStringLiteral("Versegelung"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(10, 10, 10, 10);
    haupt->setSpacing(14);
    auto* gitter = new QGridLayout;
    gitter->setHorizontalSpacing(8);
    gitter->setVerticalSpacing(6);
    haupt->addLayout(gitter);

    auto breiteFeld = [](QLineEdit* f) {
        // Masked position boxes get a fixed width of eleven digit advances plus a small margin.
        f->setFixedWidth(f->fontMetrics().horizontalAdvance(QString(11, '0')) + 8);
    };
    m_breite = new Maskenfeld(feld::Breite);
    breiteFeld(m_breite);
    m_laenge = new Maskenfeld(feld::Laenge);
    breiteFeld(m_laenge);
    m_kurs = new Zahlenfeld(feld::Besteck);
    m_distanz = new Zahlenfeld(feld::Besteck);
    // Course and distance boxes are sized for eight digits.
    for (Zahlenfeld* f : {m_kurs, m_distanz}) f->setFixedWidth(f->fontMetrics().horizontalAdvance(QString(8, '0')) + 8);
    // Hemisphere pickers for N/S and E/W start at N and E until the passed signs are set below.
    m_vzPhi = new Hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"), this);
    m_vzLambda = new Hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"), this);

    auto zeile = [&](int z, const QString& text, const QString& zeichen, QWidget* feld, const QString& einheit,
                     QWidget* daneben) {
        auto* l = new QLabel(text, this);
        l->setBuddy(feld);
        gitter->addWidget(l, z, 0);
        if (!zeichen.isEmpty()) gitter->addWidget(new QLabel(zeichen, this), z, 1);
        gitter->addWidget(Eingaberahmen(feld, einheit, this), z, 2);
        if (daneben) gitter->addWidget(daneben, z, 3);
        // Every input box passes its events through eventFilter, where Enter becomes a click on
        // Übernehmen.
        feld->installEventFilter(this);
    };
    zeile(0, QStringLiteral("Breite Startort"), QStringLiteral("φ"), m_breite, {}, m_vzPhi);
    zeile(1, QStringLiteral("Länge Startort"), QStringLiteral("λ"), m_laenge, {}, m_vzLambda);
    zeile(2, QStringLiteral("Kurs"), {}, m_kurs, QStringLiteral(" °"), nullptr);
    zeile(3, QStringLiteral("Distanz"), {}, m_distanz, QStringLiteral("sm"), nullptr);
    // The empty row below the four rows takes any extra height, so the rows stay together at the
    // top.
    gitter->setRowStretch(4, 1);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->setSpacing(6);
    m_uebernehmen = Befehlsknopf(QStringLiteral("Übernehmen"), this);
    m_uebernehmen->setDefault(true);
    m_abbrechen = Befehlsknopf(QStringLiteral("Abbrechen"), this);
    for (auto* b : {m_uebernehmen, m_abbrechen}) knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    auto* hilfe = Hilfeknopf(this);
    knoepfe->addWidget(hilfe, 0, Qt::AlignRight);
    haupt->addLayout(knoepfe);

    connect(m_uebernehmen, &QPushButton::clicked, this, &frmVersegelung::cmdBerechnen_Click);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QToolButton::clicked, this, [] { Hilfe_zeigen(VERSEGELUNG_HILFETHEMA); });

    // The passed start position is set inside Fehlerfalle under the name " Form_Load"; the lambda
    // captures by reference and runs during this call.
    Fehlerfalle(QStringLiteral(" Form_Load"), [&] {
        m_breite->setzen(breite);
        m_vzPhi->setzen(breiteVz);
        m_laenge->setzen(laenge);
        m_vzLambda->setzen(laengeVz);
    }, this);

    // Tab order runs through the four boxes to the two buttons; the hemisphere pickers are not in
    // this chain.
    setTabOrder(m_breite, m_laenge);
    setTabOrder(m_laenge, m_kurs);
    setTabOrder(m_kurs, m_distanz);
    setTabOrder(m_distanz, m_uebernehmen);
    setTabOrder(m_uebernehmen, m_abbrechen);
    // SetFixedSize keeps the dialog at the size its layout asks for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmVersegelung::cmdBerechnen_Click()
{
    Fehlerfalle(QStringLiteral(" cmdBerechnen_Click"), [this] {
        VersegelungEingaben e;
        // Masked boxes give their shown text through anzeige, number boxes through text.
        e.breite = U8(m_breite->anzeige());
        e.breiteVz = U8(m_vzPhi->buchstabe());
        e.laenge = U8(m_laenge->anzeige());
        e.laengeVz = U8(m_vzLambda->buchstabe());
        e.kurs = U8(m_kurs->text());
        e.distanz = U8(m_distanz->text());
        const VersegelungErgebnis r = Versegelung_uebernehmen(e);
        // The boxes show the values that were used, "_" completed with "0".
        if (m_breite->anzeige() != Text(r.eingaben.breite)) m_breite->setzen(Text(r.eingaben.breite));
        if (m_laenge->anzeige() != Text(r.eingaben.laenge)) m_laenge->setzen(Text(r.eingaben.laenge));
        // Messages are shown one after another, each moving the focus to its box, so with several
        // the last named box keeps the focus.
        for (const Versegelungsmeldung& m : r.meldungen) {
            Fehlermeldung(m.nummer, Text(m.text), this);
            QWidget* fokus = nullptr;
            switch (m.fokus) {
            case Versegelungsfeld::Breite: fokus = m_breite; break;
            case Versegelungsfeld::Laenge: fokus = m_laenge; break;
            case Versegelungsfeld::Kurs: fokus = m_kurs; break;
            case Versegelungsfeld::Distanz: fokus = m_distanz; break;
            case Versegelungsfeld::Keines: break;
            }
            if (fokus) fokus->setFocus(Qt::OtherFocusReason);
        }
        // When nothing was taken over the dialog stays open with the corrected boxes, and
        // m_ergebnis keeps its previous value.
        if (!r.uebernommen) return;
        m_ergebnis = r;
        accept();
    }, this);
}

void frmVersegelung::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // After showing, the focus starts on course, since the position arrives filled in.
    m_kurs->setFocus(Qt::OtherFocusReason);
}

bool frmVersegelung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Enter must reach "Übernehmen" also while a masked box is incomplete.
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Return and keypad Enter are both handled; returning true consumes the key, so the box
        // never sees it.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            m_uebernehmen->click();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void frmVersegelung::keyPressEvent(QKeyEvent* e)
{
    // F1 opens the same help topic as the help button.
    if (e->key() == Qt::Key_F1) {
        Hilfe_zeigen(VERSEGELUNG_HILFETHEMA);
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace pelagrix

/*
 * Keyboard checks run against a live window. Tabrunde presses real Tab keys through QTest and
 * reads the focus after each press via Fokus(). Tabziele lists the stops the round should reach,
 * for comparison, and Lesefolge_pruefen judges the geometry of a recorded round. The access-key
 * checks read captions through Beschriftung and Zugriffsbuchstabe. Tabrunde needs the focus
 * already inside the window before it is called.
 */
#include "support/Tastaturpruefung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QTest>

namespace pelagrix::test {

// Gives a form like: class, "#" and object name, then the caption in quotes. A widget without a
// caption is followed, in parentheses, by the text of the first label in its window whose buddy it
// is.
QString Name(const QWidget* w)
{
    if (!w) return QStringLiteral("<nichts>");
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    else if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) s += '#' + w->objectName();
    if (!text.isEmpty()) s += " \"" + text + '"';
    // A box without a name of its own is known by the caption that names it.
    if (text.isEmpty() && w->parentWidget()) {
        for (auto* l : w->window()->findChildren<QLabel*>())
            if (l->buddy() == w) return s + " (" + l->text() + ')';
    }
    return s;
}

QWidget* Fokus()
{
    QWidget* f = QApplication::focusWidget();
    // The popup of a drop-down list is a window of its own whose parent chain ends at the list.
    for (QWidget* w = f; w; w = w->parentWidget())
        if (auto* c = qobject_cast<QComboBox*>(w); c && w != f) return c;
    return f;
}

QList<QWidget*> Tabziele(QWidget* fenster)
{
    QList<QWidget*> ziele;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // A widget with a focus proxy is skipped, because the focus goes to the proxy, which is
        // listed on its own.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(fenster) || !w->isEnabled()) continue;
        if (w->focusProxy()) continue;
        // Parts of a compound control (the line edit of an editable list) are its stop.
        bool teil = false;
        // Any combo box between the widget and the window marks the widget as part of that box.
        for (QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
            if (qobject_cast<QComboBox*>(p)) teil = true;
        if (!teil) ziele << w;
    }
    return ziele;
}

QList<QWidget*> Tabrunde(QWidget* fenster, bool vorwaerts, QStringList& fehler)
{
    QList<QWidget*> runde;
    QWidget* start = Fokus();
    if (!start || !fenster->isAncestorOf(start)) {
        fehler << QStringLiteral("Fokus vor der Runde nicht im Fenster: %1").arg(Name(start));
        return runde;
    }
    runde << start;
    for (int i = 0; i < 200; ++i) {
        // The key goes to the widget that really holds the focus, which may be an open popup
        // rather than the box Fokus() reports.
        QTest::keyClick(QApplication::focusWidget(), vorwaerts ? Qt::Key_Tab : Qt::Key_Backtab,
                        vorwaerts ? Qt::NoModifier : Qt::ShiftModifier);
        // A list that opens as it gets the focus does so from the event loop.
        QTest::qWait(5);
        QWidget* jetzt = Fokus();
        // The round ends without adding the start a second time.
        if (jetzt == start) return runde;
        if (!jetzt || !fenster->isAncestorOf(jetzt)) {
            fehler << QStringLiteral("%1 verlässt das Fenster nach %2: %3")
                          .arg(vorwaerts ? "Tab" : "Umschalt+Tab", Name(runde.last()), Name(jetzt));
            return runde;
        }
        if (jetzt == runde.last()) {
            fehler << QStringLiteral("%1 bleibt stehen in %2").arg(vorwaerts ? "Tab" : "Umschalt+Tab", Name(jetzt));
            return runde;
        }
        // Coming back to an earlier stop that is not the start means the focus is caught in a
        // smaller loop.
        if (runde.contains(jetzt)) {
            fehler << QStringLiteral("%1 kreist ohne den Anfang: zurück zu %2").arg(vorwaerts ? "Tab" : "Umschalt+Tab", Name(jetzt));
            return runde;
        }
        runde << jetzt;
    }
    fehler << QStringLiteral("Tab kehrt nicht zum Anfang zurück");
    return runde;
}

QStringList Lesefolge_pruefen(QWidget* fenster, const QList<QWidget*>& runde)
{
    QStringList fehler;
    // The round is a cycle that may start anywhere: its one step back to the beginning is allowed.
    const int n = int(runde.size());
    // A round of one stop has no pairs to judge.
    for (int i = 0; n > 1 && i < n; ++i) {
        QWidget* va = runde[i];
        QWidget* vb = runde[(i + 1) % n];
        const QRect a(va->mapTo(fenster, QPoint(0, 0)), va->size());
        const QRect b(vb->mapTo(fenster, QPoint(0, 0)), vb->size());
        const int dy = b.center().y() - a.center().y();
        // Two stops share a row when their centres differ vertically by less than half the smaller
        // height plus one. Example: heights 20 and 30 give a limit of 11, so dy 10 counts as the
        // same row.
        const bool gleicheZeile = std::abs(dy) < std::min(a.height(), b.height()) / 2 + 1;
        const bool rechtsDavon = b.left() >= a.right();
        bool gut = true;
        // A stop in a lower row is always allowed. A stop in a higher row must start at or beyond
        // the right edge of the previous one.
        if (gleicheZeile) gut = b.center().x() > a.center().x();
        else if (dy < 0) gut = rechtsDavon;
        if (!gut)
            fehler << QStringLiteral("%1 (bei %2,%3) vor %4 (bei %5,%6)")
                          .arg(Name(va)).arg(a.x()).arg(a.y())
                          .arg(Name(vb)).arg(b.x()).arg(b.y());
    }
    // One bad step is tolerated, namely the wrap back to the beginning. Example: A, B and C in
    // reading order produce one fault, at C to A, so the result is empty.
    return fehler.size() <= 1 ? QStringList() : fehler;
}

namespace {

QString Beschriftung(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    // A label counts only when it has a buddy, since its access key moves the focus to that buddy.
    if (auto* l = qobject_cast<const QLabel*>(w); l && l->buddy()) return l->text();
    return {};
}

}  // namespace

QList<QWidget*> Zugriffsziele(QWidget* fenster, QChar buchstabe)
{
    QList<QWidget*> ziele;
    // The letter searched for is compared in upper case.
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (w->isVisibleTo(fenster) && !Zugriffsbuchstabe(Beschriftung(w)).isNull()
            && Zugriffsbuchstabe(Beschriftung(w)) == buchstabe.toUpper())
            ziele << w;
    return ziele;
}

QStringList Doppelte_Zugriffstasten(QWidget* fenster)
{
    QMap<QChar, QStringList> texte;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster)) continue;
        const QChar c = Zugriffsbuchstabe(Beschriftung(w));
        if (c.isNull()) continue;
        // Each distinct caption is stored once per letter. A letter claimed by two different
        // captions becomes one fault line, and QMap orders the lines by letter.
        if (!texte[c].contains(Beschriftung(w))) texte[c] << Beschriftung(w);
    }
    QStringList fehler;
    for (auto it = texte.cbegin(); it != texte.cend(); ++it)
        if (it.value().size() > 1) fehler << QStringLiteral("Alt+%1: %2").arg(it.key(), it.value().join(", "));
    return fehler;
}

}  // namespace pelagrix::test

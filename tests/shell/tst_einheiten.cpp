// Units written beside an input box ("h", " m", "'", " °") belong to it: a click on the unit puts
// the focus into the box with its whole text selected, as a click into the box itself would.

#include "support/Testumgebung.h"

#include "almanac/frmSternkarte.h"
#include "core/Eingabefelder.h"
#include "shell/frmOptionen.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// The label of that text in the same parent as the box (the row the unit stands in).
QLabel* Einheit(QWidget* box, const QString& text)
{
    for (QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == text) return l;
    return nullptr;
}

void Klick_pruefen(QWidget* fenster, QLineEdit* box, const QString& einheit)
{
    QVERIFY(QTest::qWaitForWindowActive(fenster->window()));
    box->setText(QStringLiteral("12"));
    box->clearFocus();
    QLabel* l = Einheit(box, einheit);
    QVERIFY2(l, qPrintable(einheit));
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    QTRY_VERIFY2(box->hasFocus(), qPrintable(einheit));
    QTest::qWait(1);
    QCOMPARE(box->selectedText(), QStringLiteral("12"));
}

}  // namespace

class TstEinheiten : public QObject {
    Q_OBJECT

private slots:
    // The star chart and the sight planning share the offset box with its unit.
    void sternkarte_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Sternkarte") << "frmSternkarte";
        QTest::newRow("Sternauswahl") << "frmSternauswahl";
    }
    void sternkarte()
    {
        QFETCH(QString, fenster);
        Fensterumgebung u;
        u.bereich.resize(1200, 800);
        u.bereich.show();
        Werkzeugfenster* f = u.oeffnen(fenster);
        QVERIFY(f);
        auto* utc = f->findChild<QLineEdit*>(QStringLiteral("txtUTC"));
        QVERIFY(utc);
        Klick_pruefen(f, utc, QStringLiteral("h"));
    }

    void optionen_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("einheit");
        QTest::newRow("Missweisung") << 0 << " °";
        QTest::newRow("Augeshöhe") << 1 << " m";
        QTest::newRow("Indexberichtigung") << 2 << "'";
        QTest::newRow("Zeitzone") << 3 << " h";
    }
    void optionen()
    {
        QFETCH(int, box);
        QFETCH(QString, einheit);
        Fensterumgebung u;
        frmOptionen d(u.haupt);
        d.show();
        QLineEdit* boxen[] = {d.missweisung(), d.augeshoehe(), d.indexberichtigung(), d.zeitzone()};
        d.reiter()->setCurrentIndex(0);  // "Allgemein"
        QTRY_VERIFY(boxen[box]->isVisible());
        Klick_pruefen(&d, boxen[box], einheit);
    }
};

QTEST_MAIN(TstEinheiten)
#include "tst_einheiten.moc"

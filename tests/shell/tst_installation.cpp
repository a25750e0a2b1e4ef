// The installed program: layout, desktop files, where the data folder lands, sharp pictograms.
//
// The suite installs the build tree with DESTDIR into a temporary root and copies itself into the
// installed bin folder. Started from there with "--installiert", the copy does what the program
// does when a calculator writes its protocol (same application name, same data-folder logic, same
// protocol code) under a private home; the suite then looks at the files from outside. The program
// itself has no switch or environment variable for this, so the copy stands in for it.

#include "core/Symbole.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modProtokoll.h"
#include "support/Testumgebung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace pelagrix;

namespace {

const QString PRAEFIX = QStringLiteral("/usr");
const QString ID = QStringLiteral(PELAGRIX_ID);
const QByteArray KOPF = "Pelagrix - Protokoll\r\n";
const QString TITEL = QStringLiteral("Installationsprobe");

// What the copy inside the installed tree does: set up as the program does, write one protocol
// record, report the data folder on stdout. Exit code 0 when nothing went wrong.
int ImInstalliertenBaum(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelagrix"));
    QApplication::setOrganizationName(QStringLiteral("Pelagrix"));
    test::Dialogrekorder dialoge;
    Einstellungen_laden();
    Protokolldatei datei;
    const int code = Protokoll_oeffnen(datei);
    if (code != 0) {
        std::fprintf(stderr, "Protokoll_oeffnen: %d (%s)\n", code, qPrintable(Protokollpfad()));
        return 2;
    }
    datei.zeilen({QString(), QString(), Protokoll_Titelzeile(TITEL)});
    datei.schliessen();
    std::printf("%s\n%s\n", qPrintable(Datenordner()), qPrintable(Protokollpfad()));
    return dialoge.meldungen.isEmpty() ? 0 : 3;
}

struct Lauf {
    int code = -1;
    QString ausgabe;
    QString fehler;
    QString datenordner() const { return ausgabe.section('\n', 0, 0); }
    QString protokoll() const { return ausgabe.section('\n', 1, 1); }
    QString bericht() const { return QStringLiteral("Code %1\nstdout: %2\nstderr: %3").arg(code).arg(ausgabe, fehler); }
};

Lauf Starten(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung = {})
{
    QProcess p;
    p.setProgram(programm);
    p.setArguments(argumente);
    if (!umgebung.isEmpty()) p.setProcessEnvironment(umgebung);
    p.start();
    Lauf l;
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        l.fehler = QStringLiteral("nicht beendet: ") + p.errorString();
        return l;
    }
    l.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.ausgabe = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    l.fehler = QString::fromLocal8Bit(p.readAllStandardError());
    return l;
}

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

}  // namespace

class TstInstallation : public QObject {
    Q_OBJECT

    QTemporaryDir m_wurzel;  // DESTDIR of the installation
    QString m_bin;           // installed bin folder
    QString m_beispiele;     // installed sample files
    QString m_kopie;         // this suite, copied beside the installed program

    QString installiert(const QString& relativ) const { return m_wurzel.path() + PRAEFIX + '/' + relativ; }

    // A private home: no settings, no data, no system-wide samples but those of the root.
    QProcessEnvironment Privat(const QString& home) const
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("HOME"), home);
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) u.remove(QString::fromLatin1(v));
        u.insert(QStringLiteral("XDG_DATA_DIRS"), m_wurzel.path() + QStringLiteral("/keine-systemdaten"));
        return u;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_wurzel.isValid());
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("DESTDIR"), m_wurzel.path());
        const Lauf l = Starten(QStringLiteral(PELAGRIX_CMAKE),
                               {QStringLiteral("--install"), QStringLiteral(PELAGRIX_BAUORDNER), QStringLiteral("--prefix"), PRAEFIX}, u);
        QVERIFY2(l.code == 0, qPrintable(l.bericht()));
        m_bin = installiert(QStringLiteral("bin/"));
        m_beispiele = installiert(QStringLiteral("share/pelagrix/Daten/"));
        m_kopie = m_bin + QStringLiteral("tst_installation");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), m_kopie));
    }

    void dateienDerInstallation_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("kante");  // pixels of a PNG icon, 0 for other files
        QTest::newRow("Programm") << "bin/Pelagrix" << 0;
        QTest::newRow("Wegpunkte") << "share/pelagrix/Daten/WP_Standard.txt" << 0;
        QTest::newRow("Bezugsorte") << "share/pelagrix/Daten/BO_Europa.txt" << 0;
        QTest::newRow("Desktop") << "share/applications/" + ID + ".desktop" << 0;
        QTest::newRow("Metainfo") << "share/metainfo/" + ID + ".metainfo.xml" << 0;
        QTest::newRow("SVG") << "share/icons/hicolor/scalable/apps/" + ID + ".svg" << 0;
        QTest::newRow("Copyright") << "share/doc/pelagrix/copyright" << 0;
        QTest::newRow("Changelog") << "share/doc/pelagrix/changelog.gz" << 0;
        for (int k : {16, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("PNG %1").arg(k)))
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(k).arg(ID) << k;
    }

    void dateienDerInstallation()
    {
        QFETCH(QString, pfad);
        QFETCH(int, kante);
        const QFileInfo info(installiert(pfad));
        QVERIFY2(info.isFile(), qPrintable(info.filePath()));
        QVERIFY2(info.size() > 0, qPrintable(info.filePath()));
        if (pfad.startsWith(QLatin1String("bin/"))) QVERIFY2(info.isExecutable(), qPrintable(info.filePath()));
        if (kante > 0) {
            const QImage bild(info.filePath());
            QCOMPARE(bild.size(), QSize(kante, kante));
            // Drawn from the logo: a transparent corner and an opaque centre.
            QCOMPARE(qAlpha(bild.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(bild.pixel(kante / 2, kante / 2)), 255);
        }
        // Samples ship exactly as in the source tree.
        if (pfad.contains(QLatin1String("/Daten/")))
            QCOMPARE(Lesen(info.filePath()), Lesen(QStringLiteral(PELAGRIX_QUELLORDNER "/Daten/") + info.fileName()));
    }

    void desktopdateiUndMetainfoGueltig_data()
    {
        QTest::addColumn<QString>("werkzeug");
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("datei");
        QTest::newRow("desktop-file-validate") << "desktop-file-validate" << QStringList() << "share/applications/" + ID + ".desktop";
        QTest::newRow("appstreamcli") << "appstreamcli" << QStringList{"validate", "--no-net"}
                                      << "share/metainfo/" + ID + ".metainfo.xml";
    }

    void desktopdateiUndMetainfoGueltig()
    {
        QFETCH(QString, werkzeug);
        QFETCH(QStringList, argumente);
        QFETCH(QString, datei);
        const QString programm = QStandardPaths::findExecutable(werkzeug);
        QVERIFY2(!programm.isEmpty(), qPrintable(werkzeug + " fehlt (scripts/install-deps.sh installiert es)"));
        const Lauf l = Starten(programm, argumente << installiert(datei));
        QVERIFY2(l.code == 0, qPrintable(installiert(datei) + '\n' + l.bericht()));
    }

    void desktopdateiPasstZurInstallation()
    {
        const QString desktop = QString::fromUtf8(Lesen(installiert("share/applications/" + ID + ".desktop")));
        const QString metainfo = QString::fromUtf8(Lesen(installiert("share/metainfo/" + ID + ".metainfo.xml")));
        QVERIFY2(desktop.contains(QLatin1String("\nExec=Pelagrix\n")), qPrintable(desktop));
        QVERIFY2(desktop.contains("\nIcon=" + ID + '\n'), qPrintable(desktop));
        // One main category, so that menus list the program once; the rest are additional ones.
        static const QStringList hauptkategorien = {"AudioVideo", "Audio", "Video", "Development", "Education",
                                                    "Game", "Graphics", "Network", "Office", "Science",
                                                    "Settings", "System", "Utility"};
        static const QRegularExpression kategorien(QStringLiteral("\nCategories=([^\n]*)\n"));
        const QStringList k = kategorien.match(desktop).captured(1).split(';', Qt::SkipEmptyParts);
        QStringList haupt;
        for (const QString& c : k)
            if (hauptkategorien.contains(c)) haupt << c;
        QCOMPARE(haupt, QStringList{"Education"});
        for (const char* c : {"Astronomy", "Geography"}) QVERIFY2(k.contains(QLatin1String(c)), c);
        QVERIFY2(desktop.contains(QLatin1String("\nName[de]=")) && desktop.contains(QLatin1String("\nGenericName[de]=")),
                 qPrintable(desktop));
        QVERIFY2(metainfo.contains("<launchable type=\"desktop-id\">" + ID + ".desktop</launchable>"), qPrintable(metainfo));
        QVERIFY2(metainfo.contains(QStringLiteral("<release version=\"%1\"").arg(PELAGRIX_VERSION)), qPrintable(metainfo));
        for (const char* teil : {"<summary xml:lang=\"de\">", "<p xml:lang=\"de\">", "<project_license>CC0-1.0</project_license>",
                                 "<developer id=\"de.pelagrix\">"})
            QVERIFY2(metainfo.contains(QLatin1String(teil)), teil);
        // No web address that a software centre would try to show: the site and its pictures do
        // not exist.
        for (const char* teil : {"<url", "<screenshot", "http"})
            QVERIFY2(!metainfo.contains(QLatin1String(teil)), teil);
    }

    // The licence in Debian's machine-readable form, the one the metadata names; the release
    // history as Debian keeps it, compressed without a name or time stamp.
    void copyrightUndChangelog()
    {
        const QString copyright = QString::fromUtf8(Lesen(installiert(QStringLiteral("share/doc/pelagrix/copyright"))));
        QVERIFY2(copyright.startsWith(QLatin1String(
                     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")),
                 qPrintable(copyright));
        for (const char* teil : {"\nFiles: *\n", "\nCopyright: ", "\nLicense: CC0-1.0\n", "/usr/share/common-licenses/CC0-1.0"})
            QVERIFY2(copyright.contains(QLatin1String(teil)), teil);

        const QString pfad = installiert(QStringLiteral("share/doc/pelagrix/changelog.gz"));
        const QByteArray gz = Lesen(pfad);
        QVERIFY(gz.size() > 20);
        QCOMPARE(quint8(gz[0]), quint8(0x1f));
        QCOMPARE(quint8(gz[1]), quint8(0x8b));
        QCOMPARE(quint8(gz[3]) & 0x08, 0);       // no file name
        QCOMPARE(gz.mid(4, 4), QByteArray(4, '\0'));  // no time stamp
        QCOMPARE(quint8(gz[8]), quint8(2));       // best compression
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), pfad});
        QVERIFY(gzip.waitForFinished());
        const QString text = QString::fromUtf8(gzip.readAllStandardOutput());
        QVERIFY2(text.startsWith(QStringLiteral("pelagrix (%1) ").arg(PELAGRIX_VERSION)), qPrintable(text));
        static const QRegularExpression unterschrift(
            QStringLiteral("\n -- [^<\n]+ <[^>\n]+>  [A-Z][a-z]{2}, \\d{2} [A-Z][a-z]{2} \\d{4} \\d{2}:\\d{2}:\\d{2} \\+0000\n"));
        QVERIFY2(unterschrift.match(text).hasMatch(), qPrintable(text));
    }

    // Installed: nothing beside the program may be written, so the protocol goes into the user's
    // own data folder, which the first start fills with the samples. A second start keeps what the
    // user changed and brings back only what is missing.
    void installiertImBenutzerordner()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString daten = home.path() + QStringLiteral("/.local/share/Pelagrix/Pelagrix/Daten/");

        Lauf l = Starten(m_kopie, {QStringLiteral("--installiert")}, Privat(home.path()));
        QVERIFY2(l.code == 0, qPrintable(l.bericht()));
        QCOMPARE(l.datenordner(), daten);
        QVERIFY2(l.protokoll().startsWith(daten + QLatin1String("PR_")), qPrintable(l.protokoll()));
        const QByteArray satz = Lesen(l.protokoll());
        QVERIFY2(satz.startsWith(KOPF + "\r\n\r\n" + TITEL.toLatin1() + " - Berechnung vom "), satz.constData());
        for (const QString& name : QDir(m_beispiele).entryList(QDir::Files))
            QVERIFY2(Lesen(daten + name) == Lesen(m_beispiele + name), qPrintable(name));
        QVERIFY2(!QFileInfo::exists(m_bin + QLatin1String("Daten")), "Daten neben dem installierten Programm angelegt");

        // The user edits one sample and deletes the other.
        QVERIFY(Schreiben(daten + QLatin1String("WP_Standard.txt"), "Eigene Wegpunkte\r\n"));
        QVERIFY(QFile::remove(daten + QLatin1String("BO_Europa.txt")));
        l = Starten(m_kopie, {QStringLiteral("--installiert")}, Privat(home.path()));
        QVERIFY2(l.code == 0, qPrintable(l.bericht()));
        QCOMPARE(Lesen(daten + QLatin1String("WP_Standard.txt")), QByteArray("Eigene Wegpunkte\r\n"));
        QCOMPARE(Lesen(daten + QLatin1String("BO_Europa.txt")), Lesen(m_beispiele + QLatin1String("BO_Europa.txt")));
        QCOMPARE(Lesen(l.protokoll()).count(TITEL.toLatin1()), 2);
    }

    // A portable copy (or the build tree) has a writable Daten beside the program: it stays the
    // data folder, and the user's folder is not created.
    void portabelNebenDemProgramm()
    {
        QTemporaryDir home, portabel;
        QVERIFY(home.isValid() && portabel.isValid());
        const QString programm = portabel.path() + QStringLiteral("/tst_installation");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), programm));
        QVERIFY(QDir(portabel.path()).mkdir(QStringLiteral("Daten")));

        const Lauf l = Starten(programm, {QStringLiteral("--installiert")}, Privat(home.path()));
        QVERIFY2(l.code == 0, qPrintable(l.bericht()));
        QCOMPARE(l.datenordner(), portabel.path() + QStringLiteral("/Daten/"));
        QVERIFY(Lesen(l.protokoll()).startsWith(KOPF));
        QVERIFY2(!QFileInfo::exists(home.path() + QLatin1String("/.local/share/Pelagrix")), "Benutzerordner angelegt");
    }

    // Pictograms are painted at the size they are shown at: at ratio 1 exactly the drawing the
    // toolbars always had, at higher ratios the drawing at that many pixels (36, 64: sizes no
    // fixed set of bitmaps had), never a scaled bitmap.
    void piktogrammeInJederAufloesung()
    {
        for (int i = 0; i < SYMBOLANZAHL; ++i) {
            const QIcon icon = Piktogramm(Symbolart(i));
            for (int kante : {16, 24, 32}) {
                for (qreal dpr : {1.0, 1.5, 2.0}) {
                    const QString was = QStringLiteral("Symbol %1, %2 px, Faktor %3").arg(i).arg(kante).arg(dpr);
                    const int pixel = qRound(kante * dpr);
                    const QImage erwartet = Piktogrammbild(Symbolart(i), pixel).convertToFormat(QImage::Format_ARGB32);
                    const QPixmap pm = icon.pixmap(QSize(kante, kante), dpr);
                    QVERIFY2(pm.size() == QSize(pixel, pixel), qPrintable(was));
                    QVERIFY2(pm.toImage().convertToFormat(QImage::Format_ARGB32) == erwartet, qPrintable(was));

                    // Painted into a surface of that ratio, as a tool button paints it.
                    QImage flaeche(pixel, pixel, QImage::Format_ARGB32_Premultiplied);
                    flaeche.setDevicePixelRatio(dpr);
                    flaeche.fill(Qt::transparent);
                    {
                        QPainter p(&flaeche);
                        icon.paint(&p, QRect(0, 0, kante, kante));
                    }
                    QVERIFY2(flaeche.convertToFormat(QImage::Format_ARGB32) == erwartet, qPrintable(was));
                }
            }
            // A disabled button still looks different from an enabled one.
            QVERIFY2(icon.pixmap(24, QIcon::Disabled).toImage() != icon.pixmap(24).toImage(), qPrintable(QString::number(i)));
        }
    }
};

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--installiert") == 0) return ImInstalliertenBaum(argc, argv);
    QApplication app(argc, argv);
    TstInstallation t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_installation.moc"

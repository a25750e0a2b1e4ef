// A protocol of 50 MB in code page 1252, read into the editor's text box and saved again, as the
// editor's open and save do (without their dialogs). Goals: the load (read, decode, hand over to
// the text box, show the end) within 1 s, and the memory it takes within four times the file's
// size. The counter Speicher_je_Byte is the growth of the peak resident set during one load,
// divided by the file's size.

#include "core/Textdatei.h"
#include "shell/Textfeld.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace pelagrix;

constexpr qint64 GROESSE = 50'000'000;

// Peak resident set in bytes; Speicherspitze_zuruecksetzen starts a new peak from now.
qint64 Speicherspitze()
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0) return std::stoll(zeile.substr(6)) * 1024;
    return 0;
}

void Speicherspitze_zuruecksetzen()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Records as the tools write them: headings, labelled values, degrees and umlauts.
const QString& Protokolldatei()
{
    static QTemporaryDir ordner;
    static const QString pfad = ordner.filePath(QStringLiteral("PR_Gross.txt"));
    if (QFile::exists(pfad)) return pfad;
    const QByteArray satz = QByteArray(
        "Ephemeridenberechnung - Berechnung vom 21.06.2024 12:00:00\r\n"
        "Gestirn                 : Sonne\r\n"
        "Datum / Uhrzeit (UTC)   : 21.06.2024 12:00:00\r\n"
        "Greenwich Stundenwinkel : 359\xB0" "31,1'\r\n"
        "Abweichung              : 23\xB0" "26,0' N\r\n"
        "Halbmesser              : 15,7'\r\n"
        "Fl\xE4" "che / H\xF6" "he / Gr\xFC\xDF" "e        : 0,00 sm\r\n"
        "\r\n");
    QByteArray alles;
    alles.reserve(GROESSE + satz.size());
    while (alles.size() < GROESSE) alles += satz;
    alles.truncate(GROESSE);
    alles += "\r\n";
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(alles) != alles.size()) std::fprintf(stderr, "Testdatei nicht geschrieben\n");
    return pfad;
}

void Laden(benchmark::State& state)
{
    const QString& pfad = Protokolldatei();
    double spitze = 0;
    for (auto _ : state) {
        Textfeld feld;
        feld.resize(800, 600);
        feld.show();
        Speicherspitze_zuruecksetzen();
        const qint64 vorher = Speicherspitze();
        QList<QString> zeilen;
        if (!Textdatei_editorzeilen(pfad, zeilen)) state.SkipWithError("nicht gelesen");
        feld.zeilenSetzen(std::move(zeilen));
        feld.moveCursor(QTextCursor::End);
        feld.viewport()->repaint();
        spitze = std::max(spitze, double(Speicherspitze() - vorher));
        state.PauseTiming();
        feld.zeilenSetzen({});
        state.ResumeTiming();
    }
    state.counters["Speicher_je_Byte"] = spitze / GROESSE;
    state.SetBytesProcessed(state.iterations() * GROESSE);
}
BENCHMARK(Laden)->Unit(benchmark::kMillisecond)->Iterations(3);

void Speichern(benchmark::State& state)
{
    const QString& pfad = Protokolldatei();
    QList<QString> zeilen;
    Textdatei_editorzeilen(pfad, zeilen);
    const QString ziel = pfad + QStringLiteral(".kopie");
    for (auto _ : state) {
        QString grund;
        if (!Textdatei_schreiben(ziel, zeilen, &grund)) state.SkipWithError(qPrintable(grund));
    }
    state.SetBytesProcessed(state.iterations() * GROESSE);
}
BENCHMARK(Speichern)->Unit(benchmark::kMillisecond)->Iterations(3);

// One key typed at the end of the loaded protocol, shown: the window answers at once.
void Tippen_am_Ende(benchmark::State& state)
{
    QList<QString> zeilen;
    Textdatei_editorzeilen(Protokolldatei(), zeilen);
    Textfeld feld;
    feld.resize(800, 600);
    feld.show();
    feld.zeilenSetzen(std::move(zeilen));
    feld.moveCursor(QTextCursor::End);
    for (auto _ : state) {
        feld.insertPlainText(QStringLiteral("x"));
        feld.viewport()->repaint();
    }
}
BENCHMARK(Tippen_am_Ende)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

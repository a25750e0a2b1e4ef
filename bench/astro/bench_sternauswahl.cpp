// Sight planning for one instant: the list of bodies and the best three and four of them. The
// window recomputes on every change of the time, so the whole must stay well below a frame.

#include "astro/modGenauerAlmanach.h"
#include "celestial/modSternauswahl.h"

#include <benchmark/benchmark.h>

namespace {

using pelagrix::Sternauswahlort;

// Evening twilight in the western Baltic, in the tropics and in the Southern Ocean.
const Sternauswahlort ORTE[] = {
    {54.33, 10.15, 2024, 6, 21, 20.75},
    {0.0, -30.0, 2024, 3, 20, 22.5},
    {-60.0, 150.0, 2024, 9, 1, 8.0},
};

// The time does not depend on the magnitudes; a spread of values keeps the choice's ties rare.
pelagrix::Sternhelligkeiten Helligkeiten()
{
    pelagrix::Sternhelligkeiten h{};
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = 0.1 * double(i % 30);
    return h;
}

void Liste_und_Auswahl(benchmark::State& state)
{
    const Sternauswahlort& ort = ORTE[state.range(0)];
    const pelagrix::Sternhelligkeiten helligkeit = Helligkeiten();
    for (auto _ : state) {
        auto liste = pelagrix::Sternliste_berechnen(ort, helligkeit);
        auto drei = pelagrix::Beste_Auswahl(liste, 3);
        auto vier = pelagrix::Beste_Auswahl(liste, 4);
        benchmark::DoNotOptimize(drei.data());
        benchmark::DoNotOptimize(vier.data());
        state.counters["Gestirne"] = static_cast<double>(liste.size());
    }
}
BENCHMARK(Liste_und_Auswahl)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same in the Baltic with the precise almanac, whose Earth and planets come from a grid of
// quarter days kept for some weeks. kalt:0: the time a minute later each time, as the user turns
// it, going round the days of June; kalt:1: two months and a day on each time, going round the
// years 1950-2049, so that every grid instant is new (the first list of a session).
void Liste_und_Auswahl_genau(benchmark::State& state)
{
    pelagrix::Almanach_waehlen(pelagrix::Almanachart::Genau);
    Sternauswahlort ort = ORTE[0];
    const pelagrix::Sternhelligkeiten helligkeit = Helligkeiten();
    long n = 0;
    for (auto _ : state) {
        ++n;
        if (state.range(0) != 0) {
            const long monate = 2 * n % 1200;
            ort.jahr = static_cast<int>(1950 + monate / 12);
            ort.monat = static_cast<int>(1 + monate % 12);
            ort.tag = static_cast<int>(1 + n % 28);
        } else {
            ort.tag = static_cast<int>(1 + n / 1440 % 28);
            ort.UT = static_cast<double>(n % 1440) / 60.0;
        }
        auto liste = pelagrix::Sternliste_berechnen(ort, helligkeit);
        auto drei = pelagrix::Beste_Auswahl(liste, 3);
        auto vier = pelagrix::Beste_Auswahl(liste, 4);
        benchmark::DoNotOptimize(drei.data());
        benchmark::DoNotOptimize(vier.data());
    }
    pelagrix::Almanach_waehlen(pelagrix::Almanachart::Standard);
}
BENCHMARK(Liste_und_Auswahl_genau)->ArgName("kalt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

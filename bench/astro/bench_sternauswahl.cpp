// Sight planning for one instant: the list of bodies and the best three and four of them. The
// window recomputes on every change of the time, so the whole must stay well below a frame.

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

void Liste_und_Auswahl(benchmark::State& state)
{
    const Sternauswahlort& ort = ORTE[state.range(0)];
    for (auto _ : state) {
        auto liste = pelagrix::Sternliste_berechnen(ort);
        auto drei = pelagrix::Beste_Auswahl(liste, 3);
        auto vier = pelagrix::Beste_Auswahl(liste, 4);
        benchmark::DoNotOptimize(drei.data());
        benchmark::DoNotOptimize(vier.data());
        state.counters["Gestirne"] = static_cast<double>(liste.size());
    }
}
BENCHMARK(Liste_und_Auswahl)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: MIT
#include "calculator/places.h"
#include "calculator/world_places.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// The first search beyond the curated list reads the 24,000 cities of the world: a one-time
// cost, paid at the first keystroke in the place field. One iteration, as only the first search
// pays it: run the program several times for a median.
void first_world_search(benchmark::State& state)
{
    for (auto _ : state) {
        PlaceSearch search = find_place(u"Tromsø");
        benchmark::DoNotOptimize(search);
    }
}
BENCHMARK(first_world_search)->Iterations(1)->Unit(benchmark::kMillisecond);

// What each keystroke in the place field costs once the world is read: the completion list
// worked out again, for a short beginning (many names) and a longer one.
void suggestions_for(benchmark::State& state, QStringView typed)
{
    for (auto _ : state) {
        QStringList names = place_suggestions(typed, 50);
        benchmark::DoNotOptimize(names);
    }
}

void suggestions_after_one_letter(benchmark::State& state) { suggestions_for(state, u"l"); }
BENCHMARK(suggestions_after_one_letter)->Unit(benchmark::kMicrosecond);

void suggestions_after_five_letters(benchmark::State& state) { suggestions_for(state, u"londr"); }
BENCHMARK(suggestions_after_five_letters)->Unit(benchmark::kMicrosecond);

// And the lookup the calculation makes at the same keystroke, for a world city.
void world_lookup(benchmark::State& state)
{
    for (auto _ : state) {
        PlaceSearch search = find_place(u"London (Canada)");
        benchmark::DoNotOptimize(search);
    }
}
BENCHMARK(world_lookup)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: MIT
#include "calculator/places.h"
#include "calculator/sign_calculation.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QStringList>
#include <QTime>

namespace {

// The first search beyond the curated list, as the first keystroke in the place field makes it:
// the world's cities are tables of the program, with nothing to read first. One iteration, as
// only the first search would pay for loading them: run the program several times for a median.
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

// What a keystroke costs the panel when the place is not a name of the list: the completion list
// and the reading with its note, which both look for the nearest names of a misspelling, or read
// a decorated name. Run beside the same keystroke on an older build for the ratio.
void keystroke(benchmark::State& state, QStringView typed)
{
    for (auto _ : state) {
        QStringList names = place_suggestions(typed, 50);
        SignReading reading = calculate_sign(QDate(1985, 3, 3), QTime(14, 30), typed);
        benchmark::DoNotOptimize(names);
        benchmark::DoNotOptimize(reading);
    }
}

void keystroke_misspelt(benchmark::State& state) { keystroke(state, u"Marseile"); }
BENCHMARK(keystroke_misspelt)->Unit(benchmark::kMicrosecond);

void keystroke_misspelt_long(benchmark::State& state)
{
    keystroke(state, u"Saint-Etiene-du-Rouvrai");
}
BENCHMARK(keystroke_misspelt_long)->Unit(benchmark::kMicrosecond);

void keystroke_decorated(benchmark::State& state) { keystroke(state, u"Marseille 13008"); }
BENCHMARK(keystroke_decorated)->Unit(benchmark::kMicrosecond);

void keystroke_known(benchmark::State& state) { keystroke(state, u"Marseille"); }
BENCHMARK(keystroke_known)->Unit(benchmark::kMicrosecond);

// And the lookup the calculation makes at the same keystroke, for a world city.
void world_lookup(benchmark::State& state)
{
    for (auto _ : state) {
        PlaceSearch search = find_place(u"London (Canada)");
        benchmark::DoNotOptimize(search);
    }
}
BENCHMARK(world_lookup)->Unit(benchmark::kMicrosecond);

// A letter followed by a long run of accents, as a paste can bring: the search must grow with the
// text's length, not with its square (the benchmark reports the fitted complexity).
void long_runs_of_accents(benchmark::State& state)
{
    // Pairs of accents of two classes, which a canonical reordering would have to sort.
    QString typed = QStringLiteral("e");
    for (int64_t pair = 0; pair < state.range(0); ++pair)
        typed += u"\u0301\u0323";
    for (auto _ : state) {
        QStringList names = place_suggestions(typed, 50);
        benchmark::DoNotOptimize(names);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(long_runs_of_accents)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 14)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();

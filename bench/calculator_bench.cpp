// SPDX-License-Identifier: MIT
#include "calculator/sign_calculation.h"

#include <benchmark/benchmark.h>

namespace {

// One calculation per iteration at `hour` on `date` in `place`, the minute changing each time
// as it would while the user edits the field.
void calculate_at(benchmark::State& state, QDate date, int hour, QStringView place)
{
    int minute = 0;
    for (auto _ : state) {
        minute = (minute + 1) % 60;
        SignReading reading = calculate_sign(date, QTime(hour, minute), place);
        benchmark::DoNotOptimize(reading);
    }
}

// What a change of any field costs: the place looked up, the local time taken to UTC through the
// place's time zone, the Sun placed, and the ascendant found. An ordinary day, far from a sign
// boundary, is the common case.
void full_calculation(benchmark::State& state)
{
    calculate_at(state, QDate(1990, 8, 5), 14, u"Lyon");
}
BENCHMARK(full_calculation)->Unit(benchmark::kMicrosecond);

// The dearest cases: the day the Sun changes sign, when the instant of the change is sought, and
// a day whose hour is unknown, which needs the Sun at both ends of the day.
void calculation_on_equinox_day(benchmark::State& state)
{
    calculate_at(state, QDate(2024, 3, 20), 4, u"Paris");
}
BENCHMARK(calculation_on_equinox_day)->Unit(benchmark::kMicrosecond);

void calculation_with_unknown_time(benchmark::State& state)
{
    for (auto _ : state) {
        SignReading reading = calculate_sign(QDate(1990, 8, 5), std::nullopt, u"Lyon");
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(calculation_with_unknown_time)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

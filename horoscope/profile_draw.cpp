// SPDX-License-Identifier: MIT
#include "horoscope/profile_draw.h"

#include "horoscope/passages.h"

#include <chrono>
#include <cmath>

std::uint64_t ProfileGenerator::clock_seed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

ProfileGenerator::ProfileGenerator(SeedSource seed_source)
    : seed_source_(std::move(seed_source))
{
}

void ProfileGenerator::reseed()
{
    const std::uint64_t seed = seed_source_();
    std::seed_seq sequence { static_cast<std::uint32_t>(seed),
        static_cast<std::uint32_t>(seed >> 32) };
    engine_.seed(sequence);
}

float ProfileGenerator::next_uniform() { return uniform_from(engine_); }

std::optional<int> profile_for(float u)
{
    const float x = u * profile_count;
    // The default rounding mode sends a value halfway between two whole numbers to the even one,
    // which is what makes profile 0 half as likely as the others: [0, 0.5] gives 0, (0.5, 1.5) 1.
    const int n = static_cast<int>(std::nearbyint(x));
    if (n >= profile_count)
        return std::nullopt;
    return n;
}

int draw_profile(const std::function<float()>& next_uniform)
{
    for (;;) {
        if (const auto profile = profile_for(next_uniform()))
            return *profile;
    }
}

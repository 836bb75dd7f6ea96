// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

// The random source of the readings: uniform numbers in [0, 1), reseeded at every reading.
// The seed source is the clock; tests give a fixed one to replay a draw.
class ProfileGenerator {
public:
    using SeedSource = std::function<std::uint64_t()>;

    static std::uint64_t clock_seed();

    explicit ProfileGenerator(SeedSource seed_source = clock_seed);

    void reseed();
    float next_uniform();

private:
    SeedSource seed_source_;
    std::mt19937 engine_;
};

// The profile number that the uniform number `u` (0 <= u < 1) gives, or nothing when it falls on
// the rejected 11.
std::optional<int> profile_for(float u);

// Draws a profile number from 0 to 10, taking uniform numbers from `next_uniform` until one does
// not fall on 11.
int draw_profile(const std::function<float()>& next_uniform);

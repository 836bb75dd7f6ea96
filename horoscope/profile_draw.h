// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

// The uniform number in [0, 1) that one draw of a 32-bit engine gives: its top 24 bits, which fill
// a float's significand exactly, so that even the engine's largest value gives less than 1.
template <std::uniform_random_bit_generator Engine> float uniform_from(Engine& engine)
{
    static_assert(Engine::min() == 0 && Engine::max() == 0xffffffff, "a 32-bit engine");
    return static_cast<float>(static_cast<std::uint32_t>(engine()) >> 8) * 0x1p-24f;
}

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

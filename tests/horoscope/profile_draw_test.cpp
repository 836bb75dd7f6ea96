// SPDX-License-Identifier: MIT
#include "horoscope/passages.h"
#include "horoscope/profile_draw.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <random>

namespace {
// The uniform number whose product by 11, in single precision, is exactly `x`.
float u_giving(float x)
{
    float u = x / 11.0f;
    while (u * 11.0f < x)
        u = std::nextafter(u, 1.0f);
    while (u * 11.0f > x)
        u = std::nextafter(u, 0.0f);
    if (u * 11.0f != x)
        qFatal("no float u gives u * 11 == %g", double(x));
    return u;
}

// The nearest uniform numbers whose product by 11 lies just above or just below `x`.
float u_above(float x)
{
    float u = u_giving(x);
    while (u * 11.0f <= x)
        u = std::nextafter(u, 1.0f);
    return u;
}

float u_below(float x)
{
    float u = u_giving(x);
    while (u * 11.0f >= x)
        u = std::nextafter(u, 0.0f);
    return u;
}

// An engine of the generator's kind that gives one chosen value, such as its largest.
struct FixedEngine {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffff; }
    result_type operator()() { return value; }
    result_type value;
};
static_assert(FixedEngine::max() == std::mt19937::max());
}

class ProfileDrawTest : public QObject {
    Q_OBJECT

private slots:
    void profile_for_boundaries_data()
    {
        QTest::addColumn<float>("u");
        QTest::addColumn<int>("profile"); // -1: rejected, drawn again
        const float below_one = std::nextafter(1.0f, 0.0f);
        QTest::newRow("u = 0") << 0.0f << 0;
        QTest::newRow("x = 0.5 goes to even 0") << u_giving(0.5f) << 0;
        QTest::newRow("just above x = 0.5") << u_above(0.5f) << 1;
        QTest::newRow("x = 1.5 goes to even 2") << u_giving(1.5f) << 2;
        QTest::newRow("just below x = 1.5") << u_below(1.5f) << 1;
        QTest::newRow("x = 2.5 goes to even 2") << u_giving(2.5f) << 2;
        QTest::newRow("x = 9.5 goes to even 10") << u_giving(9.5f) << 10;
        QTest::newRow("x = 10.5 goes to even 10") << u_giving(10.5f) << 10;
        QTest::newRow("just above x = 10.5 is 11") << u_above(10.5f) << -1;
        QTest::newRow("largest u below 1 is 11") << below_one << -1;
    }

    void profile_for_boundaries()
    {
        QFETCH(float, u);
        QFETCH(int, profile);
        const std::optional<int> drawn = profile_for(u);
        QCOMPARE(drawn.value_or(-1), profile);
    }

    void draw_profile_draws_again_on_eleven()
    {
        std::deque<float> numbers { std::nextafter(1.0f, 0.0f), u_above(10.5f), u_giving(3.0f),
            0.0f };
        const auto next = [&numbers] {
            const float u = numbers.front();
            numbers.pop_front();
            return u;
        };
        QCOMPARE(draw_profile(next), 3);
        QCOMPARE(numbers.size(), std::size_t(1));
    }

    void fixed_seed_replays_the_same_draws()
    {
        ProfileGenerator first([] { return 20261218; });
        ProfileGenerator second([] { return 20261218; });
        first.reseed();
        second.reseed();
        for (int draw = 0; draw < 100; ++draw)
            QCOMPARE(first.next_uniform(), second.next_uniform());
    }

    void reseeding_restarts_the_sequence()
    {
        ProfileGenerator generator([] { return 7; });
        generator.reseed();
        const float first = generator.next_uniform();
        generator.next_uniform();
        generator.reseed();
        QCOMPARE(generator.next_uniform(), first);
    }

    // Profile 0 covers [0, 0.5] of x and the others a whole unit each out of the 10.5 kept:
    // 1/21 for 0 and 2/21 for each of 1 to 10.
    void profiles_follow_their_probabilities()
    {
        ProfileGenerator generator([] { return 123456789; });
        generator.reseed();
        constexpr int draws = 210000;
        std::array<int, profile_count> counts {};
        for (int draw = 0; draw < draws; ++draw) {
            const int profile = draw_profile([&generator] { return generator.next_uniform(); });
            QVERIFY(profile >= 0 && profile < profile_count);
            ++counts[profile];
        }
        double chi_square = 0;
        for (int profile = 0; profile < profile_count; ++profile) {
            const double expected = draws * (profile == 0 ? 1.0 : 2.0) / 21.0;
            chi_square += std::pow(counts[profile] - expected, 2) / expected;
        }
        // 10 degrees of freedom: 29.59 is exceeded by chance once in a thousand samples.
        QVERIFY2(chi_square < 29.59, qPrintable(QString("chi-square %1").arg(chi_square)));
        // A flat draw over 0..10 would put profile 0 at 1/11 and pass no such test.
        QVERIFY(std::abs(counts[0] / double(draws) - 1.0 / 21.0) < 0.003);
    }

    // The engine's largest value must still give less than 1: a conversion that kept all 32
    // bits would round it up to exactly 1 (and 11 * 1 is the rejected profile, so no draw would
    // show it).
    void uniform_from_an_engine_data()
    {
        QTest::addColumn<std::uint32_t>("value");
        QTest::addColumn<float>("u");
        QTest::newRow("largest value") << std::uint32_t(0xffffffff) << 0x1.fffffep-1f;
        QTest::newRow("largest kept bits") << std::uint32_t(0xffffff00) << 0x1.fffffep-1f;
        QTest::newRow("half") << std::uint32_t(0x80000000) << 0.5f;
        QTest::newRow("smallest kept bit") << std::uint32_t(0x100) << 0x1p-24f;
        QTest::newRow("only dropped bits") << std::uint32_t(0xff) << 0.0f;
        QTest::newRow("zero") << std::uint32_t(0) << 0.0f;
    }

    void uniform_from_an_engine()
    {
        QFETCH(std::uint32_t, value);
        QFETCH(float, u);
        FixedEngine engine { value };
        const float drawn = uniform_from(engine);
        // Exactly: QCOMPARE would take 1 for the largest float below it.
        QVERIFY2(drawn == u, qPrintable(QString::asprintf("%a", double(drawn))));
        QVERIFY(drawn < 1.0f);
    }

    void generator_stays_below_one()
    {
        ProfileGenerator generator([] { return 99; });
        generator.reseed();
        for (int draw = 0; draw < 100000; ++draw) {
            const float u = generator.next_uniform();
            QVERIFY(u >= 0.0f && u < 1.0f);
        }
    }
};

QTEST_APPLESS_MAIN(ProfileDrawTest)
#include "profile_draw_test.moc"

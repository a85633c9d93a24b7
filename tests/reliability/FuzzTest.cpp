/*
 * Feeds mutated samples to each fuzz target and counts how many it accepts, with a seeded
 * generator so that a run can be repeated.
 */
#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutations.h"
#include "reliability/Trial.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

/// The targets of scripts/fuzz.sh, without the guidance of coverage.
class Fuzz : public testing::TestWithParam<std::string_view> {};

TEST_P(Fuzz, SurvivesMutantsOfSoundInput) {
    const auto target = makeFuzzTarget(GetParam());
    const std::vector<Bytes> seeds = target->seeds();
    Random random(trialSeed());
    int taken = 0;
    const int inputs = trialLength(200, 20'000);
    for (int number = 0; number < inputs; ++number) {
        const Bytes& seed = seeds[static_cast<std::size_t>(number) % seeds.size()];
        // Two inputs in three try to mutate the value and stay well formed. When that yields
        // nothing, raw bytes are mutated instead.
        const std::optional<Bytes> wellFormed = random.below(3) > 0 ? mutateValue(seed, random) : std::nullopt;
        taken += target->run(wellFormed ? *wellFormed : mutateBytes(seed, random)) ? 1 : 0;
    }
    EXPECT_GT(taken, inputs / 10) << "the mutants hardly get past the reader";
    // At least one input must be refused, or the mutants would not test the rejection path.
    EXPECT_LT(taken, inputs);
}

INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(FUZZ_TARGETS),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
} // namespace vrombo

// libFuzzer's way in. scripts/fuzz.sh sets VROMBO_FUZZ_TARGET, and VROMBO_FUZZ_SEEDS for a folder to fill with seeds.

#include "base/Files.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutations.h"

#include <algorithm>
#include <cstdlib>

using namespace vrombo;

namespace {

/// Never destroyed: libFuzzer ends by `exit`, when the game's statics would go before the game.
FuzzTarget* target = nullptr;

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::byte* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("VROMBO_FUZZ_TARGET");
    target = makeFuzzTarget(name ? name : "").release();
    if (const char* folder = std::getenv("VROMBO_FUZZ_SEEDS"))
        for (int number = 0; const Bytes& seed : target->seeds())
            writeFile(std::filesystem::path(folder) / ("seed-" + std::to_string(++number)), seed);
    return 0;
}

int LLVMFuzzerTestOneInput(const std::byte* data, std::size_t size) {
    target->run({data, size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::byte* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    Random random(seed);
    const std::optional<Bytes> mutant = random.below(2) == 0 ? mutateValue({data, size}, random) : std::nullopt;
    if (!mutant || mutant->size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*mutant, data);
    return mutant->size();
}
}

#include "game/assets/BuiltIn.h"

// The build writes BuiltInList.inc, with one BUILT_IN(symbol, name, path) for each file. It is read twice: to have
// the assembler copy the files in, and to look them up.

#define BUILT_IN(symbol, name, path)                                                                                   \
    asm(".pushsection .rodata\n"                                                                                       \
        ".balign 16\n"                                                                                                 \
        "vrombo_begin_" #symbol ": .incbin \"" path "\"\n"                                                             \
        "vrombo_end_" #symbol ":\n"                                                                                    \
        ".popsection");                                                                                                \
    extern "C" const std::byte vrombo_begin_##symbol[], vrombo_end_##symbol[];
#include "BuiltInList.inc"
#undef BUILT_IN

namespace vrombo {

std::span<const std::byte> builtIn(std::string_view name) {
#define BUILT_IN(symbol, fileName, path)                                                                               \
    if (name == (fileName)) {                                                                                          \
        return {vrombo_begin_##symbol, vrombo_end_##symbol};                                                           \
    }
#include "BuiltInList.inc"
#undef BUILT_IN
    return {};
}

} // namespace vrombo

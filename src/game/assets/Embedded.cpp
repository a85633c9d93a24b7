#include "game/assets/Embedded.h"

#include "engine/app/Device.h"
#include "game/assets/BuiltIn.h"

namespace vrombo::Embedded {

void registerFonts() {
    Fonts& fonts = device().fonts();
    fonts.add(DEFAULT_TTF_FONT, builtIn("plain.ttf")); // the first one also stands in for unknown families
    fonts.add(BOLD_TTF_FONT, builtIn("title.ttf"));
    fonts.add(CYBER_TTF_FONT, builtIn("cyber.ttf"));
}

TexturePtr splash() {
    const ByteView file = builtIn("splash.jpg");
    return Texture::fromEncoded({file.begin(), file.end()}, 1, "splash.jpg");
}

} // namespace vrombo::Embedded

/*
 * Breaks a text into lines and places its characters. Each turn of arrange cuts one line off the
 * front, measures it and walks it again to record the pens. The walking and measuring is in font
 * sizes and is scaled to logical pixels in arrange. Vertical alignment comes last, as it needs the
 * height of all lines.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <bit>

namespace vrombo {
namespace {

constexpr double LINE_HEIGHT = 1.15; // font sizes
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Takes one UTF-8 character off the front of `text`.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length of the sequence. For C3 A9 that is 2:
    // the lead keeps its low bits, 3, and 3 << 6 | 0x29 makes E9, which is é.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT_CHARACTER;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken, so it starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT_CHARACTER;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// Calls `visit(character, x)` along one line and gives its width, both in font sizes.
template <class Visit>
double walk(const Font& font, std::string_view line, Visit visit) {
    double x = 0;
    for (char32_t previous = 0; !line.empty();) {
        const char32_t character = takeCharacter(line);
        // Control characters take no room and do not come between a kerning pair.
        if (character < ' ')
            continue;
        x += previous ? font.kerning(previous, character) : 0;
        visit(character, x);
        x += font.advance(character);
        previous = character;
    }
    return x;
}

double widthOf(const Font& font, std::string_view line) {
    return walk(font, line, [](char32_t, double) {});
}

/// The length of the first line of `text`: as many words as fit in `room` font sizes, and at least one.
std::size_t firstLineLength(const Font& font, std::string_view text, double room) {
    const std::string_view paragraph = text.substr(0, text.find('\n'));
    // Skips blanks first and then runs to the next one, so a line ends after a word. In "aa bb cc"
    // the ends are 2, 5 and 8.
    const auto endOfWord = [&](std::size_t from) {
        return std::min(paragraph.find(' ', paragraph.find_first_not_of(' ', from)), paragraph.size());
    };
    std::size_t length = endOfWord(0);
    // Measures the whole line up to the next word each time, so that blanks and kerning count.
    while (length < paragraph.size() && widthOf(font, paragraph.substr(0, endOfWord(length))) <= room)
        length = endOfWord(length);
    return length;
}

/// The share of the spare room that goes before the text.
double share(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5 : 1;
}

double share(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5 : 1;
}

} // namespace

void TextLayout::arrange(const Font& font, std::string_view text, const TextFormat& format) {
    const double size = format.fontSize;
    glyphs.clear();
    double widest = 0;
    double height = 0;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, firstLineLength(font, text, format.box.x / size));
        // Blanks at a break are dropped, but those after a newline stay as an indent. An empty
        // line has length 0 and is used up by its newline, so it still adds its height.
        text.remove_prefix(std::min(text.find_first_not_of(' ', line.size()), text.size()));
        if (text.starts_with('\n'))
            text.remove_prefix(1);

        const double width = widthOf(font, line) * size;
        // Centres the capitals in the line. With a cap height of 0.7 the baseline lies 0.925 sizes
        // below the line's top, which leaves 0.225 above and below them. The spare width is
        // negative for a word wider than the box, which then sticks out on both sides when
        // centred.
        const Vec2 start{(format.box.x - width) * share(format.hAlign),
                         height + (LINE_HEIGHT + font.capHeight()) / 2 * size};
        walk(font, line, [&](char32_t character, double x) {
            if (character != ' ')
                glyphs.push_back({character, {start.x + x * size, start.y}});
        });
        widest = std::max(widest, width);
        height += LINE_HEIGHT * size;
    }

    bounds = {(format.box.x - widest) * share(format.hAlign), (format.box.y - height) * share(format.vAlign), widest,
              height};
    for (PlacedGlyph& glyph : glyphs)
        glyph.pen.y += bounds.y;
}

} // namespace vrombo

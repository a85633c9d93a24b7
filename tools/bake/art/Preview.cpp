/*
 * Draws a source file or a whole folder as one picture to look at. collect finds the SVG files and
 * draws every frame into a cell, arrange gives the cells their places, and drawSheet sets them on
 * a background with labels and a cross at each pivot. The places in a cell mean nothing until
 * arrange has run.
 */
#include "bake/art/Preview.h"

#include "bake/art/Picture.h"
#include "base/Error.h"

#include <algorithm>
#include <cmath>

namespace vrombo::bake {
namespace {

// All in pixels of the sheet.
constexpr int GAP = 10;
constexpr int LABEL_HEIGHT = 16;
constexpr int LABEL_LETTER_WIDTH = 6;
constexpr int NARROWEST_SHEET = 900;

struct Cell {
    std::string label;
    Bitmap bitmap;
    double pivotX;
    double pivotY;
    int x = 0;
    int y = 0;

    // A long label widens the cell, by an estimate and not by measured text: 20 letters count as
    // 120 pixels.
    int width() const { return std::max(bitmap.width, static_cast<int>(label.size()) * LABEL_LETTER_WIDTH) + GAP; }
    int height() const { return bitmap.height + LABEL_HEIGHT + GAP; }
};

void collect(const Path& source, double scale, std::vector<Cell>& cells) {
    for (const Path& entry : listSources(source)) {
        collect(entry, scale, cells);
    }
    if (source.extension() != ".svg") {
        return;
    }
    JobFiles files;
    Picture picture(files, source);
    for (int frame = 0; frame < picture.frameCount(); ++frame) {
        // The first frame carries the name, the others just their number. A view box that starts
        // at -50 puts the pivot 100 pixels from the left edge at scale 2.
        cells.push_back({frame == 0 ? picture.name() : std::to_string(frame), picture.draw(scale, frame),
                         -picture.viewBox().x * scale, -picture.viewBox().y * scale});
    }
}

/// Sets the cells in rows, the tallest first, and returns the size of the sheet.
ViewBox arrange(std::vector<Cell>& cells) {
    std::ranges::stable_sort(cells, std::greater(), &Cell::height);
    double area = 0;
    for (const Cell& cell : cells) {
        area += cell.width() * cell.height();
    }
    // The factor makes the sheet wider than high: cells of 1,000,000 square pixels in all aim at
    // rows of 1400.
    const double rowLength = std::max<double>(NARROWEST_SHEET, 1.4 * std::sqrt(area));
    ViewBox sheet;
    int x = GAP;
    int y = GAP;
    for (Cell& cell : cells) {
        // The first cell of a row is set even if it is too long for it, so no row stays empty.
        if (x > GAP && x + cell.width() > rowLength) {
            x = GAP;
            y = static_cast<int>(sheet.height);
        }
        cell.x = x;
        cell.y = y + LABEL_HEIGHT;
        x += cell.width();
        sheet.width = std::max<double>(sheet.width, x);
        sheet.height = std::max<double>(sheet.height, y + cell.height());
    }
    return sheet;
}

void drawOver(Bitmap& sheet, const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t above = picture.at(x, y);
            std::uint32_t& pixel = sheet.at(left + x, top + y);
            std::uint32_t showing = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // With premultiplied colours only the lower pixel is scaled: under alpha 128, a
                // channel of 200 keeps 200 * 127 / 255 = 99. The sum below cannot carry into the
                // next channel as long as no channel of `above` exceeds its alpha.
                showing |= (pixel >> shift & 255) * (255 - (above >> 24)) / 255 << shift;
            }
            pixel = above + showing;
        }
    }
}

Bitmap drawSheet(std::vector<Cell>& cells) {
    const ViewBox bounds = arrange(cells);
    std::string below = fmt::format(R"(<rect width="{}" height="{}" fill="#5E6B7C"/>)", bounds.width, bounds.height);
    std::string above;
    for (const Cell& cell : cells) {
        below += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#8496AB"/>)", cell.x, cell.y,
                             cell.bitmap.width, cell.bitmap.height);
        below +=
            fmt::format(R"(<text x="{}" y="{}" font-family="Roboto Condensed" font-size="13" fill="#FFF">{}</text>)",
                        cell.x, cell.y - 4, escapeXml(cell.label));
        above += fmt::format(R"(<path d="M{} {}m-4 0h8m-4 -4v8" stroke="#F0F"/>)", cell.x + cell.pivotX,
                             cell.y + cell.pivotY);
    }
    Bitmap sheet = drawSvg(below, bounds, 1);
    for (const Cell& cell : cells) {
        drawOver(sheet, cell.bitmap, cell.x, cell.y);
    }
    // The crosses come last, so that no picture hides them. Drawn with the same bounds and scale,
    // they have exactly the size of the sheet.
    drawOver(sheet, drawSvg(above, bounds, 1), 0, 0);
    return sheet;
}

} // namespace

Bitmap drawPreview(const Path& source, double scale) {
    std::vector<Cell> cells;
    collect(source, scale, cells);
    if (cells.empty()) {
        throw Error("{}: there is no picture to show", source.string());
    }
    // A file with one frame is shown bare; a folder gets the sheet even for a single picture.
    return cells.size() == 1 && !is_directory(source) ? cells.front().bitmap : drawSheet(cells);
}

} // namespace vrombo::bake

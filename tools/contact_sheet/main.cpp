/*
 * Draws the sprites of an atlas whose names contain a filter into one bitmap and saves it as a
 * PNG. The command line fills the options, DrawSheet picks the names and lays out the grid, and
 * DrawCell paints in coordinates of its own, which a translated painter moves into place.
 * Exceptions end in main, which prints them and returns a failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprites.h"
#include "engine/graphics/TextLayout.h"

namespace ember {
namespace {

constexpr int SHEET_WIDTH = 1280;
constexpr int LABEL_HEIGHT = 32;
constexpr float PADDING = 6;
constexpr Color PAPER = Color::FromRgb(0x17141C);
constexpr Color CELL = Color::FromRgb(0x3A3544);
constexpr TextStyle LABEL_STYLE{.size = 13, .minSize = 9, .align = TextAlign::Center, .richText = false};

struct Options {
    std::string atlas;
    std::string output;
    std::string filter;
    int cellSize = 128;
};

void DrawCell(const Painter& painter, const Sprite& sprite, float side) {
    const Rect picture{PADDING, LABEL_HEIGHT, side - 2 * PADDING, side - 2 * PADDING};
    painter.FillRect(picture, CELL);
    painter.DrawSprite(sprite, picture, {.fit = SpriteFit::Contain});

    TextLayout label;
    label.SetStyle(LABEL_STYLE);
    label.SetText(sprite.Name());
    painter.DrawText(label, {0, 0, side, LABEL_HEIGHT}, Color::White());
}

Bitmap DrawSheet(const Options& options) {
    std::vector<std::string> names = Sprites::SpriteNames(options.atlas);
    std::erase_if(names, [&](const std::string& name) { return !Contains(name, options.filter); });
    // Must come before the grid is sized: no names would mean zero columns, and the row count
    // divides by the columns.
    if (names.empty()) {
        throw ArgumentError("No sprite matches. The atlases are: " + Join(", ", Sprites::AtlasNames()));
    }

    const int count = static_cast<int>(names.size());
    const int columns = std::min(count, SHEET_WIDTH / options.cellSize);
    const int rowHeight = options.cellSize + LABEL_HEIGHT;
    // The rows round up: 23 names in cells of 128 make 10 columns and (23 + 9) / 10 = 3 rows of
    // 160, a sheet of 1280 by 480.
    Bitmap sheet({columns * options.cellSize, (count + columns - 1) / columns * rowHeight});
    sheet.Clear(ToPixel(PAPER));

    for (int index = 0; index < count; ++index) {
        // Row 0 gets the highest offset. On that sheet, index 12 falls in column 2 of row 1, at
        // (256, 480 - 2 * 160 = 160).
        const PixelSize corner{index % columns * options.cellSize,
                               sheet.Height() - (index / columns + 1) * rowHeight};
        DrawCell(Painter(sheet).Transformed(Affine::Translation(corner.ToVector())),
                 Sprites::Get(options.atlas, names[index]), static_cast<float>(options.cellSize));
    }
    return sheet;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    ember::Options options;
    CLI::App app("Draws the sprites of an atlas side by side, with their names.");
    app.add_option("ATLAS", options.atlas, "A folder of assets/sprites/")->required();
    app.add_option("FILE", options.output, "The PNG to write")->required();
    app.add_option("--only", options.filter, "Only the sprites whose names contain this");
    // A cell wider than the sheet would leave zero columns, so the range ends at the sheet's
    // width.
    app.add_option("--cell", options.cellSize, "The pixels for each sprite")
        ->check(CLI::Range(32, ember::SHEET_WIDTH));
    CLI11_PARSE(app, argc, argv);

    try {
        ember::ErrorCollector errors;
        ember::ImageCodec::SavePng(ember::DrawSheet(options), options.output);
        // Errors that were collected rather than thrown still fail the run, though the PNG has
        // been saved by then.
        return errors.Take().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

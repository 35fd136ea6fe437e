#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <set>

#include "core/resources/ResourceManager.h"
#include "core/texts/LocalizationDataSO.h"
#include "core/texts/LocalizationLanguage.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/TextLayout.h"
#include "player/rules/black_market/BlackMarketRules.h"
#include "tables/GameTables.h"
#include "tables/TableCaches.h"
#include "tables/TableManager.h"
#include "tables/format/TableFormat.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"

// Draws the black market's chances, a picture for each language of the game, for its site to serve. Run it
// again after changing the black market's table; the pictures it writes are kept with the site's pages.

namespace ember {
namespace {

constexpr int WIDTH = 1000;
constexpr float MARGIN = 40;
constexpr float TITLE_HEIGHT = 110;
constexpr float INTRO_HEIGHT = 90;
constexpr float HEADER_HEIGHT = 70;
constexpr float ROW_HEIGHT = 64;
constexpr float ICON_SIDE = 52;
constexpr float PERCENT_WIDTH = 160;
constexpr float BOTTOM = 30;
constexpr double PERCENT = 100;

constexpr Color PAPER = Color::FromRgb(0x1C1620);
constexpr Color BAND = Color::FromRgb(0x3B2A44);
constexpr Color STRIPE = Color::FromRgb(0x251D2B);
constexpr Color GOLD = Color::FromRgb(0xF2C46B);
constexpr Color INK = Color::FromRgb(0xECE4F0);
constexpr Color FAINT = Color::FromRgb(0xB8AEC0);

constexpr TextStyle TITLE_STYLE{.size = 48, .family = FontFamily::Title, .align = TextAlign::Center};
constexpr TextStyle INTRO_STYLE{.size = 26, .align = TextAlign::Center, .richText = false};
constexpr TextStyle HEADER_STYLE{.size = 32, .bold = true, .richText = false};
constexpr TextStyle ROW_STYLE{.size = 28, .minSize = 18, .wrap = false, .richText = false};
constexpr TextStyle PERCENT_STYLE{.size = 28, .bold = true, .align = TextAlign::Right, .richText = false};

// The texts that the chances popup of the market shows too.
constexpr int TITLE_TEXT = 9712;
constexpr int INTRO_TEXT = 10438;
constexpr int LEVEL_TEXT = 10238;

struct Language {
    LocalizationLanguage language;
    FontRegion region;
};

/// Those that the game offers.
constexpr Language LANGUAGES[] = {
    {LocalizationLanguage::Korean, FontRegion::Korean},
    {LocalizationLanguage::English, FontRegion::Korean},
    {LocalizationLanguage::Chinese_Traditional, FontRegion::TraditionalChinese},
    {LocalizationLanguage::Chinese_Simplified, FontRegion::SimplifiedChinese},
};

using Texts = std::map<int, std::string>;

Texts TextsOf(LocalizationLanguage language) {
    Texts texts;
    const auto index = static_cast<size_t>(static_cast<int>(language) - 1);
    for (auto& [id, text] : LocalizationDataSO::LoadLanguage(index)) {
        texts.emplace(id, std::move(text));
    }
    return texts;
}

/// A text that a language lacks reads in English, as the game shows it.
std::string TextOf(const Texts& texts, const Texts& english, int id) {
    const auto found = texts.find(id);
    if (found != texts.end() && !found->second.empty()) {
        return found->second;
    }
    const auto fallback = english.find(id);
    return fallback != english.end() ? fallback->second : "";
}

struct Offer {
    const BlackMarketInfoData* row;
    double percent;
};

/// The levels at which the offers that can be drawn change: from the first level on, and where a row
/// comes in or leaves.
std::set<int> BracketLevels() {
    std::set<int> levels{1};
    for (const auto& [id, row] : TableManager::BlackMarketInfoTable()) {
        levels.insert(std::max(1, row.MinLevel));
        if (row.MaxLevel >= 1) {
            levels.insert(row.MaxLevel + 1);
        }
    }
    return levels;
}

/// The chance that one slot is each of the offers that a player of that level can be drawn, as the market
/// weighs them.
std::vector<Offer> OffersAt(int level) {
    std::vector<Offer> offers;
    double total = 0;
    for (const auto& [id, row] : TableManager::BlackMarketInfoTable()) {
        if (BlackMarketRules::IsOfferedAtLevel(row, level) && row.Chance > 0) {
            offers.push_back({&row, static_cast<double>(row.Chance)});
            total += row.Chance;
        }
    }
    for (Offer& offer : offers) {
        offer.percent = offer.percent * PERCENT / total;
    }
    return offers;
}

/// Draws from the top down, where the painter counts from the bottom.
class Sheet {
public:
    Sheet(Bitmap& bitmap) : painter(bitmap), height(static_cast<float>(bitmap.Height())) {}

    /// The next band of that height, as a rectangle of the painter's.
    Rect Take(float bandHeight) {
        top += bandHeight;
        return {0, height - top, static_cast<float>(WIDTH), bandHeight};
    }

    void Write(const std::string& text, const TextStyle& style, const Rect& box, Color color) const {
        TextLayout layout;
        layout.SetStyle(style);
        layout.SetText(text);
        painter.DrawText(layout, box, color);
    }

    const Painter painter;

private:
    float height;
    float top = 0;
};

Rect Inset(const Rect& box, float left, float right) {
    return {box.x + left, box.y, box.width - left - right, box.height};
}

void DrawOffer(Sheet& sheet, const Offer& offer, const Texts& texts, const Texts& english, bool isStriped) {
    const Rect band = sheet.Take(ROW_HEIGHT);
    if (isStriped) {
        sheet.painter.FillRect(Inset(band, MARGIN, MARGIN), STRIPE);
    }
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(offer.row->ItemId);
    if (!item) {
        throw ArgumentError(Format("The offer {0} gives an item that is not in the table", offer.row->Id));
    }
    const bool hasOwnIcon = !offer.row->ResName.empty() && offer.row->ResName != "0";
    const Sprite icon = ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC,
                                                   hasOwnIcon ? offer.row->ResName : item->ResName);
    const float iconGap = (ROW_HEIGHT - ICON_SIDE) / 2;
    sheet.painter.DrawSprite(icon, {MARGIN + iconGap, band.y + iconGap, ICON_SIDE, ICON_SIDE},
                             {.fit = SpriteFit::Contain});

    const std::string name = TextOf(texts, english, item->Name.value);
    const std::string count = Format("{0:N0}", static_cast<int64_t>(offer.row->Count));
    const float nameLeft = MARGIN + ROW_HEIGHT + iconGap;
    sheet.Write(name + "  x" + count, ROW_STYLE, Inset(band, nameLeft, MARGIN + PERCENT_WIDTH), INK);
    sheet.Write(Format("{0:F2}%", offer.percent), PERCENT_STYLE, Inset(band, 0, MARGIN + iconGap), GOLD);
}

float SheetHeight(const std::set<int>& levels) {
    float total = TITLE_HEIGHT + INTRO_HEIGHT + BOTTOM;
    for (const int level : levels) {
        total += HEADER_HEIGHT + ROW_HEIGHT * static_cast<float>(OffersAt(level).size());
    }
    return total;
}

Bitmap DrawChances(const Texts& texts, const Texts& english) {
    const std::set<int> levels = BracketLevels();
    Bitmap bitmap({WIDTH, static_cast<int>(SheetHeight(levels))});
    bitmap.Clear(ToPixel(PAPER));
    Sheet sheet(bitmap);

    const Rect title = sheet.Take(TITLE_HEIGHT);
    sheet.painter.FillRect(title, BAND);
    sheet.Write(TextOf(texts, english, TITLE_TEXT), TITLE_STYLE, title, GOLD);
    sheet.Write(TextOf(texts, english, INTRO_TEXT), INTRO_STYLE,
                Inset(sheet.Take(INTRO_HEIGHT), MARGIN, MARGIN), FAINT);

    for (const int level : levels) {
        const Rect header = Inset(sheet.Take(HEADER_HEIGHT), MARGIN, MARGIN);
        sheet.Write(Format(TextOf(texts, english, LEVEL_TEXT), level), HEADER_STYLE, header, GOLD);
        sheet.painter.FillRect({header.x, header.y, header.width, 2}, GOLD);
        bool isStriped = false;
        for (const Offer& offer : OffersAt(level)) {
            DrawOffer(sheet, offer, texts, english, isStriped);
            isStriped = !isStriped;
        }
    }
    return bitmap;
}

void LoadTables() {
    for (const TableFormat* table : TableFormat::All()) {
        GameTables::Adopt(table->Name(), table->LoadHolder()->GetRuntimeDictionaryObject());
    }
    TableCaches::MakeCacheTable();
}

void DrawAll(const std::string& folder) {
    LoadTables();
    const Texts english = TextsOf(LocalizationLanguage::English);
    for (const Language& language : LANGUAGES) {
        Fonts::SetRegion(language.region);
        const std::string name = ToLower(EnumName(language.language));
        ImageCodec::SavePng(DrawChances(TextsOf(language.language), english),
                            folder + "/black_market_" + name + ".png");
    }
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    std::string folder;
    CLI::App app("Draws the black market's chances, a picture for each language.");
    app.add_option("FOLDER", folder, "Where to write the pictures")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        ember::ErrorCollector errors;
        ember::DrawAll(folder);
        return errors.Take().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

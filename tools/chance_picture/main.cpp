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
#include "player/rules/events/DrawEventRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "tables/GameTables.h"
#include "tables/GameVariables.h"
#include "tables/TableCaches.h"
#include "tables/TableManager.h"
#include "tables/format/TableFormat.h"
#include "tables/rows/EventRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/StoreRows.h"

// Draws the chances of the black market, the phantom summon, the monster bond summon and the festival draw, a
// picture for each language of the game, for its site to serve. Run it again after changing their tables; the
// pictures it writes are kept with the site's pages.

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
constexpr double SMALL_PERCENT = 0.01;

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
constexpr int MARKET_TITLE_TEXT = 9712;
constexpr int MARKET_INTRO_TEXT = 10438;
constexpr int MARKET_LEVEL_TEXT = 10238;
// Those of the phantoms' and the monster bonds' panels.
constexpr int PHANTOM_TITLE_TEXT = 11115;
constexpr int PHANTOM_INTRO_TEXT = 951104;
constexpr int PHANTOM_LEVEL_TEXT = 10244;
constexpr int BOND_TITLE_TEXT = 951301;
constexpr int BOND_INTRO_TEXT = 951304;
constexpr int BOND_LEVEL_TEXT = 10715;
// The festival draw's title, and its one board's.
constexpr int FESTIVAL_TITLE_TEXT = 900101;
constexpr int FESTIVAL_INTRO_TEXT = 973029;
constexpr int FESTIVAL_BOARD_TEXT = 11114;
constexpr int FIRST_LEVEL = 1;
/// A new player's summons start at level 0, where the tables may give nothing to draw yet.
constexpr int FIRST_SUMMON_LEVEL = 0;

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

/// One line of a sheet: what may come, and the chance of it.
struct ChanceRow {
    Sprite icon;
    std::string name;
    double percent;
};

/// The chances from a level on.
struct Section {
    int level;
    std::vector<ChanceRow> rows;
};

struct SheetTexts {
    int title;
    int intro;
    int level;
};

/// The levels at which the offers that can be drawn change: from the first level on, and where a row
/// comes in or leaves.
std::set<int> MarketLevels() {
    std::set<int> levels{FIRST_LEVEL};
    for (const auto& [id, row] : TableManager::BlackMarketInfoTable()) {
        levels.insert(std::max(FIRST_LEVEL, row.MinLevel));
        if (row.MaxLevel >= FIRST_LEVEL) {
            levels.insert(row.MaxLevel + 1);
        }
    }
    return levels;
}

std::string CountedName(const ItemInfoData& item, double count, const Texts& texts, const Texts& english) {
    return TextOf(texts, english, item.Name.value) + "  x" + Format("{0:N0}", static_cast<int64_t>(count));
}

/// The chance that one slot is each of the offers that a player of that level can be drawn, as the market
/// weighs them.
std::vector<ChanceRow> MarketRowsAt(int level, const Texts& texts, const Texts& english) {
    std::vector<const BlackMarketInfoData*> offers;
    double total = 0;
    for (const auto& [id, row] : TableManager::BlackMarketInfoTable()) {
        if (BlackMarketRules::IsOfferedAtLevel(row, level) && row.Chance > 0) {
            offers.push_back(&row);
            total += row.Chance;
        }
    }
    std::vector<ChanceRow> rows;
    for (const BlackMarketInfoData* offer : offers) {
        const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(offer->ItemId);
        if (!item) {
            throw ArgumentError(Format("The offer {0} gives an item that is not in the table", offer->Id));
        }
        const bool hasOwnIcon = !offer->ResName.empty() && offer->ResName != "0";
        rows.push_back({ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC,
                                                   hasOwnIcon ? offer->ResName : item->ResName),
                        CountedName(*item, offer->Count, texts, english), offer->Chance * PERCENT / total});
    }
    return rows;
}

std::vector<Section> MarketSections(const Texts& texts, const Texts& english) {
    std::vector<Section> sections;
    for (const int level : MarketLevels()) {
        sections.push_back({level, MarketRowsAt(level, texts, english)});
    }
    return sections;
}

bool SameChances(const std::vector<ChanceRow>& a, const std::vector<ChanceRow>& b) {
    return std::ranges::equal(a, b, [](const ChanceRow& x, const ChanceRow& y) {
        return x.name == y.name && x.percent == y.percent;
    });
}

/// A level's chances as a section of their own, unless they are those of the level below or there is
/// nothing to draw.
void AddIfChanged(std::vector<Section>& sections, int level, std::vector<ChanceRow> rows) {
    if (!rows.empty() && (sections.empty() || !SameChances(sections.back().rows, rows))) {
        sections.push_back({level, std::move(rows)});
    }
}

/// The summon levels at which the phantoms that can be drawn may change, from the first that a player holds.
std::set<int> PhantomLevels() {
    std::set<int> levels{FIRST_SUMMON_LEVEL};
    for (const PhantomInfoData& row : TableManager::PhantomInfoTable().Values()) {
        if (PhantomRules::IsShowPhantom(row.Id) && row.ActivateLevel <= GameVariables::MaxPhantomGachaLevel) {
            levels.insert(std::max(FIRST_SUMMON_LEVEL, row.ActivateLevel));
        }
    }
    return levels;
}

std::vector<ChanceRow> PhantomRowsAt(int level, const Texts& texts, const Texts& english) {
    const std::vector<const PhantomInfoData*> phantoms = PhantomRules::GetDrawablePhantoms(level);
    double total = 0;
    for (const PhantomInfoData* phantom : phantoms) {
        total += std::max(0, phantom->GachaChance);
    }
    std::vector<ChanceRow> rows;
    for (const PhantomInfoData* phantom : phantoms) {
        if (phantom->GachaChance > 0) {
            rows.push_back({ResourceManager::GetSprite(ResourceType::ATLAS_PHANTOM, phantom->IconResName),
                            TextOf(texts, english, phantom->Name.value),
                            phantom->GachaChance * PERCENT / total});
        }
    }
    return rows;
}

std::vector<Section> PhantomSections(const Texts& texts, const Texts& english) {
    std::vector<Section> sections;
    for (const int level : PhantomLevels()) {
        AddIfChanged(sections, level, PhantomRowsAt(level, texts, english));
    }
    return sections;
}

std::vector<ChanceRow> BondRowsAt(int level, const Texts& texts, const Texts& english) {
    std::vector<ChanceRow> rows;
    for (const auto& [bond, percent] : MonsterRelationshipRules::GetSummonChances(level)) {
        const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(bond->MonsterId);
        if (!monster) {
            throw ArgumentError(Format("The bond {0} names a monster that is not in the table", bond->Id));
        }
        rows.push_back({ResourceManager::GetSprite(ResourceType::ATLAS_MONSTER_RELATIONSHIP,
                                                   Format("ui_icon_relationship_{0}", monster->ResName)),
                        TextOf(texts, english, monster->Name.value), percent});
    }
    return rows;
}

std::vector<Section> BondSections(const Texts& texts, const Texts& english) {
    std::set<int> levels;
    for (const int level : TableManager::CachedGachaMonsterRelationshipTable().Keys()) {
        levels.insert(level);
    }
    std::vector<Section> sections;
    for (const int level : levels) {
        AddIfChanged(sections, level, BondRowsAt(level, texts, english));
    }
    return sections;
}

/// The festival draw has one board, whose prizes any draw may give.
std::vector<Section> FestivalSections(const Texts& texts, const Texts& english) {
    std::vector<ChanceRow> rows;
    for (const auto& [prize, percent] : DrawEventRules::GetPrizeChances()) {
        const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(prize->ItemId);
        if (!item) {
            throw ArgumentError(
                Format("The draw's prize {0} is an item that is not in the table", prize->Id));
        }
        rows.push_back({ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC, item->ResName),
                        CountedName(*item, prize->ItemCount, texts, english), percent});
    }
    return {{DrawEventRules::GetDrawEventLevel(), std::move(rows)}};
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

/// A chance too small for two decimals keeps its own digits rather than reading as none.
std::string PercentText(double percent) {
    return Format(percent < SMALL_PERCENT ? "{0:F4}%" : "{0:F2}%", percent);
}

void DrawRow(Sheet& sheet, const ChanceRow& row, bool isStriped) {
    const Rect band = sheet.Take(ROW_HEIGHT);
    if (isStriped) {
        sheet.painter.FillRect(Inset(band, MARGIN, MARGIN), STRIPE);
    }
    const float iconGap = (ROW_HEIGHT - ICON_SIDE) / 2;
    sheet.painter.DrawSprite(row.icon, {MARGIN + iconGap, band.y + iconGap, ICON_SIDE, ICON_SIDE},
                             {.fit = SpriteFit::Contain});
    const float nameLeft = MARGIN + ROW_HEIGHT + iconGap;
    sheet.Write(row.name, ROW_STYLE, Inset(band, nameLeft, MARGIN + PERCENT_WIDTH), INK);
    sheet.Write(PercentText(row.percent), PERCENT_STYLE, Inset(band, 0, MARGIN + iconGap), GOLD);
}

float SheetHeight(const std::vector<Section>& sections) {
    float total = TITLE_HEIGHT + INTRO_HEIGHT + BOTTOM;
    for (const Section& section : sections) {
        total += HEADER_HEIGHT + ROW_HEIGHT * static_cast<float>(section.rows.size());
    }
    return total;
}

Bitmap DrawChances(const std::vector<Section>& sections, const SheetTexts& ids, const Texts& texts,
                   const Texts& english) {
    Bitmap bitmap({WIDTH, static_cast<int>(SheetHeight(sections))});
    bitmap.Clear(ToPixel(PAPER));
    Sheet sheet(bitmap);

    const Rect title = sheet.Take(TITLE_HEIGHT);
    sheet.painter.FillRect(title, BAND);
    sheet.Write(TextOf(texts, english, ids.title), TITLE_STYLE, title, GOLD);
    sheet.Write(TextOf(texts, english, ids.intro), INTRO_STYLE,
                Inset(sheet.Take(INTRO_HEIGHT), MARGIN, MARGIN), FAINT);

    for (const Section& section : sections) {
        const Rect header = Inset(sheet.Take(HEADER_HEIGHT), MARGIN, MARGIN);
        sheet.Write(Format(TextOf(texts, english, ids.level), section.level), HEADER_STYLE, header, GOLD);
        sheet.painter.FillRect({header.x, header.y, header.width, 2}, GOLD);
        bool isStriped = false;
        for (const ChanceRow& row : section.rows) {
            DrawRow(sheet, row, isStriped);
            isStriped = !isStriped;
        }
    }
    return bitmap;
}

/// A draw whose chances the site shows, and the name its pictures begin with.
struct Draw {
    const char* name;
    SheetTexts texts;
    std::vector<Section> (*sections)(const Texts& texts, const Texts& english);
};

const Draw DRAWS[] = {
    {"black_market", {MARKET_TITLE_TEXT, MARKET_INTRO_TEXT, MARKET_LEVEL_TEXT}, MarketSections},
    {"phantoms", {PHANTOM_TITLE_TEXT, PHANTOM_INTRO_TEXT, PHANTOM_LEVEL_TEXT}, PhantomSections},
    {"monster_bonds", {BOND_TITLE_TEXT, BOND_INTRO_TEXT, BOND_LEVEL_TEXT}, BondSections},
    {"festival_draw", {FESTIVAL_TITLE_TEXT, FESTIVAL_INTRO_TEXT, FESTIVAL_BOARD_TEXT}, FestivalSections},
};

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
        const Texts texts = TextsOf(language.language);
        const std::string name = ToLower(EnumName(language.language));
        for (const Draw& draw : DRAWS) {
            ImageCodec::SavePng(DrawChances(draw.sections(texts, english), draw.texts, texts, english),
                                folder + "/" + draw.name + "_" + name + ".png");
        }
    }
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    std::string folder;
    CLI::App app(
        "Draws the chances of the black market, the summons and the festival draw, a picture for each "
        "language.");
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

/*
 * Turns amounts into the texts that screens show, and looks up what a theme or stage costs to
 * enter. Costs up to a limit are written out and larger ones go through `GetDamageText`, which
 * shortens them to units. The entry costs depend on state outside this code: a theme's row
 * remembers a stage step, which `GetStageEnterCost` sets before it hands over to
 * `GetThemeEnterCost`.
 */
#include "tables/wording/AmountTexts.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/math/Numbers.h"
#include "core/texts/NumberTexts.h"
#include "engine/widgets/Image.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/types/LimitItemType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Lookup.h"

namespace ember::CommonUI {

namespace {

constexpr int LARGEST_PLAIN_COST = 10'000;
constexpr int UNIT_GROUPS = 2;
constexpr int EXP_PERCENT_PLACES = 4;
constexpr std::string_view FIGURE_FORMAT = "#,0.##";
// Has to agree with the two optional places in `FIGURE_FORMAT`.
constexpr int FIGURE_PLACES = 2;
constexpr const char* COUNT_FORMAT = "x {0}";
constexpr std::string_view WHOLE_EFFECT_FORMAT = "N0";
constexpr double EFFECT_HUNDREDTHS = 100;

constexpr TextId MAX_LEVEL_TEXT{9903};

constexpr std::pair<LimitItemType, TextId> LIMIT_TEXTS[] = {
    {LimitItemType::DAY, TextId{10818}},
    {LimitItemType::WEEK, TextId{10754}},
    {LimitItemType::MONTH, TextId{9556}},
    {LimitItemType::ACCOUNT, TextId{10206}},
};

}  // namespace

std::string GetCostText(Decimal value) {
    // 10,000 itself is still written out; only what exceeds it is shortened.
    return value > LARGEST_PLAIN_COST ? GetDamageText(value.ToDouble()) : ToString(value, "N0");
}

std::string GetCostText(double value) {
    // Not by way of a decimal, which cannot hold the prices of the late game.
    return value > LARGEST_PLAIN_COST ? GetDamageText(value) : ToString(value, "N0");
}

int64_t CountUpToGoal(int64_t count, int64_t goal) {
    // `std::clamp` needs its upper bound to be no less than the lower, so a negative goal is
    // raised to 0 first. A count of 12 towards 10 gives 10, and -3 gives 0.
    return std::clamp<int64_t>(count, 0, std::max<int64_t>(goal, 0));
}

std::string GetCountText(Decimal count) {
    return Format(COUNT_FORMAT, GetCostText(count));
}

void SetCostText(Ref<Text> text, Decimal value) {
    SetText(text, GetCostText(value));
}

std::string GetDamageText(double value) {
    return KvUtill::FormatNumber(value, UNIT_GROUPS);
}

std::string GetFigureText(double value) {
    return ToString(value, FIGURE_FORMAT);
}

std::string GetCutFigureText(double value) {
    // Cutting first leaves the format nothing to round: 1.239 becomes 1.23.
    return GetFigureText(Common::GetTruncateValue(Common::ToWrittenValue(value), FIGURE_PLACES));
}

double GetEffectValue(double stored, std::string_view format) {
    // The code is compared exactly. A stored 1250 stays 1250 under "N0" and becomes 12.5 under any
    // other code.
    return format == WHOLE_EFFECT_FORMAT ? stored : stored / EFFECT_HUNDREDTHS;
}

void SetStoreLimitCountText(Ref<Text> text, LimitItemType type, int remainCount, int maxCount) {
    const auto pattern = Lookup(LIMIT_TEXTS, type);
    if (!pattern) {
        DebugWrapper::LogWarningFormat(UNKNOWN_TYPE_MESSAGE, type);
    }
    // An unknown type empties the label, so no earlier limit stays on it.
    SetText(text, pattern ? Localization::Dev(*pattern, remainCount, maxCount) : "");
}

void SetUserExpUI(int level, Decimal exp, Ref<Text> expText, Ref<Image> gaugeImage) {
    const LevelInfoData* row = TableManager::LevelInfoTable().TryGetValue(level);
    // A level without a row, or with nothing left to earn, counts as the last one. This also keeps
    // a zero out of the division below.
    if (!row || row->LevelUpExp <= 0) {
        SetText(expText, Localization::Dev(MAX_LEVEL_TEXT));
        gaugeImage->SetFillAmount(1);
        return;
    }

    // With 1000 of 3000 the text reads 33.3333%. The gauge takes the uncut percent, scaled back to
    // a fraction.
    const double percent = exp.ToDouble() * 100 / row->LevelUpExp;
    SetText(expText, Format("{0}%", Common::GetTruncateValue(percent, EXP_PERCENT_PLACES)));
    gaugeImage->SetFillAmount(static_cast<float>(percent / 100));
}

bool GetThemeEnterCost(int64_t themeId, int64_t& costItemId, std::string& costResName, Decimal& cost) {
    // Cleared before any test, so that each early return leaves empty outputs rather than the
    // caller's old values.
    costItemId = 0;
    costResName.clear();
    cost = 0;

    const ThemeInfoData* theme = themeId != 0 ? TableManager::ThemeInfoTable().TryGetValue(themeId) : nullptr;
    if (!theme || theme->EnterCostId == 0 || theme->EnterCost() == 0) {
        return false;
    }
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(theme->EnterCostId);
    if (!item) {
        return false;
    }

    costItemId = item->Id;
    costResName = item->ResName;
    cost = theme->EnterCost();
    return true;
}

bool GetStageEnterCost(int64_t stageId, int64_t& costItemId, std::string& costResName, Decimal& cost) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    const ThemeInfoData* theme = stage ? TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId) : nullptr;
    // The theme's row keeps the step of whichever stage was priced last.
    if (theme) {
        // Must come before the call below, because `EnterCost` is read there for the step set
        // here. An unknown stage skips this and passes theme 0, which clears the outputs and
        // returns false.
        theme->SetStageLevel(stage->StageNo);
    }
    return GetThemeEnterCost(stage ? stage->ThemeId : 0, costItemId, costResName, cost);
}

}  // namespace ember::CommonUI

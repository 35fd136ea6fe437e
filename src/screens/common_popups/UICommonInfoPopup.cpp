/*
 * Fills one scrolling popup with lists of chances, stats or value ranges. A setter hands itself
 * and its arguments to Follow, clears sortedDataList, appends InfoData rows and ends in Finish,
 * which sets the title and refreshes the list; the list asks back for the row count and has Show
 * draw rows into slots. Redraw runs refill, so the numbers are read again from their sources. The
 * isRedrawing flag, shared by these steps, tells a redraw from an opening, and just an opening
 * moves the scroll position.
 */
#include "screens/common_popups/UICommonInfoPopup.h"

#include <cmath>
#include <limits>

#include "battle/GameManager.h"
#include "core/math/Numbers.h"
#include "core/texts/Localization.h"
#include "engine/base/Decimal.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/summons/SummonRules.h"
#include "screens/common_popups/UICommonInfoPopupTexts.h"
#include "screens/store/StoreNeighbours.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SoldierRows.h"
#include "tables/rows/SummonRows.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

using namespace info_popup;

constexpr TextId DOLL_STEP_CHANCE_TEXT{9862};
constexpr TextId SOUL_STONE_CHANCE_TITLE_TEXT{9584};
constexpr TextId ALCHEMY_SUCCESS_TEXT{15896};
constexpr TextId ALCHEMY_GREAT_SUCCESS_TEXT{15897};
constexpr TextId ALCHEMY_TITLE_TEXT{15899};
constexpr TextId RUNE_STAT_TITLE_TEXT{9749};
constexpr const char* GREAT_SUCCESS_COLOR = "#E0CD8C";
constexpr int CHANCE_DECIMALS = 3;

/// The doll steps and the chance of each, before the first draw level.
struct DollStepChance {
    const char* letter;
    // Printed as a percentage as it stands, unlike the draw weights, which ChanceText divides by
    // their sum.
    int chance;
};
constexpr DollStepChance DOLL_STEP_CHANCES[] = {
    {"D", GameVariables::DollStepDChance},
    {"C", GameVariables::DollStepCChance},
    {"B", GameVariables::DollStepBChance},
    {"A", GameVariables::DollStepAChance},
};

/// The player's detailed stats, in this order.
constexpr StatType DETAIL_STATS[] = {
    StatType::ADD_STR,
    StatType::MOD_STR,
    StatType::ADD_DEX,
    StatType::MOD_DEX,
    StatType::ADD_AGI,
    StatType::MOD_AGI,
    StatType::ADD_LUK,
    StatType::MOD_LUK,
    StatType::ADD_POWER,
    StatType::MOD_POWER,
    StatType::ADD_MIN_POWER,
    StatType::ADD_MAX_POWER,
    StatType::FINAL_DMG,
    StatType::ADD_ACC,
    StatType::MOD_ACC,
    StatType::ADD_HP,
    StatType::MOD_HP,
    StatType::ADD_EVA,
    StatType::MOD_EVA,
    StatType::CRI_CHANCE,
    StatType::CRI_DMG,
    StatType::ATK_SPEED,
    StatType::MOVE_SPEED,
    StatType::DOUBLE_CHANCE,
    StatType::ADD_FIRE_POWER,
    StatType::ADD_WATER_POWER,
    StatType::ADD_EARTH_POWER,
    StatType::ADD_WIND_POWER,
    StatType::DAMAGE_REDUCTION,
    StatType::MOD_SKILL_DMG,
    StatType::MOD_ELEMENTAL_POWER,
    StatType::RESURRECTION_CHANCE,
    StatType::LIFE_STEAL,
    StatType::EFFECT_REGISTANCE,
    StatType::RESTORATION_OF_POTION,
    StatType::DOUBLE_CRITICAL_CHANCE,
    StatType::PENETRATION_CHANCE,
    StatType::FINAL_SKILL_DAMAGE,
    StatType::ELEMENT_COUNTER_DAMAGE,
    StatType::MOD_NORMAL_ATTACK_SKILL_DMG,
    StatType::MOD_EXP_UP,
    StatType::GOLD_AMOUNT_UP,
};

// Picks the level table of a draw type. Types without one give null, and SetGachaLevelUI then
// lists the level headings with no chances under them.
const RowGroups<int, GachaLevelInfoData>* LevelTableOf(GachaType type) {
    switch (type) {
        case GachaType::DOLL:
            return &TableManager::CachedGachaDollLevelTable();
        case GachaType::RUNE:
            return &TableManager::CachedGachaRuneLevelTable();
        case GachaType::ATTAK_SKILL:
            return &TableManager::CachedGachaSkillLevelTable();
        default:
            return nullptr;
    }
}

UICommonInfoPopup::InfoData GradeRow(int grade, std::string value) {
    UICommonInfoPopup::InfoData row =
        UICommonInfoPopup::InfoData::Value(CommonUI::GetGradeString(grade), std::move(value));
    row.TextColor = CommonUI::GetGradeColor(grade, 1);
    return row;
}

/// The lowest and highest value of each stat's rows, as given.
template <class Rows, class ValueOf>
void AppendRanges(std::vector<UICommonInfoPopup::InfoData>& rows, const Rows& table, bool skipBonusStats,
                  ValueOf valueOf) {
    for (const StatType type : table.Keys()) {
        if (skipBonusStats && AbilitySlots::IsBossDollBonusStat(type)) {
            continue;
        }
        // The seeds lie at the far ends, so the first value replaces both. The upper one needs
        // lowest(), because min() of a double is the smallest positive number and would outlast a
        // stat whose values are negative. Values 3, -2 and 5 give -2 and 5.
        double min = std::numeric_limits<double>::max();
        double max = std::numeric_limits<double>::lowest();
        for (const auto* row : *table.GetValue(type)) {
            // The caller decides what a row is worth: the table's own number or one looked up for
            // a promotion.
            const double value = valueOf(*row);
            min = std::min(min, value);
            max = std::max(max, value);
        }
        rows.push_back(UICommonInfoPopup::InfoData::Range(CommonUI::GetStatTitleText(type),
                                                          RangeValueText(min), RangeValueText(max)));
    }
}

}  // namespace

// Show tells the three kinds of row apart by which texts are filled, so a builder sets just the
// texts of its own kind and leaves the others empty.
UICommonInfoPopup::InfoData UICommonInfoPopup::InfoData::Desc(std::string desc) {
    return {.DescText = std::move(desc), .FontStyle = FontStyle::Bold};
}

// The centre text has to be non-empty: Show takes a row without one for a range.
UICommonInfoPopup::InfoData UICommonInfoPopup::InfoData::Value(std::string title, std::string center) {
    return {.TitleText = std::move(title), .CenterText = std::move(center)};
}

UICommonInfoPopup::InfoData UICommonInfoPopup::InfoData::Range(std::string title, std::string left,
                                                               std::string right) {
    return {.TitleText = std::move(title), .LeftText = std::move(left), .RightText = std::move(right)};
}

REGISTER_COMPONENT(UICommonInfoPopupSlot);

void UICommonInfoPopupSlot::Bind(Bindings& b) {
    b("DescObj", DescObj);
    b("ValueObj", ValueObj);
    b("DescText", DescText);
    b("TitleText", TitleText);
    b("CenterValueText", CenterValueText);
    b("LeftValueText", LeftValueText);
    b("ArrowText", ArrowText);
    b("RightValueText", RightValueText);
}

void UICommonInfoPopupSlot::SetDesc(std::string_view desc, Color color, bool isBold) {
    // A slot may have shown another kind of row before, so the other layout is switched off as
    // well as this one on.
    DescObj->SetActive(true);
    ValueObj->SetActive(false);
    DescText->SetText(desc);
    DescText->SetColor(color);
    DescText->SetBold(isBold);
}

void UICommonInfoPopupSlot::SetUI(std::string_view title, std::string_view left, std::string_view right,
                                  Color color) {
    DescObj->SetActive(false);
    ValueObj->SetActive(true);
    CenterValueText->GetNode().SetActive(false);
    LeftValueText->GetNode().SetActive(true);
    ArrowText->SetActive(true);
    RightValueText->GetNode().SetActive(true);
    TitleText->SetText(title);
    LeftValueText->SetText(left);
    RightValueText->SetText(right);
    TitleText->SetColor(color);
    LeftValueText->SetColor(color);
    RightValueText->SetColor(color);
}

// The hidden end texts keep their old contents here; the range overload writes both again whenever
// it shows them.
void UICommonInfoPopupSlot::SetUI(std::string_view title, std::string_view center, Color color) {
    DescObj->SetActive(false);
    ValueObj->SetActive(true);
    CenterValueText->GetNode().SetActive(true);
    LeftValueText->GetNode().SetActive(false);
    ArrowText->SetActive(false);
    RightValueText->GetNode().SetActive(false);
    TitleText->SetText(title);
    CenterValueText->SetText(center);
    TitleText->SetColor(color);
    CenterValueText->SetColor(color);
}

REGISTER_COMPONENT(UICommonInfoPopup);

void UICommonInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("SlotListView", SlotListView);
    b("GoEventInfoWrap", GoEventInfoWrap);
    b("EventInfoText", EventInfoText);
    b("_goSubSlotList", _goSubSlotList);
    b("_subSlotListView", _subSlotListView);
    b("_textSubTitle", _textSubTitle);
    b("_goEmpty", _goEmpty);
}

void UICommonInfoPopup::OnCreate() {
    InitSlotListView();
}

void UICommonInfoPopup::InitSlotListView() {
    // Both lists work by callback: they ask for the count and have a slot filled by index, so a
    // changed data vector needs a refresh before it shows.
    SlotListView->Init<UICommonInfoPopupSlot>(this, &UICommonInfoPopup::OnUpdateItem,
                                              &UICommonInfoPopup::OnGetItemCount);
    _subSlotListView->Init<UICommonInfoPopupSlot>(this, &UICommonInfoPopup::OnUpdateSubItem,
                                                  &UICommonInfoPopup::OnGetSubItemCount);
}

int UICommonInfoPopup::OnGetItemCount() const {
    return static_cast<int>(sortedDataList.size());
}

int UICommonInfoPopup::OnGetSubItemCount() const {
    return static_cast<int>(subSortedDataList.size());
}

// One popup can serve different lists in turn, so the optional parts are hidden here and a setter
// that wants one has to show it afterwards.
void UICommonInfoPopup::OnOpen() {
    _goEmpty->SetActive(false);
    GoEventInfoWrap->SetActive(false);
    _goSubSlotList->SetActive(false);
}

void UICommonInfoPopup::OnUpdateItem(int index, UICommonInfoPopupSlot& slot) {
    Show(sortedDataList[index], slot);
}

void UICommonInfoPopup::OnUpdateSubItem(int index, UICommonInfoPopupSlot& slot) {
    Show(subSortedDataList[index], slot);
}

void UICommonInfoPopup::Show(const InfoData& row, UICommonInfoPopupSlot& slot) {
    // The order of the tests matters: a description wins over the values, and an empty centre text
    // means a range.
    if (!row.DescText.empty()) {
        slot.SetDesc(row.DescText, row.TextColor, row.FontStyle == FontStyle::Bold);
    } else if (row.CenterText.empty()) {
        slot.SetUI(row.TitleText, row.LeftText, row.RightText, row.TextColor);
    } else {
        slot.SetUI(row.TitleText, row.CenterText, row.TextColor);
    }
}

void UICommonInfoPopup::Finish(TextId title) {
    // Only the beast demons' list shows the empty marker, and it must not outlive that list.
    _goEmpty->SetActive(false);
    TitleText->SetText(Localization::Dev(title));
    // True on an opening and false on a redraw, so the list can treat the two differently.
    SlotListView->Refresh(!isRedrawing);
}

void UICommonInfoPopup::MoveToOnOpening(int index) {
    if (!isRedrawing) {
        // The position is a fraction of the list: index 12 of 48 rows gives 0.25. The size is the
        // divisor, so the list must hold a row, and without the casts the division would be cut to
        // 0.
        SlotListView->MoveTo(static_cast<float>(index) / static_cast<float>(sortedDataList.size()));
    }
}

void UICommonInfoPopup::Redraw() {
    if (!refill) {
        return;
    }
    // The flag spans just this call, which works because the setters finish before they return;
    // Finish and MoveToOnOpening read it in between.
    isRedrawing = true;
    refill();
    isRedrawing = false;
}

std::string UICommonInfoPopup::ChanceText(int weight, int sum) {
    // With no weights to share, the chance reads 0% and the division by zero is avoided.
    if (sum == 0) {
        return Localization::Dev("{0}%", 0);
    }
    // The weights become Decimal before dividing, since whole-number division would give 0. A
    // weight of 1 in a sum of 8 is 0.125, which makes 12.5%.
    const Decimal share = Decimal(weight) / Decimal(sum) * Decimal(100);
    return Localization::Dev("{0}%", Common::GetTruncateValue(share, CHANCE_DECIMALS));
}

void UICommonInfoPopup::SetGachaLevelUI(GachaType type) {
    Follow(&UICommonInfoPopup::SetGachaLevelUI, type);
    sortedDataList.clear();
    // Dolls have five rows ahead of the levels, a heading and four steps, so their level 0 heading
    // sits at index 5.
    if (type == GachaType::DOLL) {
        sortedDataList.push_back(InfoData::Desc(Localization::Dev(DOLL_STEP_CHANCE_TEXT)));
        for (const DollStepChance& step : DOLL_STEP_CHANCES) {
            sortedDataList.push_back(InfoData::Value(step.letter, Localization::Dev("{0}%", step.chance)));
        }
    }

    const int current = UserInfoManager::Instance().Summons().GetGachaLevel(type);
    int scrollIndex = 0;
    const auto* table = LevelTableOf(type);
    // MaxGachaLevel itself is included. A current level outside the range leaves scrollIndex at 0,
    // the top of the list.
    for (int level = 0; level <= GameVariables::MaxGachaLevel; ++level) {
        if (level == current) {
            // Taken before the heading is added, so it is the index that the heading is about to
            // get.
            scrollIndex = static_cast<int>(sortedDataList.size());
        }
        sortedDataList.push_back(InfoData::Desc(Localization::Dev(DRAW_LEVEL_TEXT, level)));
        const auto* rows = table ? table->GetValue(level) : nullptr;
        if (!rows) {
            continue;
        }
        // The sum has to be complete before the first share is worked out, hence two passes.
        // Weights 700, 250 and 50 make 1000 and read 70%, 25% and 5%.
        int sum = 0;
        for (const GachaLevelInfoData* row : *rows) {
            sum += row->Chance;
        }
        for (const GachaLevelInfoData* row : *rows) {
            sortedDataList.push_back(GradeRow(row->GradeOrTier, ChanceText(row->Chance, sum)));
        }
    }
    Finish(DRAW_CHANCE_TITLE_TEXT);
    MoveToOnOpening(scrollIndex);
}

void UICommonInfoPopup::SetSkillStoneGachaChance() {
    Follow(&UICommonInfoPopup::SetSkillStoneGachaChance);
    sortedDataList.clear();
    int sum = 0;
    for (const int weight : GameVariables::SkillStoneGachaChances) {
        sum += weight;
    }
    // The weights carry no grade; their place in the array gives it, starting at 1, so reordering
    // the array would mislabel the chances.
    int grade = 1;
    for (const int weight : GameVariables::SkillStoneGachaChances) {
        sortedDataList.push_back(GradeRow(grade++, ChanceText(weight, sum)));
    }
    Finish(DRAW_CHANCE_TITLE_TEXT);
    // The event part is shown by this setter alone and stays until OnOpen hides it.
    GoEventInfoWrap->SetActive(true);
}

void UICommonInfoPopup::SetSoulStoneGachaChanceUI(int64_t soldierId) {
    Follow(&UICommonInfoPopup::SetSoulStoneGachaChanceUI, soldierId);
    sortedDataList.clear();
    const auto* stones = TableManager::CachedSoulStoneInfoTable().GetValue(soldierId);
    if (!stones) {
        // An empty list under its own title, not the rows of the list shown before.
        Finish(SOUL_STONE_CHANCE_TITLE_TEXT);
        return;
    }
    // The weights are summed over this soldier's stones alone, so the chances are shares within
    // that group.
    int sum = 0;
    for (const SoulStoneInfoData* stone : *stones) {
        sum += stone->Chance;
    }
    for (const SoulStoneInfoData* stone : *stones) {
        InfoData row = InfoData::Value(Localization::Dev(stone->Name), ChanceText(stone->Chance, sum));
        // The title is the stone's own name, so the grade shows through the colour.
        row.TextColor = CommonUI::GetGradeColor(stone->Grade, 1);
        sortedDataList.push_back(std::move(row));
    }
    Finish(SOUL_STONE_CHANCE_TITLE_TEXT);
}

void UICommonInfoPopup::SetDetailAlchemyRateInfoUI(float greatSuccessRate) {
    Follow(&UICommonInfoPopup::SetDetailAlchemyRateInfoUI, greatSuccessRate);
    sortedDataList.clear();
    // The rate is a fraction, and plain success is what remains of 1: a rate of 0.15 gives 85
    // percent here and 15 percent below.
    sortedDataList.push_back(
        InfoData::Value(Localization::Dev(ALCHEMY_SUCCESS_TEXT), ToString(1 - greatSuccessRate, "P0")));
    // The colour is set by markup inside the title, so the rate beside it keeps the row's own
    // colour.
    const std::string greatSuccess = Localization::Dev("<color={0}>{1}</color>", GREAT_SUCCESS_COLOR,
                                                       Localization::Dev(ALCHEMY_GREAT_SUCCESS_TEXT));
    sortedDataList.push_back(InfoData::Value(greatSuccess, ToString(greatSuccessRate, "P0")));
    Finish(ALCHEMY_TITLE_TEXT);
}

void UICommonInfoPopup::SetDetailStatUI(bool isEnemy) {
    Follow(&UICommonInfoPopup::SetDetailStatUI, isEnemy);
    sortedDataList.clear();
    // Both sides are read through the same rules type, so one loop serves the player and the
    // enemy.
    const TotalStatRules& totals =
        isEnemy ? GameManager::Instance().EnemyData().TotalStats() : UserInfoManager::Instance().TotalStats();
    for (const StatType type : DETAIL_STATS) {
        sortedDataList.push_back(
            InfoData::Value(CommonUI::GetStatTitleText(type), ShortStatText(totals.GetTotalStatForUI(type))));
    }
    Finish(DETAIL_STAT_TITLE_TEXT);
}

void UICommonInfoPopup::SetAbilityStatUI(PromotionType promotionType) {
    Follow(&UICommonInfoPopup::SetAbilityStatUI, promotionType);
    sortedDataList.clear();
    // The ranges are of values looked up for this promotion, not of the table's own StatValue, and
    // stats that IsBossDollBonusStat accepts are left out.
    AppendRanges(sortedDataList, TableManager::CachedAbilityStatInfoTable(), /*skipBonusStats=*/true,
                 [&](const AbilityStatInfoData& row) {
                     return AbilityRules::GetUserAbilityStatData(promotionType, row.Id).Value;
                 });
    Finish(STAT_RANGE_TITLE_TEXT);
}

void UICommonInfoPopup::SetBossDollAbilityStatUI() {
    Follow(&UICommonInfoPopup::SetBossDollAbilityStatUI);
    sortedDataList.clear();
    // The table's StatValue is taken as it is and the bonus stats stay in, the two differences
    // from SetAbilityStatUI.
    AppendRanges(sortedDataList, TableManager::CachedAbilityStatInfoTable(), /*skipBonusStats=*/false,
                 [](const AbilityStatInfoData& row) { return row.StatValue; });
    Finish(STAT_RANGE_TITLE_TEXT);
}

void UICommonInfoPopup::SetRuneStatInfoUI() {
    Follow(&UICommonInfoPopup::SetRuneStatInfoUI);
    sortedDataList.clear();
    const auto& table = TableManager::CachedRuneStatTable();
    for (const StatType type : table.Keys()) {
        double min = std::numeric_limits<double>::max();
        double max = 0;
        for (const RuneStatInfoData* row : *table.GetValue(type)) {
            min = std::min(min, row->StatValue);
            max = std::max(max, row->StatValue);
        }
        // The ends are written with plain ToString, while AppendRanges formats its own with
        // RangeValueText, so swapping one for the other can change the text shown.
        sortedDataList.push_back(
            InfoData::Range(CommonUI::GetStatTitleText(type), ToString(min), ToString(max)));
    }
    Finish(RUNE_STAT_TITLE_TEXT);
}

void OpenGachaLevelInfo(GachaType type) {
    // A push that gives no popup is ignored; the filling waits for the push because it needs the
    // panel's bound widgets.
    if (Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetGachaLevelUI(type);
    }
}

}  // namespace ember

/*
 * Shows how stats changed between two lists, revealing one row after another. SetUI passes both
 * lists to a routine that sets the texts, adds up each list by stat type, picks the types whose
 * totals differ and then fills the rows with a short wait after each. The rows are a fixed set
 * from the scene, reused by every showing.
 */
#include "screens/runes/info/UIInheritRuneResultPopup.h"

#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/relics/UIRelicInfoPanelStatSlot.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {
namespace {

constexpr TextId TITLE_TEXT{10385};
constexpr TextId DESC_TEXT{9848};
constexpr const char* OPEN_SOUND = "ZR_UI_open";
constexpr float ROW_DELAY_SECONDS = 0.1f;
const Color FLASH_COLOR{1, 1, 1, 1};

// Adds up entries of the same type, so 3 and 2 of one stat become 5. The sum counts on a type not
// yet in the map reading as zero.
OrderedMap<StatType, double> TotalsOf(const std::vector<StatData>& stats) {
    OrderedMap<StatType, double> totals;
    for (const StatData& stat : stats) {
        totals.Set(stat.Type, totals.ValueOr(stat.Type) + stat.Value);
    }
    return totals;
}

}  // namespace

REGISTER_COMPONENT(UIInheritRuneResultPopup);

void UIInheritRuneResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("RootBg", RootBg);
    b("TitleText", TitleText);
    b("DescText", DescText);
    b("StatSlotList", StatSlotList);
}

void UIInheritRuneResultPopup::SetUI(std::vector<StatData> prevStatList, std::vector<StatData> curStatList) {
    RestartRoutine(showStatRoutine, ShowStatRoutine(std::move(prevStatList), std::move(curStatList)));
}

// Takes the lists by value, so the routine owns them and they outlive the call to SetUI that
// started it.
Routine UIInheritRuneResultPopup::ShowStatRoutine(std::vector<StatData> prevStatList,
                                                  std::vector<StatData> curStatList) {
    CommonUI::FlashOnce(FLASH_COLOR, *RootBg);
    TitleText->SetText(Localization::Dev(TITLE_TEXT));
    TitleText->SetColor(CommonUI::GetCustomColor(CustomColorType::GOLDEN));
    DescText->SetText(Localization::Dev(DESC_TEXT));
    SoundManager::Instance().PlaySoundEffect(OPEN_SOUND);

    const OrderedMap<StatType, double> before = TotalsOf(prevStatList);
    const OrderedMap<StatType, double> after = TotalsOf(curStatList);
    std::vector<StatType> changed;
    // Rows follow the order of the current list. A type that appears twice is compared by its
    // total and added once: 5 before against 3 and 4 now gives a single row from 5 to 7, while 3
    // and 2 now gives none.
    for (const StatData& stat : curStatList) {
        const bool isNew = std::ranges::find(changed, stat.Type) == changed.end();
        if (isNew && after.ValueOr(stat.Type) != before.ValueOr(stat.Type)) {
            changed.push_back(stat.Type);
        }
    }

    // Hides all rows before the first wait, or those left from an earlier showing would stay
    // visible until their turn came.
    for (const Ref<UIRelicInfoPanelStatSlot>& row : StatSlotList) {
        row->GetNode().SetActive(false);
    }
    for (size_t i = 0; i < StatSlotList.size(); ++i) {
        UIRelicInfoPanelStatSlot& row = *StatSlotList[i];
        // Rows beyond the changes stay hidden. With more changes than rows, only the first ones
        // are shown: 6 changes in 4 rows show 4.
        if (i >= changed.size()) {
            row.GetNode().SetActive(false);
            continue;
        }
        const StatType type = changed[i];
        row.GetNode().SetActive(true);
        row.SetUI(type, before.ValueOr(type), after.ValueOr(type));
        CommonUI::FlashOnce(FLASH_COLOR, row.GetNode());
        // Three changed stats appear at about 0, 0.1 and 0.2 seconds.
        co_await WaitSecondsRealtime(ROW_DELAY_SECONDS);
    }
}

}  // namespace ember

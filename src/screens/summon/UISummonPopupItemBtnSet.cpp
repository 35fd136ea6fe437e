/*
 * Lets the player pick how many boxes to open, then opens them through the player's rules. SetUI
 * gives the box, a first count and two callbacks; the count buttons then move curItemCount, which
 * is held within maxUseItemCount and drawn as text and gauge. The open button goes through its
 * refusals, leaves the draw to OpenBoxes and passes the results on to onUseItem. The maximum is a
 * stored figure, so once the number of boxes held changes, Recount has to run before the limit and
 * the gauge follow.
 */
#include "screens/summon/UISummonPopupItemBtnSet.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/items/BoxRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId NONE_CHOSEN_TEXT{9680};
constexpr TextId CANNOT_OPEN_TEXT{9887};

// The steps of the count buttons.
constexpr int STEP_NONE = 0;
constexpr int STEP_ONE = 1;
constexpr int STEP_TEN = 10;
// A marker, not an amount to add: it sends the count to the current maximum.
constexpr int STEP_MAX = 999;

// Moves the result list out of the unboxing. A refusal stays nullopt, which keeps it distinct from
// an opening that gave an empty list.
std::optional<std::vector<SummonData>> ResultsOf(std::optional<Unboxing> unboxing) {
    if (!unboxing) {
        return std::nullopt;
    }
    return std::move(unboxing->resultList);
}

}  // namespace

REGISTER_COMPONENT(UISummonPopupItemBtnSet);

void UISummonPopupItemBtnSet::Bind(Bindings& b) {
    b("GaugeText", GaugeText);
    b("GaugeImage", GaugeImage);
    b("UseItemBtn", UseItemBtn);
    b.Handler("OnCountBtnClick", &UISummonPopupItemBtnSet::OnCountBtnClick);
    b.Handler("OnUseItemBtnClick", &UISummonPopupItemBtnSet::OnUseItemBtnClick);
}

void UISummonPopupItemBtnSet::SetUI(int64_t newItemId, Decimal initCount, UseItemHandler newOnUseItem,
                                    std::function<void()> newOnUpdateItemCount) {
    itemId = newItemId;
    onUseItem = std::move(newOnUseItem);
    onUpdateItemCount = std::move(newOnUpdateItemCount);
    // Needs the new itemId stored first, since the count of boxes held is looked up by it, and has
    // to precede the cap on the next line.
    maxUseItemCount = MostThatCanBeOpened();
    curItemCount = std::min(initCount, maxUseItemCount);
    RefreshUI();
}

void UISummonPopupItemBtnSet::Recount() {
    maxUseItemCount = MostThatCanBeOpened();
    ClampCurCount();
    RefreshUI();
}

// With a limit of 35, 50 boxes held give 35 and 12 give 12. With none held the result is 0, which
// the gauge and the open button both test for.
Decimal UISummonPopupItemBtnSet::MostThatCanBeOpened() const {
    return std::min(UserInfoManager::Instance().Items().GetItemCount(itemId),
                    Decimal(GameVariables::MaxSummonCount));
}

void UISummonPopupItemBtnSet::RefreshUI() {
    GaugeText->SetText(Format("{0}/{1}", ToString(curItemCount, "0"), ToString(maxUseItemCount, "0")));
    // The test keeps an empty stock from dividing by zero. With 7 chosen of 35 the gauge fills to
    // 0.2.
    const float fill =
        maxUseItemCount > 0 ? static_cast<float>((curItemCount / maxUseItemCount).ToDouble()) : 0;
    GaugeImage->SetFillAmount(fill);
    UseItemBtn->DoClick(maxUseItemCount > 0 && curItemCount > 0);
}

void UISummonPopupItemBtnSet::ClampCurCount() {
    curItemCount = std::clamp(curItemCount, Decimal(0), maxUseItemCount);
}

void UISummonPopupItemBtnSet::OnCountBtnClick(int count) {
    switch (count) {
        case STEP_NONE:
            curItemCount = 0;
            break;
        case STEP_ONE:
        case STEP_TEN:
            curItemCount += count;
            break;
        case STEP_MAX:
            // Deliberately far above the maximum, as the clamp below brings it down. The same
            // clamp cuts an ordinary step: 30 plus 10 becomes 35 when the maximum is 35.
            curItemCount = Decimal(std::numeric_limits<int64_t>::max());
            break;
        default:
            break;
    }
    ClampCurCount();
    RefreshUI();
    // Only a click on a count button reports back; SetUI and Recount redraw without calling it.
    if (onUpdateItemCount) {
        onUpdateItemCount();
    }
}

void UISummonPopupItemBtnSet::OnUseItemBtnClick() {
    // The row is tested here because the code below indexes the table by itemId directly.
    if (UserInfoManager::Instance().Contents().IsLockedContents(ContentsLockType::ITEM_VIEW, true) ||
        !TableManager::ItemInfoTable().GetValue(itemId)) {
        return;
    }
    // With no box held there is nothing to choose, so the refusal names what is missing.
    if (maxUseItemCount == 0) {
        UINoticeManager::ShowDefaultNotice(CANNOT_OPEN_TEXT);
        return;
    }
    if (curItemCount == 0) {
        UINoticeManager::ShowDefaultNotice(NONE_CHOSEN_TEXT);
        return;
    }

    ClampCurCount();
    const ItemInfoData& box = TableManager::ItemInfoTable()[itemId];
    const bool isBox = box.LinkType == ItemLinkType::GACHA_ITEM || box.LinkType == ItemLinkType::GACHA_RUNE ||
                       box.LinkType == ItemLinkType::GACHA_DOLL ||
                       box.LinkType == ItemLinkType::GACHA_ARTIFACT ||
                       box.LinkType == ItemLinkType::GACHA_FOOD;
    // Other items end here without a notice. The kinds listed match the cases of OpenBoxes, so a
    // new kind of box has to be added to both.
    if (!isBox) {
        return;
    }

    std::optional<std::vector<SummonData>> results = OpenBoxes(itemId, curItemCount.ToInt());
    if (!results) {
        UINoticeManager::ShowDefaultNotice(CANNOT_OPEN_TEXT);
        return;
    }
    if (onUseItem) {
        onUseItem(maxUseItemCount, curItemCount, std::move(*results));
    }
}

// Sends the draw to the rules for the box's kind. An empty optional means refused, and the caller
// then shows a notice instead of calling onUseItem.
std::optional<std::vector<SummonData>> UISummonPopupItemBtnSet::OpenBoxes(int64_t boxId, int count) const {
    UserInfoManager& player = UserInfoManager::Instance();
    switch (TableManager::ItemInfoTable()[boxId].LinkType) {
        case ItemLinkType::GACHA_ITEM:
            return ResultsOf(player.Boxes().UnboxingGachaItem(boxId, count));
        case ItemLinkType::GACHA_RUNE:
            return ResultsOf(player.Boxes().UnboxingGachaRune(boxId, count));
        case ItemLinkType::GACHA_DOLL:
            return ResultsOf(player.Boxes().UnboxingGachaDoll(boxId, count));
        case ItemLinkType::GACHA_ARTIFACT:
            return ResultsOf(player.Boxes().UnboxingGachaArtifact(boxId, count));
        case ItemLinkType::GACHA_FOOD:
            // The food rules return the results themselves, with no Unboxing to unwrap.
            return player.Foods().GachaFood(boxId, count);
        default:
            return std::nullopt;
    }
}

}  // namespace ember

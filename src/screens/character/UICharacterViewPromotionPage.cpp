// The promotion page of the character view: the tabs PROMOTION, ABILITY and CHARACTER_AWAKE.
#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/models/special_appearance/SpecialAppearanceCache.h"
#include "player/rules/awakening/AwakeningAbilityRules.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/appearance/UIChangeAppearancePopup.h"
#include "screens/awakening/CharacterAwakeScreens.h"
#include "screens/character/UIAbilityInfoPopup.h"
#include "screens/character/UICharacterInfoPopup.h"
#include "screens/character/UICharacterView.h"
#include "screens/character/UICharacterViewPromotionSlot.h"
#include "screens/hud/UICharacterIcon.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/lists/UIScrollViewStretch.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId OPENS_AT_LEVEL_TEXT{10734};
constexpr TextId CHALLENGE_TEXT{10976};
constexpr TextId LAST_PROMOTION_TEXT{9972};
constexpr TextId AWAKE_LEVEL_TEXT{10108};
constexpr TextId AWAKE_ABILITY_LEVEL_TEXT{10538};
constexpr TextId AWAKE_BUTTON_TEXT{10979};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// The vector holds addresses of the table's own rows, not copies, so it is usable only while the
// table keeps those rows. The sort is stable: rows that share a PromotionNo stay in table order.
std::vector<const PromotionInfoData*> PromotionsByNumber() {
    std::vector<const PromotionInfoData*> rows;
    for (const PromotionInfoData& row : TableManager::PromotionInfoTable().Values()) {
        rows.push_back(&row);
    }
    std::ranges::stable_sort(rows, {}, &PromotionInfoData::PromotionNo);
    return rows;
}

// An index past the end gives an empty string, so a promotion with a single stat blanks the second
// text instead of leaving the one drawn before.
std::string StatLine(const std::vector<StatData>& stats, size_t index) {
    return index < stats.size() ? CommonUI::GetStatValueText(stats[index].Type, stats[index].Value)
                                : std::string();
}

// The check writes its reason to error. ShowCharacterAwakePanel turns that reason into a notice;
// the refresh methods use the result alone.
bool IsAwakened(PromotionType type, CheckActivatedAwakeCharacterErrorType& error) {
    return User().Awakening().CheckActivatedAwakeCharacter(type, error);
}

}  // namespace

// The order is that of the appearance list, and each appearance type is cast by number to a
// PromotionType, so the two enums must agree in their values. GetLastCharacterAwakeInfo depends on
// this order when it searches from the end.
std::vector<PromotionType> UICharacterView::ListedPromotionTypes() {
    std::vector<PromotionType> types;
    for (const std::shared_ptr<Player::SpecialAppearanceCache>& look :
         *Player::SpecialAppearance::Appearances) {
        const auto type = static_cast<PromotionType>(look->AppearanceType());
        if (type != PromotionType::NONE) {
            types.push_back(type);
        }
    }
    return types;
}

void UICharacterView::GetLastCharacterAwakeInfo(PromotionType& lastType, std::vector<PromotionType>& types) {
    types = ListedPromotionTypes();
    lastType = PromotionType::RED1;
    const AwakeningRules& awakening = User().Awakening();
    // The search runs from the last entry down to index 1, so the first match is the furthest one.
    // With three entries it tests index 2, then index 1; index 0 is not tested, and an empty or
    // one-entry list keeps RED1.
    for (size_t i = types.size(); i-- > 1;) {
        // The predecessor is the enum value one lower, not the entry before it in the list. A gap
        // in the list therefore still tests the neighbouring enum value.
        const auto previous = static_cast<PromotionType>(static_cast<int>(types[i]) - 1);
        if (awakening.GetCharacterAwake(previous) >= GameVariables::MaxCharacterAwakeLevel) {
            lastType = types[i];
            return;
        }
    }
}

// Shared by the promotion and ability tabs. If the current promotion has no row, it returns before
// anything is drawn, so the icon, texts and buttons keep their former state.
void UICharacterView::RefreshPromotionHeader(bool reset) {
    if (reset) {
        PromotionSlotListView->ResetPosition();
    }
    const int64_t current = User().Character().GetPromotion();
    const PromotionInfoData* row = TableManager::PromotionInfoTable().TryGetValue(current);
    if (!row) {
        return;
    }
    CurPromoIcon->SetUI(current,
                        UICharacterIcon::OnClick(Callback(this, &UICharacterView::ShowCharacterInfoPopup)));
    // The awakening tab draws on this same icon and may have left its cover on, so the cover is
    // taken off here.
    CurPromoIcon->SetCoverObj(false);
    CurPromotionText->SetText(Localization::Dev(row->Name));
    const std::vector<StatData> stats = CharacterRules::GetPromotionStat(current);
    CurPromotionStatText->SetText(StatLine(stats, 0));
    CurPromotionStatText2->SetText(StatLine(stats, 1));
    RefreshPromotionBtnUI();
}

void UICharacterView::RefreshPromotionBtnUI() {
    // RefreshCharacterAwakeBtnUI sets the opposite visibility on these three buttons. They are
    // switched before the lookup below, so the right ones show even when that lookup finds
    // nothing.
    ChangeAppearanceBtn->GetNode().SetActive(true);
    PromotionBtn->GetNode().SetActive(true);
    CharacterAwakeBtn->GetNode().SetActive(false);

    const std::vector<const PromotionInfoData*> rows = PromotionsByNumber();
    const int64_t current = User().Character().GetPromotion();
    const auto currentRow = std::ranges::find(rows, current, &PromotionInfoData::Id);
    if (currentRow == rows.end()) {
        return;
    }
    // The next promotion is found by number, not by id or position: from PromotionNo 4 it looks
    // for 5. Finding no such row, or one with Id 0, counts as having reached the last promotion.
    const int nextNo = (*currentRow)->PromotionNo + 1;
    const auto next = std::ranges::find(rows, nextNo, &PromotionInfoData::PromotionNo);
    if (next == rows.end() || (*next)->Id == 0) {
        PromotionBtn->DoClick(false);
        PromotionBtn->SetBtnText(LAST_PROMOTION_TEXT);
    } else if (User().Character().GetUserLevel() < (*next)->ActivateLevel) {
        PromotionBtn->DoClick(false);
        // The label names the required level. With an ActivateLevel of 100, a player at level 99
        // gets this text, and one at level 100 gets the challenge text.
        PromotionBtn->SetBtnText(Localization::Dev(OPENS_AT_LEVEL_TEXT, (*next)->ActivateLevel));
    } else {
        PromotionBtn->DoClick(true);
        PromotionBtn->SetBtnText(CHALLENGE_TEXT);
    }
}

void UICharacterView::RefreshPromotionUI(bool reset) {
    // OnUpdatePromotionSlot reads this list and appends to PromotionSlotList, so the first is
    // filled and the second emptied before the scroll view refreshes.
    _promotionDataList = PromotionsByNumber();
    RefreshPromotionHeader(reset);
    PromotionSlotList.clear();
    PromotionSlotReuseScrollView->Refresh(reset);

    // Only an opening of the tab goes to the current promotion: a redraw keeps the list's place.
    const PromotionInfoData* current = User().Character().CurrentPromotion();
    if (reset && current && !_promotionDataList.empty()) {
        // The target is a fraction of the list that starts at 0 for promotion number 1. Number 5
        // of 20 gives 4 / 20 = 0.2. The test for an empty list also keeps the divisor from being
        // zero.
        PromotionSlotReuseScrollView->MoveTo(static_cast<float>(current->PromotionNo - 1) /
                                             static_cast<float>(_promotionDataList.size()));
    }
}

// Counts the table's rows directly, so the answer doesn't depend on _promotionDataList having been
// filled.
int UICharacterView::OnPromotionCount() {
    return TableManager::PromotionInfoTable().Count();
}

void UICharacterView::OnUpdatePromotionSlot(int index, UICharacterViewPromotionSlot& slot) {
    // The count comes from the table while the rows come from _promotionDataList, which is empty
    // until RefreshPromotionUI has run. An index beyond it leaves the slot untouched.
    if (index >= static_cast<int>(_promotionDataList.size())) {
        return;
    }
    slot.SetUI(_promotionDataList[index]->Id);
    // Each fill appends without looking for an earlier entry, so a slot filled twice since the
    // last clear is listed twice.
    PromotionSlotList.emplace_back(&slot);
}

void UICharacterView::RefreshAbilityUI(bool reset) {
    RefreshPromotionHeader(reset);
    FillTypeList(ListedPromotionTypes(), /*isAwake=*/false);
}

void UICharacterView::RefreshCharacterAwakeUI(bool reset) {
    if (reset) {
        PromotionSlotListView->ResetPosition();
    }
    PromotionType focus = PromotionType::RED1;
    std::vector<PromotionType> types;
    GetLastCharacterAwakeInfo(focus, types);
    // The first row of the class in focus stands for the whole class and supplies the icon.
    // Without one, the method returns before the button and the list are redrawn.
    const auto* rows = TableManager::CachedPromotionInfoTable().GetValue(focus);
    if (!rows || rows->empty()) {
        return;
    }
    CheckActivatedAwakeCharacterErrorType error{};
    CurPromoIcon->SetUI(rows->front()->Id,
                        UICharacterIcon::OnClick(Callback(this, &UICharacterView::ShowCharacterInfoPopup)));
    CurPromoIcon->SetCoverObj(!IsAwakened(focus, error));
    AwakeningRules& awakening = User().Awakening();
    CurPromotionText->SetText(CommonUI::GetPromotionName(focus));
    CurPromotionStatText->SetText(Localization::Dev(AWAKE_LEVEL_TEXT, awakening.GetCharacterAwake(focus)));
    CurPromotionStatText2->SetText(Localization::Dev(
        AWAKE_ABILITY_LEVEL_TEXT, awakening.Abilities().GetTotalCharacterAwakeAbilityLevel(focus, true)));
    // This call works out the focus again by itself, which lets it also run alone, without the
    // header or the list being redrawn.
    RefreshCharacterAwakeBtnUI();
    FillTypeList(types, /*isAwake=*/true);
}

void UICharacterView::RefreshCharacterAwakeBtnUI() {
    ChangeAppearanceBtn->GetNode().SetActive(false);
    PromotionBtn->GetNode().SetActive(false);
    CharacterAwakeBtn->GetNode().SetActive(true);
    PromotionType focus = PromotionType::RED1;
    std::vector<PromotionType> types;
    GetLastCharacterAwakeInfo(focus, types);
    CheckActivatedAwakeCharacterErrorType error{};
    CharacterAwakeBtn->DoClick(IsAwakened(focus, error));
    CharacterAwakeBtn->SetBtnText(AWAKE_BUTTON_TEXT);
}

// Serves both class tabs; isAwake picks the slot's layout and the callback for its button.
// PromotionSlotList is rebuilt with the shown slots only, in the order of types.
void UICharacterView::FillTypeList(const std::vector<PromotionType>& types, bool isAwake) {
    const int count = static_cast<int>(types.size());
    PromotionSlotList.clear();
    // The view is asked for enough items before SetItems hands them out. Items beyond count are
    // hidden in the callback, so a shorter list leaves no old rows visible.
    PromotionSlotListView->CheckItemEnough(count);
    // The lambda captures types and count by reference, so it must not be kept beyond this call.
    PromotionSlotListView->SetItems<UICharacterViewPromotionSlot>(
        [&](int index, UICharacterViewPromotionSlot& slot) {
            const bool isShown = index < count;
            slot.GetNode().SetActive(isShown);
            if (!isShown) {
                return;
            }
            if (isAwake) {
                slot.SetCharacterAwakeUI(types[index], Callback(this, &UICharacterView::OnSlotAwakeBtnClick));
            } else {
                slot.SetAbilityUI(types[index], Callback(this, &UICharacterView::OnAbilityBtnClick));
            }
            PromotionSlotList.emplace_back(&slot);
        });
}

void UICharacterView::MovePromotionSlotPosition(int index) {
    // After FillTypeList, the size of PromotionSlotList is the number of classes shown, without
    // the hidden spare items.
    MoveListTo(*PromotionSlotListView, index, static_cast<int>(PromotionSlotList.size()));
}

void UICharacterView::OnPromotionBtnClick() {
    StageStartRules& stages = User().StageStarts();
    int64_t next = 0;
    // Called for the promotion id that it writes to next. StartPromotionStage then runs whatever
    // this call returned.
    stages.CanStartPromotionStage(next);
    stages.StartPromotionStage(next);
}

void UICharacterView::OnChangeAppearanceBtnClick() {
    PushPanel<UIChangeAppearancePopup>();
}

void UICharacterView::OnAwakeBtnClick() {
    PromotionType focus = PromotionType::RED1;
    std::vector<PromotionType> types;
    // The focus is worked out at the click, so it follows the present awakening levels and not
    // those of the last draw.
    GetLastCharacterAwakeInfo(focus, types);
    ShowCharacterAwakePanel(focus);
}

void UICharacterView::OnSlotAwakeBtnClick(UICharacterViewPromotionSlot& slot) {
    ShowCharacterAwakePanel(slot.Type);
}

// Both the large button and the slot buttons end here, so the awakening check and its notice apply
// to either way in.
void UICharacterView::ShowCharacterAwakePanel(PromotionType type) {
    CheckActivatedAwakeCharacterErrorType error{};
    if (!IsAwakened(type, error)) {
        User().Awakening().ShowCheckActivatedAwakeCharacterErrorNotice(error);
        return;
    }
    // Closing the panel redraws the tab without a reset, so levels changed inside it appear while
    // the list keeps its place.
    CharacterAwakeScreens::ShowCharacterAwakePanel(
        type, {.onClose = Callback(this, &UICharacterView::RedrawWithoutReset)});
}

void UICharacterView::OnAbilityBtnClick(UICharacterViewPromotionSlot& slot) {
    const Ref<UIAbilityInfoPopup> popup =
        PushPanel<UIAbilityInfoPopup>({}, {.onClose = Callback(this, &UICharacterView::RedrawWithoutReset)});
    // The popup exists only once it has been pushed, so its class is set afterwards, and only if
    // the push returned one.
    if (popup) {
        popup->SetUI(slot.Type);
    }
}

void UICharacterView::ShowCharacterInfoPopup() {
    PushPanel<UICharacterInfoPopup>();
}

}  // namespace ember

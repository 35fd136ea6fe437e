/*
 * Reveals the results of a draw slot by slot and then offers the next one. SetUI stores the
 * results and starts SummonRoutine, which plays the reveal and ends in RunAutoGacha or
 * FinishSummon. A further draw goes through AfterSummonBtnClick, which checks locks, price and
 * storage, draws, and calls SetUI again, closing the loop. showsFollowUp tells whether the buttons
 * for the next step are due, and LastCostId remembers the currency that automatic drawing must
 * stay with. PosList and slotList run in parallel: the slot at an index sits in the place at that
 * index.
 */
#include "screens/summon/UISummonPopup.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "player/rules/summons/SummonCostRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/hud/UIResValue.h"
#include "screens/manufacture/UIManufactureInfoPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/store/StoreNeighbours.h"
#include "screens/summon/GachaKinds.h"
#include "screens/summon/RuneStorage.h"
#include "screens/summon/UIGachaSlotSummonButton.h"
#include "screens/summon/UISummonPopupItemBtnSet.h"
#include "screens/summon/UISummonPopupSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/values/SummonCosts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr std::string_view AUTO_GACHA_KEY = "summon_popup_auto_gacha_state_key";
constexpr std::string_view REVEAL_SOUND = "Low_Heal_01";

constexpr TextId SKILL_STONE_STORAGE_FULL_TEXT{9644};
constexpr TextId LARGE_DRAW_TEXT{14066};
/// The fixed buttons' own question before a large draw, apart from that of a draw again.
constexpr TextId LARGE_FIXED_DRAW_TEXT{933040};
constexpr TextId AUTO_GACHA_STOPPED_TEXT{9546};

// The pause before an automatic draw follows: the shorter one after a reveal with effects, the
// longer one after a bulk reveal, whose results appear without a delay between them.
constexpr float EFFECT_END_SECONDS = 0.45f;
constexpr float BULK_END_SECONDS = 0.85f;
// The pause between the last slot's appearance and the next step, longer when a slot still has a
// change to play.
constexpr float CHANGES_WAIT_SECONDS = 0.25f;
constexpr float SHORT_WAIT_SECONDS = 0.1f;
constexpr float FEW_SLOTS = 6;
constexpr float LATE_SLOTS_SHARE = 0.6f;

// The kinds that can be drawn again for a price from this popup. The list decides who sees the
// automatic switch and the two summon buttons, and whether AfterSummonBtnClick goes on to the
// price and the draw.
constexpr SummonType AUTO_GACHA_KINDS[] = {SummonType::DOLL,    SummonType::RUNE,
                                           SummonType::SKILL,   SummonType::SKILL_STONE,
                                           SummonType::PHANTOM, SummonType::MONSTER_RELATIONSHIP};
// The kinds that come from opening an item. Their follow-up is ItemBtnSet, which opens more of the
// same item, in place of the summon buttons.
constexpr SummonType BOX_KINDS[] = {SummonType::UNBOX_GACHA_RUNE, SummonType::UNBOX_GACHA_ITEM,
                                    SummonType::UNBOX_GACHA_DOLL, SummonType::UNBOX_GACHA_ARTIFACT,
                                    SummonType::UNBOX_GACHA_FOOD};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

bool IsAutoGachaKind(SummonType type) {
    return std::ranges::find(AUTO_GACHA_KINDS, type) != std::end(AUTO_GACHA_KINDS);
}

bool IsBoxKind(SummonType type) {
    return std::ranges::find(BOX_KINDS, type) != std::end(BOX_KINDS);
}

/// The records that a kind of draw changes, beside the items.
std::vector<LocalSaveDataType> RecordsOf(SummonType type) {
    using enum LocalSaveDataType;
    switch (type) {
        case SummonType::DOLL:
        case SummonType::UNBOX_GACHA_DOLL:
            return {DOLL};
        case SummonType::RUNE:
        case SummonType::UNBOX_RUNE:
        case SummonType::UNBOX_GACHA_RUNE:
        case SummonType::COMPOSE_RUNE:
            return {RUNE};
        case SummonType::SKILL:
            return {SKILL};
        case SummonType::SKILL_STONE:
        case SummonType::COMPOSE_SKILL_STONE:
            return {SKILL_STONE, SKILL_STONE_COLLECTION};
        case SummonType::UNBOX_GACHA_ARTIFACT:
            return {ARTIFACT};
        case SummonType::PHANTOM:
        case SummonType::SOUL_STONE:
            return {PHANTOM};
        case SummonType::MONSTER_RELATIONSHIP:
            return {MONSTER_RELATIONSHIP};
        case SummonType::UNBOX_GACHA_FOOD:
            return {FOOD};
        // A kind without records of its own still has its items saved, because the callers add
        // ITEM themselves.
        default:
            return {};
    }
}

// The entry from GachaKindOf comes first, and the switch serves the kinds without one. Its default
// is a catch-all, so a new kind that has neither an entry nor a case would be logged as a monster
// relationship summon.
LogSourceType PopupSourceOf(SummonType type) {
    if (const GachaKind* kind = GachaKindOf(type)) {
        return kind->popupSource;
    }
    switch (type) {
        case SummonType::SKILL_STONE:
            return LogSourceType::skill_stone;
        case SummonType::PHANTOM:
            return LogSourceType::phantom_summon;
        default:
            return LogSourceType::monster_relationship_summon;
    }
}

// Thins out the sound to the first slot and the last ones. Of 5 slots, 0, 3 and 4 play it; of 12
// slots, 0 and then 8 to 11, since 0.6 times 12 is 7.2.
bool PlaysRevealSound(int index, int count) {
    if (index == 0) {
        return true;
    }
    if (count < FEW_SLOTS) {
        return index >= count - 2;
    }
    return static_cast<float>(index) >= LATE_SLOTS_SHARE * static_cast<float>(count);
}

}  // namespace

REGISTER_COMPONENT(UISummonPopup);

void UISummonPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("PosList", PosList);
    b("RootSlotRt", RootSlotRt);
    b("RootFx", RootFx);
    b("PosRt", PosRt);
    b("slotTemplate", slotTemplate);
    b("gachaSummonButtons", gachaSummonButtons);
    b("RootSummonBtn", RootSummonBtn);
    b("ResValue", ResValue);
    b("ManufactureBtnSet", ManufactureBtnSet);
    b("ItemBtnSet", ItemBtnSet);
    b("CloseBtn", CloseBtn);
    b("AutoGachaObj", AutoGachaObj);
    b("AutoGachaCheckObj", AutoGachaCheckObj);
    b("leftSummonCount", leftSummonCount);
    b("rightSummonCount", rightSummonCount);
    b.Handler("OnAutoGachaBtnClick", &UISummonPopup::OnAutoGachaBtnClick);
    b.Handler("LeftSummonBtn", &UISummonPopup::LeftSummonBtn);
    b.Handler("RightSummonBtn", &UISummonPopup::RightSummonBtn);
}

void UISummonPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // One slot goes under each place, in the order of PosList. The reveal relies on both lists
    // having the same length and order.
    for (const Ref<RectTransform>& pos : PosList) {
        slotList.emplace_back(slotTemplate.Instantiate<UISummonPopupSlot>(&pos->GetNode()));
    }
    // -1 means that no currency is known yet, and RunAutoGacha then accepts whichever one can pay.
    LastCostId = -1;
}

// The switch is kept in the saved preferences, so it is turned off at each opening; otherwise a
// choice from an earlier visit would start spending by itself.
void UISummonPopup::OnOpen() {
    SetAutoGachaState(false);
}

void UISummonPopup::OnClose() {
    LastCostId = -1;
    // Items are put in front of the kind's own records: closing after a skill stone draw sends
    // ITEM, SKILL_STONE and SKILL_STONE_COLLECTION.
    std::vector<LocalSaveDataType> records = RecordsOf(summonType);
    records.insert(records.begin(), LocalSaveDataType::ITEM);
    SaveLoadManager::SaveChangedDataToServer(100, records);
}

// A popup that comes back with neither a reveal running nor a follow-up shown would leave the
// player with nothing to press, so the reveal starts over from the stored results. Nothing is
// drawn or paid again.
void UISummonPopup::OnMaximize() {
    if (!showsFollowUp && !IsRevealing()) {
        RestartRoutine(summonRoutine, SummonRoutine());
    }
}

// Going back is ignored during the reveal, in step with the close button, which SetUI disables
// until the slots are done.
void UISummonPopup::OnBackBtnClick() {
    if (!IsRevealing()) {
        UIManagedPanel::OnBackBtnClick();
    }
}

// Opening

void UISummonPopup::SetUI(SummonType type, int64_t newItemId, std::vector<SummonData> newResultList) {
    LastCostId = static_cast<int>(newItemId);
    summonType = type;
    itemId = newItemId;
    resultList = std::move(newResultList);
    showsFollowUp = false;

    RootSummonBtn->SetActive(false);
    ManufactureBtnSet->SetActive(false);
    ItemBtnSet->SetActive(false);
    CloseBtn->SetInteractable(false);
    RestartRoutine(summonRoutine, SummonRoutine());

    ShowDisplayedCurrency();
    SaveLoadManager::Save(LocalSaveDataType::ITEM);
    for (const LocalSaveDataType record : RecordsOf(type)) {
        SaveLoadManager::Save(record);
    }
    UpateAutoGachaBtnUI();
}

// During a reveal just the currency and the switch are refreshed, so that the follow-up buttons
// don't appear early. Afterwards the manufacture and item buttons recount in place, while the
// summon buttons are filled anew, since their prices and sizes depend on what is held.
void UISummonPopup::Redraw() {
    ShowDisplayedCurrency();
    UpateAutoGachaBtnUI();
    if (!showsFollowUp) {
        return;
    }
    if (summonType == SummonType::MANUFACTURE) {
        ManufactureBtnSet->Recount();
    } else if (IsBoxKind(summonType)) {
        ItemBtnSet->Recount();
    } else {
        ShowFollowUp();
    }
}

// Chooses the currency to display. A skill stone composition shows topaz, a kind with summon costs
// shows the item it was paid with, or blue gems when that id is negative, and other kinds show
// their own item. An id of zero or less after that hides the display. Kinds with summon costs skip
// the button icons here, as SetUIGachaSummonButton sets those along with the price.
void UISummonPopup::ShowDisplayedCurrency() {
    int64_t displayed = itemId;
    const auto showOnButtons = [this](int64_t id) {
        if (const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(id)) {
            for (const Ref<UIGachaSlotSummonButton>& button : gachaSummonButtons) {
                ResourceManager::SetSprite(button->_imageCost, ResourceType::ATLAS_PUBLIC, item->ResName);
            }
        }
    };
    if (summonType == SummonType::COMPOSE_SKILL_STONE) {
        displayed = GameVariables::TopazId;
        showOnButtons(displayed);
    } else if (CommonGame::SummonGachaDataDic().Find(summonType)) {
        if (itemId < 0) {
            displayed = GameVariables::BlueGemItemId;
        }
    } else {
        showOnButtons(itemId);
    }
    ResValue->GetNode().SetActive(displayed > 0);
    if (displayed > 0) {
        ResValue->SetUI(displayed);
    }
}

// The reveal

bool UISummonPopup::ShouldSummonDelay() const {
    return SummonReveal::ShouldSummonDelay(summonType, resultList);
}

// Gives one entry for each slot. With effects, an entry holds the chain of changes that its slot
// plays through. In bulk, equal treatment of many results matters more, so they are merged and
// sorted, and each entry holds a single result.
std::vector<SummonAnimationData> UISummonPopup::MakeRevealLists(bool needSummonEffect) {
    std::vector<SummonAnimationData> animationDataList;
    if (needSummonEffect) {
        for (const SummonData& result : resultList) {
            animationDataList.push_back({SummonReveal::MakeChangeList(summonType, result)});
        }
        SummonReveal::SortChangeLists(animationDataList);
    } else {
        // The member itself is replaced, so code that reads resultList after this point sees the
        // merged and sorted results.
        resultList = SummonReveal::MergeBulkResults(resultList);
        SummonReveal::SortRarestFirst(resultList);
        for (const SummonData& result : resultList) {
            animationDataList.push_back({{result}});
        }
    }
    return animationDataList;
}

// Adds places until there are enough: 10 places and 35 results make 25 clones, which stay for
// later draws. The first place is copied together with the slot under it, so PosList must not be
// empty. Both lists grow in the same step to stay parallel.
void UISummonPopup::EnsureSlots(int count) {
    while (static_cast<int>(PosList.size()) < count) {
        Node* place = PosList.front()->GetNode().Clone(&RootSlotRt->GetNode(), Spawn::INACTIVE);
        PosList.emplace_back(place->GetComponent<RectTransform>());
        // The clone is created inactive, so the search for its slot has to include inactive nodes.
        slotList.emplace_back(place->GetComponentInChildren<UISummonPopupSlot>(Inactive::INCLUDE));
    }
}

// The reveal from start to finish: lay out the places, wait, show the slots one after the other,
// play their changes, then hand over to an automatic draw or to the follow-up. It reads the
// popup's fields as it goes, so a new draw must restart it through SetUI.
Routine UISummonPopup::SummonRoutine() {
    const bool needSummonEffect = SummonReveal::IsEffectMode(resultList);
    RootSlotRt->SetAnchoredPosition(Vector2());

    const std::vector<SummonAnimationData> animationDataList = MakeRevealLists(needSummonEffect);
    const int resultCount = static_cast<int>(animationDataList.size());
    EnsureSlots(resultCount);
    for (size_t i = 0; i < PosList.size(); ++i) {
        PosList[i]->GetNode().SetActive(static_cast<int>(i) < resultCount);
    }
    // Slots are reused between draws. Switching them off before the first wait keeps the previous
    // results from showing under the new reveal.
    for (const Ref<UISummonPopupSlot>& slot : slotList) {
        slot->SetActive(false);
    }

    if (ShouldSummonDelay()) {
        co_await WaitSecondsRealtime(GameVariables::SaveDataToServerDelay);
    } else {
        co_await NextFrame();
    }

    for (int i = 0; i < resultCount; ++i) {
        if (needSummonEffect) {
            co_await WaitSecondsRealtime(SummonReveal::RevealDelay(summonType, i, resultCount));
        }
        slotList[i]->SetActive(true);
        slotList[i]->InitUI(summonType, animationDataList[i].DataList);
        slotList[i]->Show();
        if (PlaysRevealSound(i, resultCount)) {
            SoundManager::Instance().PlaySoundEffect(REVEAL_SOUND);
        }
    }
    // Limited to the slots of this draw. slotList can be longer after a larger draw, and the slots
    // beyond resultCount have not been set up for these results.
    const std::vector<Ref<UISummonPopupSlot>> shownSlots(slotList.begin(), slotList.begin() + resultCount);

    const bool anyChange = std::ranges::any_of(
        shownSlots, [](const Ref<UISummonPopupSlot>& slot) { return slot->HasChangeAnimation(); });
    co_await WaitSecondsRealtime(needSummonEffect && anyChange ? CHANGES_WAIT_SECONDS : SHORT_WAIT_SECONDS);

    if (needSummonEffect) {
        for (const Ref<UISummonPopupSlot>& slot : shownSlots) {
            slot->StartChange(Callback(this, [this] { CommonUI::FlashOnce(Color::White(), *RootFx); }));
        }
        // Polled once a frame until each shown slot reports its end. A slot that doesn't set
        // IsAnimationEnd would hold the popup here, with closing still disabled.
        while (!std::ranges::all_of(
            shownSlots, [](const Ref<UISummonPopupSlot>& slot) { return slot->IsAnimationEnd; })) {
            co_await NextFrame();
        }
    }

    // Cleared first, so that the next draw can start a reveal of its own from here.
    summonRoutine.Clear();
    CloseBtn->SetInteractable(true);
    Player().Manufacture().MakeUpgradeMap();
    for (const Ref<UISummonPopupSlot>& slot : shownSlots) {
        slot->ShowNameText();
    }

    if (IsAutoGachaState()) {
        co_await WaitSecondsRealtime(needSummonEffect ? EFFECT_END_SECONDS : BULK_END_SECONDS);
    }
    // Asked again after the wait: a player who switched it off meanwhile draws no more.
    if (IsAutoGachaState()) {
        RunAutoGacha();
    } else {
        FinishSummon();
    }
}

// The follow-up

void UISummonPopup::FinishSummon() {
    // Set before the buttons are shown: from here on Redraw may refresh them, and OnMaximize no
    // longer replays the reveal.
    showsFollowUp = true;
    ShowFollowUp();
}

// Hides the three button groups and then shows at most one, so it can be called again at any time
// after the reveal. A kind that fits no group, such as SOUL_STONE, is left with closing alone.
void UISummonPopup::ShowFollowUp() {
    ManufactureBtnSet->SetActive(false);
    ItemBtnSet->SetActive(false);
    RootSummonBtn->SetActive(false);
    if (summonType == SummonType::MANUFACTURE) {
        ManufactureBtnSet->SetActive(true);
        ManufactureBtnSet->SetUI(itemId, static_cast<int64_t>(resultList.size()),
                                 Callback(this, &UISummonPopup::ManufactureItems), nullptr);
    } else if (IsAutoGachaKind(summonType)) {
        if (const StoreSummonGachaData* summon = CommonGame::SummonGachaDataDic().Find(summonType)) {
            ShowResummonButtons(*summon);
        }
    } else if (IsBoxKind(summonType)) {
        ItemBtnSet->SetActive(true);
        ItemBtnSet->SetUI(itemId, static_cast<int>(resultList.size()),
                          Callback(this, &UISummonPopup::ReuseItems), nullptr);
    }
}

void UISummonPopup::ShowResummonButtons(const StoreSummonGachaData& summon) {
    // Two neighbouring tiers are offered on two buttons, so both lists need at least two entries.
    // ChooseTierIndex relies on this check too.
    if (summon.costs.size() < 2 || gachaSummonButtons.size() < 2) {
        return;
    }
    RootSummonBtn->SetActive(true);
    const int index = ChooseTierIndex(summon);
    // The item and amount passed by the button are ignored. AfterSummonBtnClick works out the
    // payment again at the time of the click, when the player's items may differ from those the
    // button was filled with.
    const auto onSummon = Callback(this, [this](int, int, int summonAmount) { OnResummon(summonAmount); });
    // The first button gets the larger tier and the second the smaller one. The index is at most
    // the number of tiers less two, so index + 1 is still in range.
    CommonUI::SetUIGachaSummonButton(*gachaSummonButtons[0], summon, index + 1, onSummon);
    CommonUI::SetUIGachaSummonButton(*gachaSummonButtons[1], summon, index, onSummon);
}

// Returns the lower of the two neighbouring tiers to offer. Tickets are looked at first, and the
// replacement currency counts when they don't cover even the smallest tier.
int UISummonPopup::ChooseTierIndex(const StoreSummonGachaData& summon) const {
    const ItemRules& items = Player().Items();
    const std::vector<SummonCost>& tiers = summon.costs;
    const auto isCovered = [&](size_t i) {
        return items.CheckItemEnough(tiers[i].ticketId, tiers[i].ticketAmount);
    };

    if (isCovered(0)) {
        int index = 0;
        // Climbs while the next tier is covered too, and stays one below the highest covered. With
        // three tiers, tickets for all give 1, so the buttons offer tiers 2 and 1; tickets for the
        // first alone give 0.
        for (size_t i = 0; i + 1 < tiers.size() && isCovered(i + 1); ++i) {
            index = static_cast<int>(i);
        }
        return index;
    }
    // Searches from the largest tier for one that the replacement can pay, and returns the tier
    // below it. Stopping at 1 keeps the result from going negative and the unsigned counter from
    // wrapping round.
    for (size_t j = tiers.size() - 1; j >= 1; --j) {
        const SummonCost& tier = tiers[j];
        if (tier.replaceCostId >= 1 && items.CheckItemEnough(tier.replaceCostId, tier.replaceCostAmount)) {
            return static_cast<int>(j) - 1;
        }
    }
    return 0;
}

// Draws below BULK_RESULT_COUNT start at once; from that number on the player is asked first.
void UISummonPopup::OnResummon(int count) {
    if (count < SummonReveal::BULK_RESULT_COUNT) {
        AfterSummonBtnClick(count, true);
        return;
    }
    ConfirmLargeDraw(count, Localization::Dev(LARGE_DRAW_TEXT, count));
}

void UISummonPopup::LeftSummonBtn() {
    if (leftSummonCount < SummonReveal::BULK_RESULT_COUNT) {
        AfterSummonBtnClick(leftSummonCount, true);
        return;
    }
    ConfirmLargeDraw(leftSummonCount, Localization::Dev(LARGE_FIXED_DRAW_TEXT, leftSummonCount));
}

void UISummonPopup::RightSummonBtn() {
    if (rightSummonCount < SummonReveal::BULK_RESULT_COUNT) {
        AfterSummonBtnClick(rightSummonCount, true);
        return;
    }
    ConfirmLargeDraw(rightSummonCount, Localization::Dev(LARGE_FIXED_DRAW_TEXT, rightSummonCount));
}

// Nothing is checked or paid before the player agrees. The price is worked out in
// AfterSummonBtnClick after the answer, so items spent while the question was open are taken into
// account. The other button has no action of its own.
void UISummonPopup::ConfirmLargeDraw(int count, const std::string& message) {
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, count] { AfterSummonBtnClick(count, true); })});
}

// Drawing again

bool UISummonPopup::AfterSummonBtnClick(int count, bool showNotice) {
    if (Player().Contents().IsLockedContents(ContentsLockType::STORE_VIEW, true)) {
        return false;
    }
    if (!IsAutoGachaKind(summonType)) {
        SetUI(summonType, LastCostId, {});
        return true;
    }

    int costId = 0;
    int costAmount = 0;
    // Fills in the currency and the amount for this count. The currency also goes into the notice
    // when the player cannot pay.
    if (!Player().SummonCosts().CanGacha(summonType, count, costAmount, costId)) {
        if (showNotice) {
            CommonUI::ShowLackOfResourceNotice(costId, IsAutoGachaState());
        }
        return false;
    }
    // Asked before the draw, so that a full storage or locked content stops it while nothing has
    // been paid.
    if (RefusesLimit(showNotice)) {
        return false;
    }

    const std::optional<GachaBatch> batch =
        Player().GachaDraws().Gacha(summonType, count, PopupSourceOf(summonType), costId, costAmount);
    if (!batch) {
        return false;
    }
    // Takes the currency that the draw really used, which is what RunAutoGacha compares the next
    // payment with.
    LastCostId = batch->costId;
    if (const GachaKind* kind = GachaKindOf(summonType)) {
        ReportGachaProgress(*kind, *batch);
    }
    if (batch->results.empty()) {
        // Nothing came up, so nothing was spent: the popup stays as it was.
        FinishSummon();
        return false;
    }
    SetUI(summonType, LastCostId, batch->results);
    return true;
}

// Returns true when the draw must not go ahead. Kinds without a case, dolls and skills among them,
// have no limit here.
bool UISummonPopup::RefusesLimit(bool showNotice) {
    switch (summonType) {
        case SummonType::RUNE:
            if (!IsRuneStorageFull()) {
                return false;
            }
            if (showNotice) {
                // Composing all runes is offered as a way out just when no reveal is running;
                // during one the player is told without that offer.
                TellRuneStorageFull(IsRevealing() ? nullptr
                                                  : std::function<void()>([] { OfferRuneComposeAll(); }));
            }
            return true;
        case SummonType::SKILL_STONE:
            if (Player().SkillStones().GetUserSkillStoneCount() >= GameVariables::MaxSkillStoneCount) {
                if (showNotice) {
                    UINoticeManager::ShowDefaultNotice(SKILL_STONE_STORAGE_FULL_TEXT);
                }
                return true;
            }
            return Player().Contents().IsLockedContents(ContentsLockType::SKILL_STONE_PANEL, true);
        case SummonType::PHANTOM:
            return Player().Contents().IsLockedContents(ContentsLockType::PHANTOM_BTN, true);
        case SummonType::MONSTER_RELATIONSHIP:
            return Player().Contents().IsLockedContents(ContentsLockType::MONSTER_RLATIONSHIP, true);
        default:
            return false;
    }
}

// The box item's LinkType decides which kind the new results are shown as. If the row is missing
// or its type matches no box kind, the popup stays as it is.
void UISummonPopup::ReuseItems(Decimal, Decimal, std::vector<SummonData> results) {
    const ItemInfoData* row = TableManager::ItemInfoTable().GetValue(itemId);
    const std::optional<SummonType> kind = row ? SummonReveal::BoxSummonType(row->LinkType) : std::nullopt;
    if (kind) {
        SetUI(*kind, itemId, std::move(results));
    }
}

void UISummonPopup::ManufactureItems(Decimal, Decimal, std::vector<SummonData> results) {
    SetUI(SummonType::MANUFACTURE, itemId, std::move(results));
}

// Automatic drawing

bool UISummonPopup::IsAutoGachaState() const {
    return IsAutoGachaKind(summonType) && SecuredPrefs::HasKey(AUTO_GACHA_KEY) &&
           SecuredPrefs::GetBool(AUTO_GACHA_KEY);
}

void UISummonPopup::SetAutoGachaState(bool state) {
    SecuredPrefs::SetBool(AUTO_GACHA_KEY, state);
}

// Changes the switch and its check mark, and starts no draw by itself. SummonRoutine reads it at
// the end of a reveal, so switching it on beside the follow-up buttons takes effect after the next
// draw.
void UISummonPopup::OnAutoGachaBtnClick() {
    SetAutoGachaState(!IsAutoGachaState());
    UpateAutoGachaBtnUI();
}

void UISummonPopup::UpateAutoGachaBtnUI() {
    AutoGachaObj->SetActive(IsAutoGachaKind(summonType));
    AutoGachaCheckObj->SetActive(IsAutoGachaState());
}

// Tries the tiers from the last to the first and draws the first one that can be paid. If none
// can, the player is told which currency ran out and the follow-up appears.
void UISummonPopup::RunAutoGacha() {
    const StoreSummonGachaData* summon = CommonGame::SummonGachaDataDic().Find(summonType);
    if (summon) {
        for (auto tier = summon->costs.rbegin(); tier != summon->costs.rend(); ++tier) {
            int costId = 0;
            int costAmount = 0;
            const bool canPay =
                Player().SummonCosts().CanGacha(summonType, tier->summonAmount, costAmount, costId);
            // Automatic drawing keeps to the currency of the last draw. If that was tickets and a
            // tier could now be paid only with its replacement, the tier is skipped, so the
            // player's other currency isn't spent unasked.
            if (canPay && (costId == LastCostId || LastCostId == -1)) {
                // The tier is paid for, so what can still stop the drawing is a full storage or a closed
                // content, and the player is told which, as after a tap.
                if (!AfterSummonBtnClick(tier->summonAmount, true)) {
                    FinishSummon();
                }
                return;
            }
        }
    }

    if (const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(LastCostId)) {
        const std::string name = CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen,
                                                            Localization::Dev(item->Name));
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(AUTO_GACHA_STOPPED_TEXT, name),
                                                  BtnType::ONE_BTN);
    }
    FinishSummon();
}

// Opens this popup for results that were already obtained elsewhere. PushPanel may give no popup,
// and then nothing is shown.
void RewardScreens::ShowSummonResults(SummonType type, int64_t itemId, std::vector<SummonData> results,
                                      std::function<void()> onClose) {
    if (Ref<UISummonPopup> popup = PushPanel<UISummonPopup>({}, {.onClose = std::move(onClose)})) {
        popup->SetUI(type, itemId, std::move(results));
    }
}

}  // namespace ember

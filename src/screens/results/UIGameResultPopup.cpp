/*
 * Shows how a stage ended: rewards that appear one by one after a clear, or growth guides after a
 * failure, then a countdown that leaves for the field by itself. SetUI stores the result, stops
 * whatever an earlier result left running and starts one of the two reveal routines, which hands
 * over to AutoMove when it ends. The turnOnTimer flag links them: a tap that clears it keeps the
 * countdown from starting or stops the one that runs. Home, retry and next each work out a target
 * from the stored stage and mostly leave through the stage select event.
 */
#include "screens/results/UIGameResultPopup.h"

#include <cmath>

#include "battle/GameManager.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/UIAutoPlayConfirmPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/PowerUpGuides.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/UISound.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId CLEAR_TEXT{10186};
constexpr TextId FAILURE_TEXT{10071};
constexpr TextId LEVEL_TEXT{10734};
constexpr TextId AUTO_MOVE_TEXT{10738};
constexpr TextId NO_SIEGE_STAGES_TEXT{9904};

constexpr const char* CLEAR_SOUND = "Healing_Impact_04";
constexpr const char* FAILURE_MUSIC = "4.lose";
constexpr const char* GUIDE_FX = "UI_Fx_Universal";

// With three rewards the countdown starts after 0.4 + 3 × 0.1 + 1 = 1.7 seconds; with none, after
// 1.4.
constexpr double FIRST_ITEM_DELAY = 0.4;
constexpr double ITEM_DELAY = 0.1;
constexpr double AFTER_ITEMS_DELAY = 1;
constexpr double GUIDE_DELAY = 0.2;
constexpr float ITEM_SLOT_SCALE = 0.7f;
const Color WHITE{1, 1, 1, 1};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

StageStartRules& Starts() {
    return User().StageStarts();
}

// Home and next come through here as well as retry, so they too go out with IsRetry set and an
// auto-play count of zero.
void SelectStage(int64_t stageId) {
    UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT,
                         StageSelectEventData{.StageId = stageId, .IsRetry = true, .AutoPlayCount = 0});
}

/// The auto-play popup for a stage that can be swept; false when it is no such stage or cannot be had.
bool OfferAutoPlay(int64_t stageId) {
    if (!CommonGame::IsAvailableAutoPlayStage(stageId)) {
        return false;
    }
    if (Ref<UIAutoPlayConfirmPopup> popup = PushPanel<UIAutoPlayConfirmPopup>()) {
        popup->SetUI(stageId, /*isRetry=*/true, /*showInfoText=*/true,
                     User().Flags().GetChallengeAutoBattleState());
    }
    return true;
}

/// "3:05" for 3 minutes 5 seconds, "65:09" past an hour: a clock's seconds have two digits.
std::string PlayTimeText(int64_t timeTick) {
    // The whole minutes come from the total, so hours are carried into them: 3909 seconds are
    // 65.15 minutes, cut to 65, with 9 seconds left over, which gives "65:09".
    const TimeSpan time(timeTick);
    return Format("{0}:{1:00}", static_cast<int64_t>(time.TotalMinutes()), time.Seconds());
}

}  // namespace

REGISTER_COMPONENT(UIGameResultPopupPowerUpGuideSlot);
REGISTER_COMPONENT(UIGameResultPopup);

void UIGameResultPopupPowerUpGuideSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("DescText", DescText);
    b("GoObj", GoObj);
    b.Handler("OnSlotClick", &UIGameResultPopupPowerUpGuideSlot::OnSlotClick);
}

// With no handler the slot only informs: its GoObj stays hidden and a tap does nothing.
void UIGameResultPopupPowerUpGuideSlot::SetUI(PowerUpGuideType type) {
    SetUI(type, {});
}

void UIGameResultPopupPowerUpGuideSlot::SetUI(PowerUpGuideType type, ClickHandler newOnClick) {
    curType = type;
    onClick = std::move(newOnClick);
    GoObj->SetActive(onClick && PowerUpGuides::Leads(type));
    SetIconImage(type);
    SetDescText(type);
}

// Repeats the test that shows GoObj, because calling an empty std::function would throw.
void UIGameResultPopupPowerUpGuideSlot::OnSlotClick() {
    if (onClick && PowerUpGuides::Leads(curType)) {
        onClick(curType);
    }
}

void UIGameResultPopupPowerUpGuideSlot::SetIconImage(PowerUpGuideType type) {
    const std::string icon = PowerUpGuides::IconOf(type);
    if (icon.empty()) {
        // A guide without an icon hides its whole slot. The caller must therefore activate the
        // slot before SetUI, as ShowGuides does; activating it afterwards would undo this.
        GetNode().SetActive(false);
        return;
    }
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, icon);
}

void UIGameResultPopupPowerUpGuideSlot::SetDescText(PowerUpGuideType type) {
    DescText->SetText(Localization::Dev(PowerUpGuides::DescOf(type)));
}

void UIGameResultPopup::Bind(Bindings& b) {
    b("StageNameText", StageNameText);
    b("ClearNameText", ClearNameText);
    b("LevelText", LevelText);
    b("GaugeText", GaugeText);
    b("GaugeImage", GaugeImage);
    b("TimeText", TimeText);
    b("AutoMoveRemainTimeText", AutoMoveRemainTimeText);
    b("StageClearEffectObj", StageClearEffectObj);
    b("RootItemObj", RootItemObj);
    b("RootItemSlot", RootItemSlot);
    b("ItemSlotPrefab", ItemSlotPrefab);
    b("EmptyItemObj", EmptyItemObj);
    b("RootPowerUpGuideObj", RootPowerUpGuideObj);
    b("GuideSlotList", GuideSlotList);
    b("HomeBtn", HomeBtn);
    b("RetryBtn", RetryBtn);
    b("NextBtn", NextBtn);
    b.Handler("OnHomeBtnClick", &UIGameResultPopup::OnHomeBtnClick);
    b.Handler("OnRetryBtnClick", &UIGameResultPopup::OnRetryBtnClick);
    b.Handler("OnNextBtnClick", &UIGameResultPopup::OnNextBtnClick);
}

// Can be called again for a new result on the same popup. The fields are stored first because the
// drawing, the buttons and the routines below all read them.
void UIGameResultPopup::SetUI(int64_t newStageId, bool newIsSuccess, int64_t newTimeTick,
                              const std::map<int64_t, Decimal>& getItemMap) {
    isSetUp = true;
    stageId = newStageId;
    isSuccess = newIsSuccess;
    timeTick = newTimeTick;
    // A tap on the previous result may have cleared this, and the new result gets its own
    // countdown.
    turnOnTimer = true;

    sortedItemList.clear();
    // The map iterates by ascending item id, and that is the only sorting the list gets.
    for (const auto& [itemId, count] : getItemMap) {
        sortedItemList.emplace_back(itemId, count);
    }

    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    StageNameText->SetText(stage ? Localization::Dev(stage->Name) : std::string{});
    StageClearEffectObj->SetActive(isSuccess);
    ClearNameText->SetText(Localization::Dev(isSuccess ? CLEAR_TEXT : FAILURE_TEXT));

    DrawLevel();
    TimeText->SetText(PlayTimeText(timeTick));

    // All three stop, whichever outcome follows: ShowItems reads sortedItemList again after each
    // wait, so an old run would go on over the new list, and an old countdown would leave the new
    // result early.
    itemRoutine.StopAndClear();
    guideRoutine.StopAndClear();
    autoMoveRoutine.StopAndClear();
    RootItemObj->SetActive(isSuccess);
    RootPowerUpGuideObj->SetActive(!isSuccess);
    if (isSuccess) {
        // GetItemSlot activates just the slots it hands out. After five rewards and then three,
        // the last two slots would still show the old items without this.
        for (const Ref<UIItemSlot>& slot : itemSlotList) {
            slot->GetNode().SetActive(false);
        }
        StartRoutine(itemRoutine, ShowItems());
        PlayUISound(CLEAR_SOUND);
    } else {
        if (SoundManager* sounds = SoundManager::Find()) {
            sounds->PlayBgm(FAILURE_MUSIC);
        }
        StartRoutine(guideRoutine, ShowGuides());
    }

    SetButtons();
    AutoMoveRemainTimeText->SetActive(false);
}

// Refreshes what can change while the popup is open, the level and the buttons, and leaves the
// reveal and the countdown alone. Before the first SetUI there is no stage to draw, so it does
// nothing.
void UIGameResultPopup::Redraw() {
    if (!isSetUp) {
        return;
    }
    DrawLevel();
    SetButtons();
}

void UIGameResultPopup::DrawLevel() {
    const CharacterRules& character = User().Character();
    LevelText->SetText(Localization::Dev(LEVEL_TEXT, character.GetUserLevel()));
    CommonUI::SetUserExpUI(character.GetUserLevel(), character.GetExp(), GaugeText, GaugeImage);
}

void UIGameResultPopup::SetButtons() {
    const auto rows = CommonGame::FindStageRows(stageId);
    if (!rows) {
        return;
    }
    // The level limit holds for adventure stages only, and a player exactly at the limit may
    // retry.
    const bool retryLocked = rows->ContentsType() == ThemeContentsType::ADVENTURE &&
                             User().Character().GetUserLevel() < GameVariables::NormalStageBossRetryLevel;
    RetryBtn->SetActive(!retryLocked && Starts().CanStartStage(stageId));
    NextBtn->SetActive(Starts().CanStartStage(Starts().GetNextStageId(stageId)));
}

Routine UIGameResultPopup::ShowItems() {
    EmptyItemObj->SetActive(sortedItemList.empty());
    co_await WaitSecondsRealtime(FIRST_ITEM_DELAY);
    for (size_t i = 0; i < sortedItemList.size(); ++i) {
        UIItemSlot& slot = GetItemSlot(static_cast<int>(i));
        const DropItemData& item = sortedItemList[i];
        slot.SetUI(item.ItemId, item.ItemCount, [this](UIItemSlot& tapped) { OnItemSlotClick(tapped); });
        // An id missing from the item table still gets its slot, but no flash.
        if (TableManager::ItemInfoTable().TryGetValue(sortedItemList[i].ItemId)) {
            CommonUI::AddRectangeFx(CustomColorType::WHITE, &slot.GetNode());
        }
        co_await WaitSecondsRealtime(ITEM_DELAY);
    }
    co_await WaitSecondsRealtime(AFTER_ITEMS_DELAY);
    // A tap during the reveal has no countdown to stop yet, so the flag it cleared is checked
    // here.
    if (turnOnTimer) {
        // This routine is itself still running, so its slot is cleared without the stop that SetUI
        // uses.
        itemRoutine.Clear();
        StartRoutine(autoMoveRoutine, AutoMove());
    }
}

// Indexes must be asked for in order from zero: a new slot goes to the end of the list, so it
// matches its index only when the index equals the current size.
UIItemSlot& UIGameResultPopup::GetItemSlot(int index) {
    if (index < static_cast<int>(itemSlotList.size())) {
        UIItemSlot& slot = *itemSlotList[static_cast<size_t>(index)];
        slot.GetNode().SetActive(true);
        return slot;
    }
    Ref<UIItemSlot> slot = ItemSlotPrefab.Instantiate<UIItemSlot>(RootItemSlot.Get());
    itemSlotList.push_back(slot);
    slot->GetNode().SetActive(true);
    slot->GetNode().SetLocalScale(Vector3(ITEM_SLOT_SCALE, ITEM_SLOT_SCALE, ITEM_SLOT_SCALE));
    return *slot;
}

void UIGameResultPopup::OnItemSlotClick(UIItemSlot& slot) {
    // Otherwise the countdown could leave the result while the player reads the item's details.
    StopAutoMoveTimer();
    RewardScreens::OpenItemInfo(slot.ItemId(), slot.ItemCount());
}

// Back to the field, with the screen where the player grows as the guide says.
void UIGameResultPopup::OnGuideSlotClick(PowerUpGuideType type) {
    StopAutoMoveTimer();
    OnHomeBtnClick();
    PowerUpGuides::Open(type);
}

Routine UIGameResultPopup::ShowGuides() {
    const std::vector<PowerUpGuideType> guides = PowerUpGuides::Find(static_cast<int>(GuideSlotList.size()));
    for (const Ref<UIGameResultPopupPowerUpGuideSlot>& slot : GuideSlotList) {
        slot->GetNode().SetActive(false);
    }
    // Bounded by both lists, as Find may return fewer guides than there are slots; the slots left
    // over stay hidden.
    for (size_t i = 0; i < GuideSlotList.size() && i < guides.size(); ++i) {
        UIGameResultPopupPowerUpGuideSlot& slot = *GuideSlotList[i];
        slot.GetNode().SetActive(true);
        slot.SetUI(guides[i], Callback(this, &UIGameResultPopup::OnGuideSlotClick));
        CommonUI::AddRectangeFx(GUIDE_FX, WHITE, &slot.GetNode());
        co_await WaitSeconds(GUIDE_DELAY);
    }
    if (turnOnTimer) {
        guideRoutine.Clear();
        StartRoutine(autoMoveRoutine, AutoMove());
    }
}

Routine UIGameResultPopup::AutoMove() {
    AutoMoveRemainTimeText->SetActive(true);
    float remain = AUTO_MOVE_SECONDS;
    while (remain > 0) {
        // Rounded up, so 2.3 seconds left reads 3 and the last fraction reads 1; zero is never
        // shown, since the loop ends there.
        AutoMoveRemainTimeText->SetText(
            Localization::Dev(AUTO_MOVE_TEXT, static_cast<int>(std::ceil(remain))));
        co_await NextFrame();
        // Unscaled time keeps the countdown at real speed whatever the game's time scale is.
        remain -= Time::UnscaledDeltaTime();
    }
    autoMoveRoutine.Clear();
    OnHomeBtnClick();
}

// Leaves a running reveal to finish, but no countdown follows it until the next SetUI.
void UIGameResultPopup::StopAutoMoveTimer() {
    turnOnTimer = false;
    AutoMoveRemainTimeText->SetActive(false);
    autoMoveRoutine.StopAndClear();
}

void UIGameResultPopup::OnHomeBtnClick() {
    const auto rows = CommonGame::FindStageRows(stageId);
    if (!rows) {
        return;
    }
    StageRules& stages = User().Stages();
    // The recorded adventure stage is the default target, also after a clear, a lost boss or a
    // lost first stage.
    int64_t target = stages.GetPrevAdventureStageId();
    const StageInfoData& stage = rows->stage;
    // Losing an ordinary adventure stage steps the player back by one: a loss on number 7 leads to
    // number 6 of the same theme. If no row has that number, the recorded stage stands.
    if (!isSuccess && rows->ContentsType() == ThemeContentsType::ADVENTURE && !stage.IsBossStage &&
        stage.StageNo > 1) {
        const auto* themeStages = TableManager::CachedStageInfoTable().GetValue(stage.ThemeId);
        if (!themeStages) {
            return;
        }
        for (const StageInfoData* earlier : *themeStages) {
            if (earlier->StageNo == stage.StageNo - 1) {
                target = earlier->Id;
                // Recorded too, so that later returns to the field lead to the easier stage.
                stages.SetPrevAdventureStageId(target);
                break;
            }
        }
    }
    SelectStage(target);
}

void UIGameResultPopup::OnRetryBtnClick() {
    StopAutoMoveTimer();
    const auto rows = CommonGame::FindStageRows(stageId);
    if (!rows) {
        return;
    }
    const ThemeContentsType type = rows->ContentsType();
    int64_t target = stageId;
    // The order of these branches matters. Siege comes first and is never offered auto-play; for
    // the other kinds the offer comes before the boss and ordeal handling and replaces the direct
    // retry.
    if (type == ThemeContentsType::SIEGE) {
        const auto* themeStages = TableManager::CachedStageInfoTable().GetValue(rows->theme.Id);
        if (!themeStages || themeStages->empty()) {
            UINoticeManager::ShowDefaultNotice(NO_SIEGE_STAGES_TEXT);
            return;
        }
        // A siege retry starts from the theme's first listed stage, whichever one was just played.
        target = themeStages->front()->Id;
    } else if (OfferAutoPlay(stageId)) {
        return;
    } else if (type == ThemeContentsType::ADVENTURE && rows->stage.IsBossStage) {
        // Set before the stage is selected below, so the mode is already on when the event goes
        // out.
        if (GameManager* game = GameManager::Find()) {
            game->SetAutoStageBossMode(true);
        }
    } else if (type == ThemeContentsType::ORDEAL_DUNGEON) {
        CanStartOrdealDungeonErrorType error = CanStartOrdealDungeonErrorType::NONE;
        // An ordeal starts through its own rules, so it returns without raising the select event.
        Starts().StartOrdealDungeon(stageId, /*isRetry=*/true, error);
        return;
    }
    SelectStage(target);
}

void UIGameResultPopup::OnNextBtnClick() {
    StopAutoMoveTimer();
    int64_t target = Starts().GetNextStageId(stageId);
    // An id below 1 means there is no next stage, so the player goes to the recorded adventure
    // stage; the auto-play offer below then applies to that one.
    if (target < 1) {
        target = User().Stages().GetPrevAdventureStageId();
    }
    if (OfferAutoPlay(target)) {
        return;
    }
    SelectStage(target);
}

}  // namespace ember

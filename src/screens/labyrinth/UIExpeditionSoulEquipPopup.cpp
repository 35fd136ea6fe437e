/*
 * Shows one labyrinth expedition, either the player's own or another player's, and keeps it
 * counting between server answers. Opening an own expedition first fetches its entry and pushes
 * the panel afterwards; another player's entry is drawn as it was handed in. Both ways end in
 * SetUI, which fills the widgets and restarts a one-second timer. The timer changes the shared
 * entry's stamina and tick counts in place, and the reward texts are worked out from those counts.
 * Changes to sub-slots and the end of an expedition go to the server, then run the opener's
 * callback.
 */
#include "screens/labyrinth/UIExpeditionSoulEquipPopup.h"

#include <cmath>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/DayOffsetType.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/soul/SoulCache.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/labyrinth/ExpeditionSoulSlots.h"
#include "screens/labyrinth/SubslotOffer.h"
#include "screens/labyrinth/UIExpeditionInfoPopup.h"
#include "screens/labyrinth/UIExpeditionSoulInventoryPopup.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/StatType.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

constexpr TextId NO_RECOVERY_TEXT{22043};
constexpr TextId RESULT_TITLE_TEXT{22032};
constexpr TextId RESULT_DESC_TEXT{22086};
constexpr TextId FINISH_CONFIRM_TEXT{22080};
constexpr TextId NOTHING_EARNED_TEXT{22084};
constexpr TextId SUBSLOT_OPENED_TEXT{22145};
constexpr TextId NO_GUILD_TEXT{12353};
constexpr TextId NO_TROOP_TEXT{15757};
// {0} is the rate with the bonus, {1} the hex colour and {2} the part of the rate that the bonus
// adds.
constexpr const char* BOOSTED_COIN_FORMAT = "{0}(<color=#{1}>+{2}</color>)/m";
constexpr const char* COIN_FORMAT = "{0}/m";
constexpr const char* REWARD_BOX_SPRITE = "qx_laby_reward_box";
// The two heights belong to the two layouts Init switches between: stamina, rewards and the end
// button for an own expedition, the owner's details for another player's.
constexpr float OWN_HEIGHT = 1250;
constexpr float OTHER_HEIGHT = 1050;
constexpr float DAY_CHANGE_DELAY_SECONDS = 60;
constexpr float RESULT_DELAY_SECONDS = 0.1F;
// CountOn adds exactly one second of stamina a pass, so a pass has to stay one second long;
// another value here would make the gauges run at the wrong speed.
constexpr double TICK_SECONDS = 1;
/// More of the clock between two passes than a pass's late frame can explain.
constexpr double CLOCK_JUMP_SECONDS = 5;
constexpr float PERCENT = 100;
/// Coin rates are shown to three decimals, cut rather than rounded.
constexpr float RATE_PLACES = 1000;

// Scaling by 1000, dropping the fraction and scaling back cuts the value: 1.2345 becomes 1234.5,
// then 1234, then 1.234.
float TruncateRate(float value) {
    return std::trunc(value * RATE_PLACES) / RATE_PLACES;
}

/// The player's coin bonus as a factor.
float CoinFactor() {
    // The stat is in percent, so 25 gives a factor of 1.25 and no bonus gives 1.
    const auto bonus = static_cast<float>(
        UserInfoManager::Instance().TotalStats().GetTotalBattleStat(StatType::LABYRINTH_COIN_REWARD_UP));
    return bonus / PERCENT + 1;
}

float BasicAmount(const Player::LabyrinthExpeditionCache& entry) {
    // An entry without a reward row counts as earning nothing, which lets the sums below run over
    // it without a check of their own.
    return entry.RewardData() ? entry.RewardData()->BasicRewardCurrencyAmount() : 0.0F;
}

/// What the entry's ticks earned: a tick at full stamina pays less by the decrease ratio.
float TicksReward(const Player::LabyrinthExpeditionCache& entry) {
    // With a decrease of 0.25, 8 full-stamina ticks, 10 normal ones and a basic amount of 2, this
    // gives (0.75 * 8 + 10) * 2 = 32. The clamp makes a decrease above 1 pay nothing for
    // full-stamina ticks instead of taking coins away.
    const float decrease = SharedData().demonTownLabyrinthConstData->maxStaminaRewardDecreaseRatio;
    const float fullShare = std::max(1 - decrease, 0.0F);
    return (fullShare * static_cast<float>(entry.MaxStaminaRewardCount()) +
            static_cast<float>(entry.NormalStaminaRewardCount())) *
           BasicAmount(entry);
}

float StaminaRatio(const Player::LabyrinthExpeditionCache& entry) {
    // A maximum of zero would divide by zero, so it shows as an empty gauge. 900 of 3600 seconds
    // gives 0.25.
    return entry.MaxStamina() > 0
               ? static_cast<float>(entry.Stamina()) / static_cast<float>(entry.MaxStamina())
               : 0.0F;
}

/// A second of the expedition, for a soul whose stamina is not yet full; whether it counted.
bool CountOn(Player::LabyrinthExpeditionCache& entry) {
    // Stopping at the maximum keeps the stamina from running past it, and the false tells the
    // caller that there is nothing to redraw.
    if (entry.Stamina() >= entry.MaxStamina()) {
        return false;
    }
    entry.UpdateStamina(1);
    return true;
}

std::string StaminaText(const Player::LabyrinthExpeditionCache& entry) {
    return CommonUI::GetRemainTimeSimpleText(TimeSpan::FromSeconds(entry.Stamina())) + "/" +
           CommonUI::GetRemainTimeSimpleText(TimeSpan::FromSeconds(entry.MaxStamina()));
}

Sprite SoulPicture(const Player::SoulCache& soul) {
    return ResourceManager::GetSprite(ResourceType::ATLAS_SOUL, soul.ResName());
}

/// One tick more, at full stamina once the stamina's full time has come.
void CreditTick(Player::LabyrinthExpeditionCache& entry) {
    // Both conditions are needed: an entry without a full-stamina reward stays on normal ticks
    // whatever its start time says. The choice decides the later payout, as TicksReward cuts the
    // full-stamina ticks.
    if (entry.HasMaxStaminaReward() && entry.MaxStaminaStartTime() <= TimeManager::ServerTimeKstNow()) {
        entry.UpdateMaxStaminaRewardCount(1);
    } else {
        entry.UpdateNormalStaminaRewardCount(1);
    }
}

/// The reward box is no item: its picture and its count are drawn on the slot itself.
void ShowBox(UIItemSlot& slot, int count) {
    // The picture and the count are looked up by node name inside the slot, and one that is not
    // found is left out without stopping the other.
    if (Node* icon = slot.GetNode().FindDescendant("IconImage")) {
        ResourceManager::SetSprite(icon->GetComponent<Image>(), ResourceType::ATLAS_DEMONTOWN,
                                   REWARD_BOX_SPRITE);
        icon->SetActive(true);
    }
    if (Node* text = slot.GetNode().FindDescendant("CountText")) {
        text->GetComponent<Text>()->SetText(Format("{0}", count));
    }
}

void ShowItemInfo(UIItemSlot& tapped) {
    GameExtensions::SetOnClickItemSlot(tapped.ItemId(), tapped.MailType(), tapped.ItemCount(),
                                       tapped.Upgrade());
}

}  // namespace

REGISTER_COMPONENT(UIExpeditionSoulEquipPopup);

void UIExpeditionSoulEquipPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewSoulSlot", _viewSoulSlot);
    b("_textName", _textName);
    b("_textExpeditionTime", _textExpeditionTime);
    b("_textStamina", _textStamina);
    b("_textCoin", _textCoin);
    b("_viewExpeditionSoulSlots", _viewExpeditionSoulSlots);
    b("_imageStamina", _imageStamina);
    b("_uiButtonRecovery", _uiButtonRecovery);
    b("_uiButtonExpeditionEnd", _uiButtonExpeditionEnd);
    b("_buttonClose", _buttonClose);
    b("_goEmptyReward", _goEmptyReward);
    b("_rectTransform", _rectTransform);
    b("_goStaminaWrap", _goStaminaWrap);
    b("_goRewardWrap", _goRewardWrap);
    b("_goSubSoulText", _goSubSoulText);
    b("_goUserWrap", _goUserWrap);
    b("_textNickName", _textNickName);
    b("_textGuildName", _textGuildName);
    b("_textStage", _textStage);
    b("_textShockTroopName", _textShockTroopName);
    b("_viewProfileSlot", _viewProfileSlot);
    b("_uIItemSlotCoin", _uIItemSlotCoin);
    b("_uIItemSlotBox", _uIItemSlotBox);
    b("_imageSoulIcon", _imageSoulIcon);
}

// The callback is kept for the whole opening and runs after a sub-soul is picked, after a sub-slot
// purchase was tried and after an expedition was ended. The gate is kept because the soul
// inventory needs it when a sub-slot is filled.
void UIExpeditionSoulEquipPopup::Open(std::shared_ptr<Player::LabyrinthGateCache> gateCache,
                                      std::shared_ptr<Player::LabyrinthExpeditionCache> expeditionCache,
                                      bool isMyExpedition, Callback callback) {
    _gateCache = std::move(gateCache);
    _mainExpeditionCache = std::move(expeditionCache);
    _isMyExpedition = isMyExpedition;
    _callback = std::move(callback);
    Init();
    // The own expedition is pushed by the refresh once its data has come, so the popup does not
    // appear if the fetch brings no entry for the soul.
    if (_isMyExpedition) {
        (void)AsyncRefreshUI(true, 0);
        return;
    }
    UIPanelStackManager::Instance().PushPanel(this);
    SetUI();
}

void UIExpeditionSoulEquipPopup::Close() {
    CloseWithAbove();
}

void UIExpeditionSoulEquipPopup::OnClose() {
    // Without this the loop would go on crediting ticks and writing to the widgets of a closed
    // popup.
    StopTimer();
}

void UIExpeditionSoulEquipPopup::Init() {
    // The handlers and the next-day action are registered once for the life of the popup; doing it
    // at each opening would register the next-day action again and again.
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        _buttonClose->SetOnClick(this, &UIExpeditionSoulEquipPopup::Close);
        _uiButtonRecovery->DoClick(false);
        _uiButtonRecovery->TargetButton()->SetOnClick(
            this, [] { UINoticeManager::ShowDefaultNotice(NO_RECOVERY_TEXT); });
        // The entry is looked up when the button is tapped, not when the handler is set, so this
        // one handler also fits later openings and entries replaced by a refresh.
        _uiButtonExpeditionEnd->TargetButton()->SetOnClick(
            this, [this] { OnFinishExpedition(*_mainExpeditionCache, true); });
        TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this,
                                                    &UIExpeditionSoulEquipPopup::UpdateUI);
    }
    // These run at every opening, outside the one-time block, because the same popup serves both
    // kinds of expedition and still has the layout of the last one.
    _uiButtonExpeditionEnd->GetNode().SetActive(_isMyExpedition);
    _goStaminaWrap->SetActive(_isMyExpedition);
    _goRewardWrap->SetActive(_isMyExpedition);
    _goSubSoulText->SetActive(_isMyExpedition);
    _goUserWrap->SetActive(!_isMyExpedition);
    _rectTransform->SetHeight(_isMyExpedition ? OWN_HEIGHT : OTHER_HEIGHT);
}

Task<> UIExpeditionSoulEquipPopup::AsyncRefreshUI(bool isOpen, float delaySeconds) {
    // The wait comes before the lock, so the minute's delay after a day change does not block the
    // player's input.
    co_await Delay(delaySeconds);
    const InputLock lock(true);
    // The id is read after the wait, so it belongs to the expedition shown by then, and it is held
    // in a local so that the request and the lookup use the same soul.
    const int soulId = _mainExpeditionCache->SoulId();
    co_await Player::Labyrinth::AsyncGetDemonTownLabyrinthSoul(soulId);
    // A soul the fetch left out leaves the popup as it was.
    const std::shared_ptr<Player::LabyrinthExpeditionCache>* found =
        Player::Labyrinth::LabyrinthSoulBySoulIdMap->Find(soulId);
    if (!found) {
        co_return;
    }
    // The popup now shares this entry with the map, so what the timer counts on is written to the
    // map's entry as well.
    _mainExpeditionCache = *found;
    if (isOpen) {
        UIPanelStackManager::Instance().PushPanel(this);
    }
    SetUI();
}

void UIExpeditionSoulEquipPopup::UpdateUI() {
    // Another player's expedition is left alone at the day change, since the refresh reads from
    // the player's own labyrinth souls.
    if (ActiveInHierarchy() && _isMyExpedition) {
        (void)AsyncRefreshUI(false, DAY_CHANGE_DELAY_SECONDS);
    }
}

void UIExpeditionSoulEquipPopup::SetUI() {
    const Player::SoulCache& soul = _mainExpeditionCache->GetSoulCache();
    CommonUI::SetGradeColor(&_viewSoulSlot->ImageGrade(), soul.Grade());
    // Only the card's frame and picture are used; its red dot would point at nothing here.
    _viewSoulSlot->SetImageIcon(SoulPicture(soul)).SetActiveRedDot(false);
    _textName->SetText(soul.Name());
    _textExpeditionTime->SetText(
        CommonUI::TimeToStringHHMMSS(_mainExpeditionCache->RightTimeUntilExpeditionStart()));
    SetCoinText();
    SetStamina();
    SetSubSlots();
    if (!_isMyExpedition) {
        SetOwner();
    }
    _imageSoulIcon->SetSprite(SoulPicture(soul));
    SetReward();
    // This comes last, when the widgets show the entry the timer is going to count on. A redraw
    // therefore also starts the count towards the next reward tick from zero.
    RestartTimer();
}

// The same text has two meanings: for an own expedition it is the coin rate, for another player's
// the total earned so far.
void UIExpeditionSoulEquipPopup::SetCoinText() {
    if (!_isMyExpedition) {
        SetUserReward();
        return;
    }
    const float basic = BasicAmount(*_mainExpeditionCache);
    const float boosted = TruncateRate(CoinFactor() * basic);
    // A basic rate of 2.5 with a 50 percent bonus gives 3.75, shown with +1.25 beside it. Without
    // a bonus the cut rate cannot exceed the basic one, so the plain form is used; so is it when
    // the bonus is too small to survive the cut.
    _textCoin->SetText(boosted > basic
                           ? Format(BOOSTED_COIN_FORMAT, boosted, GameVariables::HexColorString_BrightGreen,
                                    TruncateRate(boosted - basic))
                           : Format(COIN_FORMAT, basic));
}

void UIExpeditionSoulEquipPopup::SetStamina() {
    _textStamina->SetText(StaminaText(*_mainExpeditionCache));
    _imageStamina->SetFillAmount(StaminaRatio(*_mainExpeditionCache));
}

void UIExpeditionSoulEquipPopup::SetSubSlots() {
    // Hiding all the slots first clears those beyond the current count, which the loop below does
    // not reach.
    for (const Ref<ViewExpeditionSoulSlot>& slot : _viewExpeditionSoulSlots) {
        slot->SetActive(false);
    }
    const std::vector<Player::LabyrinthExpeditionCache>& subs = _mainExpeditionCache->SubExpeditionCaches;
    // The smaller of the two counts keeps the loop within the bound widgets even if the season
    // allows more sub-slots.
    const int slots =
        std::min(*Player::Labyrinth::MaxSubslotCount, static_cast<int>(_viewExpeditionSoulSlots.size()));
    for (int index = 0; index < slots; ++index) {
        ViewExpeditionSoulSlot& slot = *_viewExpeditionSoulSlots[static_cast<size_t>(index)];
        const bool filled = index < static_cast<int>(subs.size());
        // With 4 slots, 3 of them opened and one sub-soul, slot 0 shows the soul, slots 1 and 2
        // the plus and slot 3 the lock. For another player nothing counts as open, and the lock is
        // held back too, so empty slots stay bare.
        const bool open = _isMyExpedition && index < *Player::Labyrinth::OpenedSubslotCount;
        // The slots are reused, so the grade is reset before a filled slot sets its own; otherwise
        // an emptied slot would keep the colour of its last soul.
        CommonUI::SetGradeColor(&slot.ImageGrade(), 0);
        slot.SetActivePlus(open && !filled)
            .SetActiveLock(_isMyExpedition && !open)
            .SetActiveIcon(filled)
            .SetActiveRedDot(false)
            .SetActive(true);
        slot.SetActiveGauge(_isMyExpedition && filled)
            .SetActiveUnEquip(_isMyExpedition && filled)
            .SetActiveExpedition(false);
        // The slot gets a handler in both cases, as an empty one has to replace what an earlier
        // own expedition left behind. Filled own slots replace it again below to open the soul's
        // details.
        slot.SetOnClickDetail(_isMyExpedition ? DemonPowerCard::OnClick([this, index] {
            OnClickSubSlot(static_cast<size_t>(index));
        })
                                              : DemonPowerCard::OnClick{});
        if (!filled) {
            continue;
        }
        const Player::LabyrinthExpeditionCache& sub = subs[static_cast<size_t>(index)];
        CommonUI::SetGradeColor(&slot.ImageGrade(), sub.GetSoulCache().Grade());
        slot.SetImageIcon(SoulPicture(sub.GetSoulCache()));
        if (!_isMyExpedition) {
            continue;
        }
        SetSubSlotGauge(slot, sub);
        // The sub-soul is captured as a copy, because a refresh can replace the entry that owns
        // the list while this handler is still set. The copy's stamina grows old, but ending the
        // expedition reads just its uuid and that it is no main soul.
        slot.SetOnClickUnEquip([this, sub] { OnFinishExpedition(sub, false); });
        slot.SetOnClickDetail([soulId = sub.SoulId()] {
            UIManagedPanel::Get<UIExpeditionInfoPopup>()->Open(soulId, SoulEquipType::SubExpeditionInfo);
        });
    }
}

void UIExpeditionSoulEquipPopup::SetSubSlotGauge(ViewExpeditionSoulSlot& slot,
                                                 const Player::LabyrinthExpeditionCache& sub) {
    slot.SetTextGauge(CommonUI::GetRemainTimeSimpleText(TimeSpan::FromSeconds(sub.Stamina())));
    slot.ImageGauge().SetFillAmount(StaminaRatio(sub));
}

// The server counts every soul of the expedition on by the second, the sub-souls as the main one.
void UIExpeditionSoulEquipPopup::CountStaminaOn() {
    Player::LabyrinthExpeditionCache& main = *_mainExpeditionCache;
    // The text and the gauge are redrawn only if a second was really added, so a soul at full
    // stamina costs nothing here.
    if (CountOn(main)) {
        SetStamina();
    }
    std::vector<Player::LabyrinthExpeditionCache>& subs = main.SubExpeditionCaches;
    // A sub-soul and its slot share the same index, as in SetSubSlots, and the second bound
    // protects the slot list when there are more sub-souls than widgets.
    for (size_t index = 0; index < subs.size() && index < _viewExpeditionSoulSlots.size(); ++index) {
        if (CountOn(subs[index])) {
            SetSubSlotGauge(*_viewExpeditionSoulSlots[index], subs[index]);
        }
    }
}

void UIExpeditionSoulEquipPopup::SetOwner() {
    const vantel::DemonTownLabyrinthProfileDto& owner = _mainExpeditionCache->OwnerProfile();
    _textNickName->SetText(owner.nickname);
    // A negative id means that the owner has no guild, and likewise no shock troop below; a fixed
    // text then stands in for the name.
    _textGuildName->SetText(owner.guildId < 0 ? Localization::Dev(NO_GUILD_TEXT) : owner.guildName);
    _textShockTroopName->SetText(owner.shockTroopId < 0 ? Localization::Dev(NO_TROOP_TEXT)
                                                        : owner.shockTroopName);
    _textStage->SetText(Format("{0}", owner.bestStage));
    ResourceManager::SetSprite(&_viewProfileSlot->ImageProfile(), ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetPromotionIcon(owner.appearanceType));
    _viewProfileSlot->SetOnClickProfile(
        [characterId = owner.characterId, server = owner.languageDivisionServerId] {
            UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, server, false);
        });
}

// The sum is left without bonus and unrounded, so that the callers can apply the bonus and round
// down once. Three souls with 1.5 coins each give 4.5 and so 4 coins, where rounding each one
// would give 3.
float UIExpeditionSoulEquipPopup::AccruedBasicReward() const {
    float total = TicksReward(*_mainExpeditionCache);
    for (const Player::LabyrinthExpeditionCache& sub : _mainExpeditionCache->SubExpeditionCaches) {
        total += TicksReward(sub);
    }
    return total;
}

void UIExpeditionSoulEquipPopup::SetUserReward() {
    // The owner's bonus comes as a fraction, unlike the player's own stat, which CoinFactor
    // divides by 100. A value of 0.25 on 54 coins gives 67.5, shown as 67.
    const float bonus = _mainExpeditionCache->OwnerProfile().coinRewardUpValue;
    CommonUI::SetCostText(_textCoin,
                          Decimal(static_cast<int64_t>(std::floor((bonus + 1) * AccruedBasicReward()))));
}

void UIExpeditionSoulEquipPopup::SetReward() {
    _uIItemSlotCoin->GetNode().SetActive(false);
    _uIItemSlotBox->GetNode().SetActive(false);
    const Player::LabyrinthExpeditionCache& main = *_mainExpeditionCache;
    // The main soul's counts alone decide whether there is a reward to show, though the coins
    // below also include the sub-souls.
    if (main.NormalStaminaRewardCount() <= 0 && main.MaxStaminaRewardCount() <= 0) {
        _goEmptyReward->SetActive(true);
        return;
    }
    const auto coins = static_cast<int64_t>(std::floor(CoinFactor() * AccruedBasicReward()));
    if (coins > 0) {
        _uIItemSlotCoin->SetUI(COIN_ITEM_ID, Decimal(coins), ShowItemInfo);
        _uIItemSlotCoin->GetNode().SetActive(true);
    }
    // The box count is the number of the main soul's normal ticks; full-stamina ticks add coins
    // but no boxes.
    if (main.NormalStaminaRewardCount() > 0) {
        ShowBox(*_uIItemSlotBox, main.NormalStaminaRewardCount());
        _uIItemSlotBox->GetNode().SetActive(true);
    }
    _goEmptyReward->SetActive(false);
}

void UIExpeditionSoulEquipPopup::OnClickSubSlot(size_t index) {
    const auto position = static_cast<int>(index);
    // The opened count is read at the tap, so the choice follows the current state even if the
    // slot was drawn before it changed.
    if (position < *Player::Labyrinth::OpenedSubslotCount) {
        UIManagedPanel::Get<UIExpeditionSoulInventoryPopup>()->Open(_gateCache, SoulEquipType::SubExpedition,
                                                                    -1, _mainExpeditionCache, [this] {
                                                                        RunCallback();
                                                                        (void)AsyncRefreshUI(false, 0);
                                                                    });
        return;
    }
    // Whichever locked slot is tapped, the offer is for the next row, so slots open in order. With
    // no row left the tap does nothing.
    if (const vantel::DemonTownLabyrinthExpeditionSubslotData* row = NextSubslotRow()) {
        OfferSubslot(*row, [this](const vantel::DemonTownLabyrinthExpeditionSubslotData& price) {
            (void)OpenSubslotAsync(price);
        });
    }
}

// The row is taken by value because the coroutine goes on after the caller's reference may be
// gone.
Task<> UIExpeditionSoulEquipPopup::OpenSubslotAsync(
    vantel::DemonTownLabyrinthExpeditionSubslotData slotData) {
    const InputLock lock(true);
    if (co_await BuySubslot(slotData)) {
        UINoticeManager::ShowDefaultNotice(SUBSLOT_OPENED_TEXT);
    }
    // The callback and the refresh run after a failed purchase too, so the slots are drawn from
    // what the server holds.
    RunCallback();
    co_await AsyncRefreshUI(false, 0);
}

void UIExpeditionSoulEquipPopup::OnFinishExpedition(const Player::LabyrinthExpeditionCache& cache,
                                                    bool isMain) {
    // The uuid is copied out at once: the answer to the confirmation comes later, and by then a
    // refresh may have replaced the entry behind the reference.
    std::string uuid = cache.ExpeditionUuid();
    // Taking back a sub-soul starts right away; ending the main expedition asks first.
    if (!isMain) {
        (void)FinishExpeditionAsync(std::move(uuid));
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(FINISH_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = [this, uuid] { (void)FinishExpeditionAsync(uuid); }});
}

Task<> UIExpeditionSoulEquipPopup::FinishExpeditionAsync(std::string expeditionUuid) {
    const InputLock lock(true);
    const vantel::DemonTownLabyrinthExpeditionRewardDto answer =
        co_await Player::Labyrinth::AsyncDemonTownLabyrinthGateExpeditionFinish(expeditionUuid, true);
    // The opener is told and the popup closed whatever the answer, for a sub-soul as for the main
    // one. The result popup is pushed further down, after this one has gone.
    RunCallback();
    Close();
    if (!answer.IsSuccess()) {
        co_return;
    }
    if (answer.rewardedCurrency.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_EARNED_TEXT);
        co_return;
    }
    std::vector<DropItemData> rewards;
    // The items added and shown are those in the server's answer, not the amount this popup worked
    // out for display.
    for (const vantel::DemonTownLabyrinthExpeditionRewardItemDto& reward : answer.rewardedCurrency) {
        UserInfoManager::Instance().Items().AddItemCount(reward.currencyKey, Decimal(reward.obtainAmount),
                                                         LogSourceType::demon_town_labyrinth_Expedition);
        rewards.emplace_back(reward.currencyKey, Decimal(reward.obtainAmount), MailType::Normal);
    }
    if (Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        result->SetItemUI(rewards, Localization::Dev(RESULT_TITLE_TEXT), Localization::Dev(RESULT_DESC_TEXT),
                          RESULT_DELAY_SECONDS, true, true);
    }
}

void UIExpeditionSoulEquipPopup::RunCallback() const {
    // The callback is copied before the call, so it stays alive even if it opens this popup again
    // and so replaces the member while running. An empty one is skipped.
    if (const Callback callback = _callback) {
        callback();
    }
}

void UIExpeditionSoulEquipPopup::RestartTimer() {
    // The old loop has to be cancelled first, since two running loops would count each second and
    // each tick twice. Linking to the panel's token lets that one end the loop as well.
    StopTimer();
    _timerCts = CancellationSource::Linked({_token});
    (void)Timer(_timerCts->Token());
}

void UIExpeditionSoulEquipPopup::StopTimer() {
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    _timerCts.reset();
}

Task<> UIExpeditionSoulEquipPopup::Timer(CancellationToken token) {
    const vantel::DemonTownLabyrinthConstData& rules = *SharedData().demonTownLabyrinthConstData;
    const int rewardSeconds = rules.gateExpeditionRewardSecond;
    // Passes are counted from the start of this loop. With a reward every 60 seconds, passes 1 to
    // 59 go on to the next one and the 60th credits a tick and sets the count back.
    int tick = 0;
    DateTime lastPass = TimeManager::ServerTimeKstNow();
    while (!token.IsCancellationRequested()) {
        co_await DelayRealtime(TICK_SECONDS, token);
        // A cancellation can come during the wait, so the token is checked again before the entry
        // and the widgets are touched.
        if (token.IsCancellationRequested()) {
            co_return;
        }
        // A jump of the clock, as after the device slept, passes ticks that this count never saw: the own
        // expedition is read again from the server, as a fresh opening reads it.
        const DateTime now = TimeManager::ServerTimeKstNow();
        if (_isMyExpedition && (now - lastPass).TotalSeconds() > CLOCK_JUMP_SECONDS) {
            (void)AsyncRefreshUI(false, 0);
            // This loop ends here because the refresh starts a new one through SetUI. Going on
            // would credit a tick by a count that missed the jump.
            co_return;
        }
        lastPass = now;
        Player::LabyrinthExpeditionCache& main = *_mainExpeditionCache;
        if (_isMyExpedition) {
            CountStaminaOn();
        }
        const TimeSpan running = main.RightTimeUntilExpeditionStart();
        _textExpeditionTime->SetText(CommonUI::TimeToStringHHMMSS(running));
        // The limit is checked before the tick count, so the pass that finds the time over credits
        // nothing. A running time equal to the limit still goes on.
        if (running.TotalSeconds() > rules.gateExpeditionSecond) {
            // An ended expedition earns nothing more.
            Close();
            co_return;
        }
        if (++tick < rewardSeconds) {
            continue;
        }
        tick = 0;
        // The main soul and the sub-souls are credited on the same pass, but each picks its own
        // kind of tick, as they can reach full stamina at different times.
        CreditTick(main);
        for (Player::LabyrinthExpeditionCache& sub : main.SubExpeditionCaches) {
            CreditTick(sub);
        }
        // Just the part that depends on the tick counts is redrawn: the reward slots for an own
        // expedition, the coin total for another player's. A full SetUI would restart this timer.
        _isMyExpedition ? SetReward() : SetUserReward();
    }
}

}  // namespace ember

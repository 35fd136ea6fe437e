/*
 * Draws the special mission from the state that the model holds, and sends the player's claims and
 * extensions to it. Opening the popup or coming back to it asks the model for an update, whose
 * answer arrives in RefreshUI; that restarts the countdown and draws the screen, while Redraw
 * repaints only what follows from the state. The bottom button and the countdown meet in
 * UpdateBottomBtnUI, so the button changes from claiming to extending when the time runs out. A
 * request sets isAsking, and OnAnswered or OnRefused must follow to clear it. Closing tells the
 * main screen's icon whether to stay.
 */
#include "screens/special_mission/UISpecialMissionPopup.h"

#include "battle/actors/GameActor.h"
#include "battle/actors/GamePlayer.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/special_mission/SpecialMission.h"
#include "player/models/wing/Wing.h"
#include "player/models/wing/WingCache.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/account/UIAccountSettingPopup.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "screens/items/UIItemSlot.h"
#include "screens/nickname/UIChangeNicknamePopup.h"
#include "screens/passes/PassLists.h"
#include "screens/passes/UISeasonPassDetailPopup.h"
#include "screens/passes/UISeasonPassPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/special_mission/UISpecialMissionIcon.h"
#include "tables/types/StoreItemType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::SpecialMission;
using SpecialMissionType = SpecialMission::MissionType;

constexpr TextId REMAIN_TIME_TEXT{21622};
constexpr TextId EXTENSIONS_LEFT_TEXT{21623};
constexpr TextId RECEIVE_TEXT{21631};
constexpr TextId EXTEND_TEXT{21632};
constexpr TextId TIME_UP_TEXT{21796};
constexpr TextId WING_SUBTITLE_TEXT{22023};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId NOT_CLEARED_TEXT{12704};
constexpr TextId ALL_RECEIVED_TEXT{10512};
constexpr double TICK_SECONDS = 1;
/// The reward whose wing the character wears.
constexpr int WING_REWARD_SLOT = 4;
constexpr int NO_COMPANION = -1;
constexpr float PREVIEW_ORTHOGRAPHIC_SIZE = 1;
constexpr const char* CHARACTER_TEMPLATE = "{0}_{1}";
constexpr const char* CHARACTER_PREFIX = "player";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

void SetActiveAll(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        node->SetActive(active);
    }
}

/// A cleared mission's shortcut looks off and its check mark shows.
void ShowMissionRow(SpecialMissionType type, UIButton& moveBtn, const std::vector<Ref<Node>>& checkImgs) {
    const bool cleared = SpecialMission::IsClearCheck(type);
    moveBtn.DoClick(!cleared);
    SetActiveAll(checkImgs, cleared);
}

std::string RemainTimeText(TimeSpan left) {
    return Localization::Dev(REMAIN_TIME_TEXT, CommonUI::TimeToStringHHMMSS(left));
}

}  // namespace

REGISTER_COMPONENT(UISpecialMissionPopup);

void UISpecialMissionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_remainTime", _remainTime);
    b("_subTitle", _subTitle);
    b("_characterImage", _characterImage);
    b("_accountCheckImgs", _accountCheckImgs);
    b("_nickNameCheckImgs", _nickNameCheckImgs);
    b("_redGemCheckImgs", _redGemCheckImgs);
    b("_buyRemoveADCheckImgs", _buyRemoveADCheckImgs);
    b("_accountMoveBtn", _accountMoveBtn);
    b("_nickNameMoveBtn", _nickNameMoveBtn);
    b("_redGemMoveBtn", _redGemMoveBtn);
    b("_buyRemoveADMoveBtn", _buyRemoveADMoveBtn);
    b("_itemSlots", _itemSlots);
    b("_rewardCovers", _rewardCovers);
    b("_getItemEffect", _getItemEffect);
    b("_rewardLineOn", _rewardLineOn);
    b("_rewardLineOff", _rewardLineOff);
    b("_extleft", _extleft);
    b("_bottomRedDot", _bottomRedDot);
    b("_bottomBtn", _bottomBtn);
    b.Handler("OnBottomBtnClick", &UISpecialMissionPopup::OnBottomBtnClick);
    b.Handler("OnAccountMoveBtnClick", &UISpecialMissionPopup::OnAccountMoveBtnClick);
    b.Handler("OnNickNameMoveBtnClick", &UISpecialMissionPopup::OnNickNameMoveBtnClick);
    b.Handler("OnRedGemMoveBtnClick", &UISpecialMissionPopup::OnRedGemMoveBtnClick);
    b.Handler("OnBuyRemoveADMoveBtnClick", &UISpecialMissionPopup::OnBuyRemoveADMoveBtnClick);
}

void UISpecialMissionPopup::SetActiveIcon(bool active, bool needRedDot) {
    if (!_iconLooked) {
        // Marked before the search, so a scene without an icon is searched once and later calls
        // pass it over.
        _iconLooked = true;
        if (UISpecialMissionIcon* icon = Node::FindComponent<UISpecialMissionIcon>(Inactive::INCLUDE)) {
            _specialMissionIcon = Ref(icon);
        }
    }
    if (_specialMissionIcon) {
        _specialMissionIcon->SetActiveIcon(active, needRedDot);
    }
}

// Without a state the opening is called off before the popup is on the stack, as a pop from `OnOpen` would
// close the panel under it instead.
void UISpecialMissionPopup::OnReady(std::function<void(bool)> onFinish) {
    onFinish(SpecialMission::HasInit());
}

void UISpecialMissionPopup::OnOpen() {
    Init();
    // On a first open Init has already drawn the character through RefreshUI; on later ones Init
    // returns at once, and this draws it without waiting for the update's answer.
    UpdateCharacterImg();
    User().Flags().SetCheckVisitSpecialMission(true);
    SpecialMission::UpdateState(Callback(this, &UISpecialMissionPopup::RefreshUI));
}

void UISpecialMissionPopup::OnMaximize() {
    // The state can be gone by the time the popups above have closed. With one, it is fetched
    // again, since the missions are carried out in those popups and may have been cleared there.
    if (!SpecialMission::HasInit()) {
        CloseWithAbove();
        return;
    }
    SpecialMission::UpdateState(Callback(this, &UISpecialMissionPopup::RefreshUI));
}

void UISpecialMissionPopup::OnClose() {
    // HasInit is tested first, so the model is not asked about the event's end without a state.
    // The icon stays only while the event runs and rewards are still to be had: once
    // GetAllClearReward is true it goes, even with time left.
    const bool running = SpecialMission::HasInit() && !SpecialMission::IsEventEnd();
    SetActiveIcon(running && !SpecialMission::GetAllClearReward(), SpecialMission::GetReddotState());
}

void UISpecialMissionPopup::Init() {
    if (init) {
        return;
    }
    // The slots and wingCache are filled this once and kept for later opens; only RefreshUI's part
    // is drawn again.
    init = true;
    InitRewardSlots();
    RefreshUI();
}

void UISpecialMissionPopup::InitRewardSlots() {
    for (size_t i = 0; i < _itemSlots.size(); ++i) {
        // The slot's index is also the reward's index in the model. A slot without a reward is
        // emptied rather than left with what the layout put in it.
        const std::optional<vantel::MailBundleDto> reward =
            SpecialMission::GetRewardMailBundle(static_cast<int>(i));
        if (!reward) {
            _itemSlots[i]->SetEmpty();
            continue;
        }
        // The handler takes its own copy of the reward, because the local one ends with this pass
        // of the loop and a tap comes later.
        _itemSlots[i]->SetUI(
            reward->itemId, Decimal(reward->itemCount),
            [reward = *reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); },
            static_cast<MailType>(reward->mailType));
        // The last slot's reward names the wing in the subtitle, while the preview reads
        // WING_REWARD_SLOT. With five slots both are index 4; a change in the number of slots has
        // to keep the two in step. If the last slot has no reward, wingCache stays empty.
        if (i + 1 == _itemSlots.size()) {
            wingCache = Player::Wing::WingIdMap->ValueOr(reward->itemId);
        }
    }
}

void UISpecialMissionPopup::OnBottomBtnClick() {
    if (isAsking) {
        return;
    }
    // An extension goes before a claim, the order in which UpdateBottomBtnUI chooses the label.
    // The flag is set ahead of each request, so that an answer arriving within the call clears it
    // and is not overwritten afterwards.
    if (SpecialMission::CanExtendTimeLimit()) {
        isAsking = true;
        SpecialMission::ExtendTimeLimit(Callback(this, &UISpecialMissionPopup::OnAnswered));
    } else if (SpecialMission::CanGetReward()) {
        isAsking = true;
        SpecialMission::GetReward(Callback(this, &UISpecialMissionPopup::OnAnswered));
    } else {
        SayWhyNothingIsClaimed();
    }
}

/// The button drawn off while the time runs still answers a tap; once the time is up, the extensions left
/// beside it tell why.
void UISpecialMissionPopup::SayWhyNothingIsClaimed() {
    if (SpecialMission::GetRewardAllRecevie()) {
        UINoticeManager::ShowDefaultNotice(ALL_RECEIVED_TEXT);
    } else if (SpecialMission::GetRemainTime() > TimeSpan::Zero()) {
        UINoticeManager::ShowDefaultNotice(NOT_CLEARED_TEXT);
    }
}

void UISpecialMissionPopup::OnAnswered() {
    isAsking = false;
    RefreshUI();
}

void UISpecialMissionPopup::OnRefused() {
    // Cleared before the view is checked, as a refusal that comes while the popup is hidden would
    // otherwise leave the button ignoring taps.
    isAsking = false;
    if (GetNode().ActiveInHierarchy()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
}

void UISpecialMissionPopup::OnAccountMoveBtnClick() {
    if (const Ref<UIAccountSettingPopup> account = PushPanel<UIAccountSettingPopup>()) {
        account->SetAccountBtnsState(false);
    }
}

void UISpecialMissionPopup::OnNickNameMoveBtnClick() {
    PushPanel<UIChangeNicknamePopup>();
}

void UISpecialMissionPopup::OnRedGemMoveBtnClick() {
    UICommonPopupManager::ShowStorePopup(StoreItemType::GEM);
}

void UISpecialMissionPopup::OnBuyRemoveADMoveBtnClick() {
    // The list of passes is pushed first, so that the detail opens over it. Without the detail
    // panel or an ad pass the player is left at the list.
    PushPanel<UISeasonPassPopup>();
    const Ref<UISeasonPassDetailPopup> detail = UIManagedPanel::Get<UISeasonPassDetailPopup>();
    std::shared_ptr<Player::SeasonPassCache> adPass =
        PassLists::SeasonPassOfType(vantel::SeasonPassType::AdPass);
    if (detail && adPass) {
        detail->Open(std::move(adPass), Callback(this, &UISpecialMissionPopup::OnAdPassBought));
    }
}

void UISpecialMissionPopup::OnAdPassBought() {
    GetNode().SetActive(false);
}

void UISpecialMissionPopup::UpdateCharacterImg() {
    UIModeling* modeling = UIModeling::FindStage();
    if (!modeling) {
        return;
    }
    const auto appearance = static_cast<int>(User().Character().GetAppearanceType());
    // An appearance type of 3 gives the prefab name "player_3".
    const std::string name = Format(CHARACTER_TEMPLATE, CHARACTER_PREFIX, appearance);
    GameActor* actor = modeling->ShowDemonPoser(_characterImage.Get(), ResourceType::PREFAB_CHARACTER, name,
                                                Vector3{}, false, true);
    modeling->SetOrthSize(PREVIEW_ORTHOGRAPHIC_SIZE);
    if (!actor) {
        return;
    }
    // At the fighter's depth, so the wing falls behind the body as in the fight.
    actor->ModelRenderer->SetSortingOrder(GamePlayer::BODY_SORTING_ORDER);
    // The preview wears the reward's wing whatever the player owns, and no wing when that slot has
    // no reward. Soul and ego are set to none, so only the wing is on show.
    const std::optional<vantel::MailBundleDto> wing = SpecialMission::GetRewardMailBundle(WING_REWARD_SLOT);
    actor->SetWing(wing ? wing->itemId : NO_COMPANION);
    actor->SetSoul(NO_COMPANION);
    actor->SetEgo(NO_COMPANION);
    actor->SetWingAnimationUpdateMode(true);
    actor->SetSoulAnimationUpdateMode(true);
    actor->SetEgoAnimationUpdateMode(true);
}

void UISpecialMissionPopup::RefreshUI() {
    // The countdown fixes its end when it starts, so one already running would not notice an
    // extension that has just been granted. It is replaced here with the time that the model now
    // gives.
    RestartRoutine(_timeCor, RemainTimeCountdown(SpecialMission::GetRemainTime()));
    UpdateCharacterImg();
    RefreshMissionRows();
    RefreshRewardTrack();
    RefreshSubTitle();
    UpdateEventEndUI(SpecialMission::GetRemainTime());
    UpdateBottomBtnUI();
}

void UISpecialMissionPopup::Redraw() {
    if (!SpecialMission::HasInit()) {
        return;
    }
    RefreshMissionRows();
    RefreshRewardTrack();
    RefreshSubTitle();
    const TimeSpan left = SpecialMission::GetRemainTime();
    UpdateEventEndUI(left);
    UpdateBottomBtnUI();
    // An extension made elsewhere gives the countdown time again.
    if (left > TimeSpan::Zero() && !_timeCor.IsRunning()) {
        StartRoutine(_timeCor, RemainTimeCountdown(left));
    }
}

void UISpecialMissionPopup::RefreshMissionRows() {
    ShowMissionRow(SpecialMissionType::Account, *_accountMoveBtn, _accountCheckImgs);
    ShowMissionRow(SpecialMissionType::NickName, *_nickNameMoveBtn, _nickNameCheckImgs);
    ShowMissionRow(SpecialMissionType::RedGem, *_redGemMoveBtn, _redGemCheckImgs);
    ShowMissionRow(SpecialMissionType::RemoveAD, *_buyRemoveADMoveBtn, _buyRemoveADCheckImgs);
}

void UISpecialMissionPopup::RefreshRewardTrack() {
    // The track fills from the left by count, whichever missions were cleared. With 3 cleared and
    // 1 rewarded, slot 0 gets the cover, slots 1 and 2 the effect of a reward waiting to be taken,
    // and slot 3 neither.
    const int sum = SpecialMission::ClearedCount();
    const int total = SpecialMission::RewardedCount();
    for (size_t slot = 0; slot < _rewardCovers.size(); ++slot) {
        const auto k = static_cast<int>(slot);
        _rewardCovers[slot]->SetActive(k < total && k < sum);
    }
    for (size_t slot = 0; slot < _getItemEffect.size(); ++slot) {
        const auto k = static_cast<int>(slot);
        _getItemEffect[slot]->SetActive(k >= total && k < sum);
    }
    for (size_t segment = 0; segment < _rewardLineOn.size(); ++segment) {
        // Segment n joins slots n and n + 1, so it lights once the slot at its far end is reached:
        // 3 cleared missions light segments 0 and 1, and a single one lights none. The loop
        // follows the lit lines, and the check below allows for fewer unlit ones.
        const bool lit = static_cast<int>(segment) + 1 < sum;
        _rewardLineOn[segment]->SetActive(lit);
        if (segment < _rewardLineOff.size()) {
            _rewardLineOff[segment]->SetActive(!lit);
        }
    }
}

void UISpecialMissionPopup::RefreshSubTitle() {
    // Without a wing there is no grade to take a colour from, and the subtitle keeps the text it
    // has.
    if (!wingCache) {
        return;
    }
    const std::string color = "#" + CommonUI::GetGradeColor(wingCache->Grade(), 1).ToHexRgb();
    _subTitle->SetText(Localization::Dev(WING_SUBTITLE_TEXT, color));
}

void UISpecialMissionPopup::UpdateEventEndUI(TimeSpan timeLeft) {
    // The time comes from the caller, so that the countdown can pass zero at its end without
    // asking the model again. Extensions are mentioned only when no time is left.
    if (timeLeft > TimeSpan::Zero()) {
        _extleft->GetNode().SetActive(false);
        return;
    }
    const int limit = SpecialMission::ExtendCountLimit();
    _extleft->GetNode().SetActive(true);
    // With a limit of 3 and 1 extension used, the text receives 2 and 3.
    _extleft->SetText(Localization::Dev(EXTENSIONS_LEFT_TEXT, limit - SpecialMission::ExtendCount(), limit));
}

void UISpecialMissionPopup::UpdateBottomBtnUI() {
    bool on = false;
    TextId label = RECEIVE_TEXT;
    bool redDot = false;
    // The order decides. When everything is received the button stays off, even after the time is
    // up. When the time is up it offers an extension before any claim, and is drawn off once the
    // count reaches the limit: 2 used of 2 keeps the extend label on a button that is off. The red
    // dot shows only for a reward that can be taken now.
    if (SpecialMission::GetRewardAllRecevie()) {
        on = false;
    } else if (SpecialMission::GetRemainTime() <= TimeSpan::Zero()) {
        on = SpecialMission::ExtendCount() < SpecialMission::ExtendCountLimit();
        label = EXTEND_TEXT;
    } else if (SpecialMission::CanGetReward()) {
        on = true;
        redDot = true;
    }
    // DoClick sets how the button looks here, on or off; it does not press it, and a button drawn
    // off still passes taps to OnBottomBtnClick.
    _bottomBtn->DoClick(on);
    _bottomBtn->SetBtnText(label);
    _bottomRedDot->SetActive(redDot);
}

Routine UISpecialMissionPopup::RemainTimeCountdown(TimeSpan timeLeft) {
    // The end is fixed on the server's clock and the rest is worked out again at each tick, so
    // late wake-ups do not add up. With 1.5 seconds left the text is set at 1.5 and at about 0.5,
    // and the loop ends on the third check, at most about one tick after the true end.
    const DateTime end = TimeManager::ServerTimeKstNow() + timeLeft;
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        if (left <= TimeSpan::Zero()) {
            break;
        }
        _remainTime->SetText(RemainTimeText(left));
        co_await WaitSeconds(TICK_SECONDS);
    }
    _remainTime->SetText(Localization::Dev(TIME_UP_TEXT));
    // Empties the slot, because Redraw starts a new countdown only when it finds none running.
    _timeCor.Clear();
    // The popup may stay open past the end, so the extensions text and the button are switched
    // over here without waiting for an answer from the server.
    UpdateEventEndUI(TimeSpan::Zero());
    UpdateBottomBtnUI();
}

}  // namespace ember

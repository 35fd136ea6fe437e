/*
 * Shows the player's own slot, the covenants around it and the employer, and leads to the list,
 * record, reward and detail popups. AsyncOpen is the one way in, for a first opening as for a
 * reload: it blanks the slots, reads the covenants from the server, keeps them in _myCovenant and
 * lets RefreshUI draw them. Drawing only fills slots and never blanks one, so InitUI has to run
 * first whenever a covenant may have gone. The two red dots are drawn apart from this: the
 * reward's from state already held, the record's after a request of its own.
 */
#include "screens/covenant/UICovenantofBloodPanel.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/shop/Shop.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/covenant/UICovenantofBloodListPopup.h"
#include "screens/covenant/UICovenantofBloodRecordListPopup.h"
#include "screens/covenant/UICovenantofBloodRewardPopup.h"
#include "screens/covenant/UICovenantofBloodUserDetailPopup.h"
#include "screens/covenant/ViewCovenantofBloodSlot.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/passes/UISeasonPassMoveIcon.h"
#include "screens/top_bar/UITopBar.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/LogSourceType.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{12327};
constexpr TextId STORE_TITLE_TEXT{12277};
constexpr TextId STAGE_TEXT{3838};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId FIRE_CONFIRM_TEXT{12352};

constexpr Color EMPTY_TINT{0.5f, 0.5f, 0.5f, 1};
constexpr Color FILLED_TINT{1, 0, 0, 1};
// The host's character id when nobody employs the player.
constexpr int NO_EMPLOYER = -1;
constexpr const char* RATE_FORMAT = "0.000";
constexpr const char* MAX_RATE_MARK = "(Max)";

CovenantCalls& Covenants() {
    return QXVantelManager::Instance().Of<CovenantCalls>();
}

/// None for a time that is unset or cannot be read: the server writes them, and one must not stop the panel.
std::optional<int64_t> KstTicksOf(const std::string& utcIso) {
    // MinValue stands for both a missing and an unreadable time, so one comparison covers the two.
    // Callers compare the ticks directly with ServerTimeTick, so both have to be on the same
    // clock.
    const DateTime kst = GameExtensions::KstOfUtcTextOr(utcIso, DateTime::MinValue());
    return kst == DateTime::MinValue() ? std::nullopt : std::optional(kst.Ticks());
}

std::vector<Sprite> IdleSprites(int appearanceType) {
    return ResourceManager::GetPlayerIdleSprites(appearanceType);
}

void OpenDetail(int characterId) {
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(characterId, false, -1, -1);
}

/// A covenant's share of the rate a minute, capped at the stage that counts.
std::string StageRateText(int bestStage) {
    // With maxRewardStage at 1000 and rewardDivisionValue at 400, stage 600 gives 1.500, while
    // stage 1200 counts as 1000 and gives 2.500(Max). A stage exactly at the cap carries the mark
    // too.
    const vantel::CovenantofBloodConstData& constants = *SharedData().covenantofBloodConstData;
    const int counted = std::min(bestStage, constants.maxRewardStage);
    // The cast keeps the fraction: dividing two integers would turn 600 / 400 into 1.
    const float rate = static_cast<float>(counted) / constants.rewardDivisionValue;
    const bool isMax = bestStage >= constants.maxRewardStage;
    return ToString(rate, RATE_FORMAT) + (isMax ? MAX_RATE_MARK : "");
}

}  // namespace

REGISTER_COMPONENT(UICovenantofBloodPanel);

void UICovenantofBloodPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_myViewCovenantofBloodSlot", _myViewCovenantofBloodSlot);
    b("_viewCovenantofBloodSlots", _viewCovenantofBloodSlots);
    b("_goEmployerInfo", _goEmployerInfo);
    b("_imageEmployer", _imageEmployer);
    b("_textEmployerName", _textEmployerName);
    b("_textEmployerStage", _textEmployerStage);
    b("_buttonEmployer", _buttonEmployer);
    b("_goEmptyText", _goEmptyText);
    b("_buttonReward", _buttonReward);
    b("_buttonRecord", _buttonRecord);
    b("_buttonHelp", _buttonHelp);
    b("_buttonStore", _buttonStore);
    b("_buttonClose", _buttonClose);
    b("_goMainPage", _goMainPage);
    b("_goStorePage", _goStorePage);
    b("_rewardBoxReddot", _rewardBoxReddot);
    b("_recordReddot", _recordReddot);
    b("_seasonPassIcon", _seasonPassIcon);
}

bool UICovenantofBloodPanel::IsMaxReward() {
    return Covenants().IsMaxReward();
}

// Starts the coroutine and returns at once, so the panel is not yet drawn when the call comes
// back. False means a reload of a panel that is already up.
void UICovenantofBloodPanel::Open(bool isOpen) {
    (void)AsyncOpen(isOpen);
}

// Blanks the panel, reads, then draws. On a first opening the panel is pushed only after a
// successful read, so a refusal never brings up an empty one.
Task<> UICovenantofBloodPanel::AsyncOpen(bool isOpen) {
    _seasonPassIcon->SetActive(false);
    Init();
    InitUI();
    bool isRead = false;
    {
        // The braces end the lock as soon as the answer is in, before a panel is pushed or drawn.
        const InputLock lock(true);
        vantel::ResponseGetCovenant answer =
            co_await vantel::RefusedWhenUnanswered(Covenants().AsyncGetCovenant());
        isRead = answer.IsSuccess();
        // A refused answer is not stored, which is what lets a reload fall back on the covenants
        // of the last good read.
        if (isRead) {
            _myCovenant = std::move(answer);
        }
    }
    // A refused read opens nothing, and a reload shows again the covenants that it had.
    if (!isRead) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        if (isOpen) {
            co_return;
        }
    }
    // The contents mark, the battlefield popup and the red dot belong to the opening itself; a
    // reload must not repeat them.
    if (isOpen) {
        PushPanel(*this);
        User().Flags().AddShowContents(ContentsOpenType::COVENANTO_OF_BLOOD);
        User().ContentsPopups().ShowBattleFieldContentsPopup();
        ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::COVENANTO_OF_BLOOD), false);
    }
    _seasonPassIcon->SetActiveIcon(Callback(this, &UICovenantofBloodPanel::RefreshUI));
    RefreshUI();
}

// Fetches the popups and wires the buttons once. It has to come before any click, since the click
// actions use these pointers directly.
void UICovenantofBloodPanel::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    _uICovenantofBloodListPopup = UIManagedPanel::Get<UICovenantofBloodListPopup>();
    _uICovenantofBloodRewardPopup = UIManagedPanel::Get<UICovenantofBloodRewardPopup>();
    _uICovenantofBloodRecordListPopup = UIManagedPanel::Get<UICovenantofBloodRecordListPopup>();
    _uICovenantofBloodUserDetailPopup = UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>();
    BindButtons();
}

void UICovenantofBloodPanel::BindButtons() {
    _buttonHelp->SetOnClick(this, [] { UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT); });
    _buttonReward->SetOnClick(this, [this] {
        PushPanel(*_uICovenantofBloodRewardPopup);
        _uICovenantofBloodRewardPopup->SetUI();
    });
    _buttonRecord->SetOnClick(this, &UICovenantofBloodPanel::OnClickRecord);
    _buttonStore->SetOnClick(this, [] {
        Player::Shop::OpenShopPanel(STORE_TITLE_TEXT, vantel::ShopType::CovenantofBlood,
                                    static_cast<int>(LogSourceType::blood_covenant), {});
    });
    _buttonClose->SetOnClick(this, &UICovenantofBloodPanel::OnClickClose);
}

// Stores the newest record's time as seen. ShowRecordReddot lights the dot only for a later one,
// so it stays off until another record arrives.
void UICovenantofBloodPanel::OnClickRecord() {
    ReddotRules::SetCovenantofBloodRecord(_lastRecordTicks);
    _recordReddot->SetActive(false);
    PushPanel(*_uICovenantofBloodRecordListPopup);
}

// On the store page the button goes back to the main page, by way of a reload whose InitUI clears
// _isStore. On the main page it leaves the panel.
void UICovenantofBloodPanel::OnClickClose() {
    if (_isStore) {
        Open(false);
        return;
    }
    OnBackBtnClick();
}

// Puts each slot into its empty state: grey, with the plus, and with a click that opens the
// search. RefreshCovenant then replaces this for the slots that are taken.
void UICovenantofBloodPanel::InitUI() {
    _isStore = false;
    _goMainPage->SetActive(true);
    _goStorePage->SetActive(false);
    ShowTopBar(false);
    // The player's own slot stays hidden until RefreshMySlot. Its sprites are set only here, so
    // that method relies on this one having run.
    _myViewCovenantofBloodSlot
        ->SetAvatarSprites(IdleSprites(static_cast<int>(User().Character().GetAppearanceType())))
        .SetActiveInfo(false)
        .SetActivePlus(false)
        .SetActiveAvatar(false)
        .SetActiveReward(false)
        .SetMainImageColor(EMPTY_TINT)
        .SetActive(false);
    for (size_t i = 0; i < _viewCovenantofBloodSlots.size(); ++i) {
        const int position = static_cast<int>(i);
        _viewCovenantofBloodSlots[i]
            ->SetActiveInfo(false)
            .SetActivePlus(true)
            .SetActiveAvatar(false)
            .SetActiveReward(false)
            .SetActiveRemainTime(false)
            .SetMainImageColor(EMPTY_TINT)
            .SetOnClickSelect([this, position] {
                // Noted before the list opens, because the list popup is not told which slot was
                // pressed.
                Covenants().SelectPosition = position;
                PushPanel(*_uICovenantofBloodListPopup);
            });
    }
}

// Draws from _myCovenant without reading it anew. Slots that no covenant names are left as they
// are, so after a dismissal it takes InitUI to empty the slot.
void UICovenantofBloodPanel::RefreshUI() {
    SetReddot();
    RefreshMySlot();
    RefreshEmployer();
    for (const vantel::CovenantUnitDto& covenant : _myCovenant.covenants) {
        RefreshCovenant(covenant);
    }
}

void UICovenantofBloodPanel::RefreshMySlot() {
    const int myId = QXVantelManager::Instance().CharacterId();
    _myViewCovenantofBloodSlot->SetActiveInfo(false)
        .SetActivePlus(false)
        .SetActiveReward(false)
        .SetActiveAvatar(true)
        .SetActive(true)
        .SetMainImageColor(FILLED_TINT)
        .SetOnClickSelect([myId] { OpenDetail(myId); });
}

// Switches between the employer's details and the empty text. The portrait is looked up only for a
// real employer, as the type of an absent host means nothing.
void UICovenantofBloodPanel::RefreshEmployer() {
    const vantel::CovenantUnitDto& host = _myCovenant.host;
    const bool hasEmployer = host.characterId != NO_EMPLOYER;
    _goEmployerInfo->SetActive(hasEmployer);
    _goEmptyText->SetActive(!hasEmployer);
    _textEmployerName->SetText(host.nickname);
    _textEmployerStage->SetText(Localization::Dev(STAGE_TEXT, host.bestStage));
    // The id is copied because host refers into _myCovenant, which the next read replaces.
    _buttonEmployer->SetOnClick(this, [id = host.characterId] { OpenDetail(id); });
    if (hasEmployer) {
        ResourceManager::SetSprite(_imageEmployer, ResourceType::ATLAS_PUBLIC,
                                   GuildMemberRows::PortraitOf(host.appearanceType));
    }
}

// A position past the slots on the screen is the server's error; it is left out rather than shown wrongly.
void UICovenantofBloodPanel::RefreshCovenant(const vantel::CovenantUnitDto& covenant) {
    if (covenant.position < 0 || covenant.position >= static_cast<int>(_viewCovenantofBloodSlots.size())) {
        return;
    }
    ViewCovenantofBloodSlot& slot = *_viewCovenantofBloodSlots[covenant.position];
    const int64_t now = TimeManager::ServerTimeTick();
    // Despite its name, firedTime serves as the end of the covenant's time. If it is unset or
    // unreadable, now takes its place, so now < end is false and the slot shows no remaining time.
    const int64_t end = KstTicksOf(covenant.firedTime).value_or(now);
    const bool isRunning = now < end;
    slot.SetAvatarSprites(IdleSprites(covenant.appearanceType))
        .SetActiveInfo(true)
        .SetActivePlus(false)
        .SetActiveAvatar(true)
        .SetActiveReward(false)
        .SetMainImageColor(FILLED_TINT)
        .SetActiveRemainTime(isRunning)
        .SetTextName(covenant.nickname)
        .SetTextStage(StageRateText(covenant.bestStage))
        .SetOnClickSelect([id = covenant.characterId] { OpenDetail(id); })
        .SetOnClickCancel([this, covenant] { ConfirmFire(covenant); });
    // Only a time still ahead is handed over, with a reload as its callback. A past one could ask
    // for that reload at once, and each reload would draw the slot and ask again.
    if (isRunning) {
        slot.UpdateUIRemainTime(end, Callback(this, [this] { Open(false); }));
    }
}

// Asks before dismissing. Only the left button is given an action, and it keeps just the id, as
// the popup outlives this call.
void UICovenantofBloodPanel::ConfirmFire(const vantel::CovenantUnitDto& covenant) {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(FIRE_CONFIRM_TEXT, covenant.nickname), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, id = covenant.characterId] { (void)AsyncCovenantFire(id); })});
}

// Reloads after the call whatever it answered, so the slots follow what the server reports. The
// lock spans both waits and AsyncOpen takes another inside it, so InputLock has to bear nesting.
Task<> UICovenantofBloodPanel::AsyncCovenantFire(int targetCharacterId) {
    const InputLock lock(true);
    co_await Covenants().AsyncCovenantFire(targetCharacterId);
    co_await AsyncOpen(false);
}

// The reward dot can be shown at once; the record dot has to wait for the server's list. Redraw
// shows the same two without asking.
void UICovenantofBloodPanel::SetReddot() {
    ShowRewardReddot();
    (void)AsyncLoadRecordReddot();
}

void UICovenantofBloodPanel::Redraw() {
    ShowRewardReddot();
    ShowRecordReddot();
}

// A reward already full, or one with no time at which it fills, needs no waiting; a routine left
// from an earlier call is stopped, or it would go on towards an outdated time.
void UICovenantofBloodPanel::ShowRewardReddot() {
    const bool isMax = IsMaxReward();
    _rewardBoxReddot->SetActive(isMax);
    const std::optional<DateTime> fullTime = Covenants().RewardFullTime();
    if (isMax || !fullTime) {
        rewardFillRoutine.StopAndClear();
        return;
    }
    RestartRoutine(rewardFillRoutine, RewardFillRoutine(fullTime->Ticks()));
}

// Compares with the server's clock each frame, then asks IsMaxReward again and does not take the
// fullness for granted, as the reward may have been collected meanwhile.
Routine UICovenantofBloodPanel::RewardFillRoutine(int64_t fullTicks) {
    while (TimeManager::ServerTimeTick() < fullTicks) {
        co_await NextFrame();
    }
    _rewardBoxReddot->SetActive(IsMaxReward());
}

// Strictly later counts: with 500 seen and 500 newest the dot is off, with 700 newest it is on.
void UICovenantofBloodPanel::ShowRecordReddot() {
    _recordReddot->SetActive(ReddotRules::GetCovenantofBloodRecord() < _lastRecordTicks);
}

Task<> UICovenantofBloodPanel::AsyncLoadRecordReddot() {
    const vantel::ResponseGetCovenantRecords answer =
        co_await vantel::RefusedWhenUnanswered(Covenants().AsyncGetCovenantofBloodBattleRecord());
    if (!answer.records.empty()) {
        // Takes the first record as the newest, so it depends on the server's order. Without
        // records, or with an unreadable time, the last known time stays.
        _lastRecordTicks = KstTicksOf(answer.records.front().createdTime).value_or(_lastRecordTicks);
    }
    ShowRecordReddot();
}

void UICovenantofBloodPanel::OnMinimize() {
    ShowTopBar(false);
}

void UICovenantofBloodPanel::OnMaximize() {
    ShowTopBar(true);
}

// Does nothing where no top bar exists, so callers need not check for one.
void UICovenantofBloodPanel::ShowTopBar(bool show) {
    UITopBar* bar = UITopBar::Find();
    if (!bar) {
        return;
    }
    if (show) {
        bar->Show(TopBarType::GUILD_PANEL);
    } else {
        bar->Hide();
    }
}

}  // namespace ember

/*
 * Loads the covenant detail of one player, decides which fights it offers and starts the one
 * chosen. AsyncOpen asks the server, keeps the answer in _covenantData, draws it and pushes the
 * panel only when the answer still fits the request. The buttons for a contract, for breaking free
 * and for helping each choose a target, an opponent and a battle type, and all end in
 * AsyncStartBattle. That method checks the fights left, loads both sides and asks the server
 * before the battle begins. The player's own covenant, shared through CovenantCalls, tells who the
 * employer is and how many fights remain.
 */
#include "screens/covenant/UICovenantofBloodUserDetailPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/covenant/UICovenantofBloodHelpPopup.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/soul_tower/SoulTowerSweeps.h"
#include "screens/widgets/CountGauge.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId STAGE_TEXT{3838};
constexpr TextId NO_GUILD_TEXT{12353};
constexpr TextId HELP_NOT_NEEDED_TEXT{12307};
constexpr TextId NO_BATTLE_LEFT_TEXT{12349};
constexpr TextId BATTLE_REFUSED_TEXT{12329};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId OUT_OF_REACH_TEXT{947148};

constexpr int SUCCESS_CODE = 0;
// These codes answer the start of a battle and have a notice of their own; a code that is neither
// one of them nor success falls through to REFUSED_TEXT.
constexpr int REFUSED_CODE = 2;
constexpr int HELP_GONE_CODE = 3;
constexpr int OUT_OF_REACH_CODE = 4;

CovenantCalls& Covenants() {
    return QXVantelManager::Instance().Of<CovenantCalls>();
}

int MyCharacterId() {
    return QXVantelManager::Instance().CharacterId();
}

int MyEmployerId() {
    const std::optional<vantel::ResponseGetCovenant>& mine = Covenants().MyCovenant();
    return mine ? mine->host.characterId : UICovenantofBloodUserDetailPopup::NONE;
}

// A covenant not yet read counts as 0 fights, which looks the same as having used them up.
// AsyncStartBattle therefore makes sure of a read before it asks.
int LeftBattleCount() {
    const std::optional<vantel::ResponseGetCovenant>& mine = Covenants().MyCovenant();
    return mine ? mine->leftBattleCount : 0;
}

void SetPortrait(const Ref<Image>& image, int appearanceType) {
    ResourceManager::SetSprite(image, ResourceType::ATLAS_PUBLIC,
                               GuildMemberRows::PortraitOf(appearanceType));
}

}  // namespace

REGISTER_COMPONENT(ViewCovenantofBloodUserDetailSlot);

void ViewCovenantofBloodUserDetailSlot::Bind(Bindings& b) {
    b("_imageProfile", _imageProfile);
    b("_textName", _textName);
    b("_textStage", _textStage);
    b("_goCancel", _goCancel);
    b("_buttonProfile", _buttonProfile);
    b("_buttonCancel", _buttonCancel);
}

ViewCovenantofBloodUserDetailSlot& ViewCovenantofBloodUserDetailSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewCovenantofBloodUserDetailSlot& ViewCovenantofBloodUserDetailSlot::SetIdentity(const std::string& sprite) {
    ResourceManager::SetSprite(_imageProfile, ResourceType::ATLAS_PUBLIC, sprite);
    return *this;
}

ViewCovenantofBloodUserDetailSlot& ViewCovenantofBloodUserDetailSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewCovenantofBloodUserDetailSlot& ViewCovenantofBloodUserDetailSlot::SetTextStage(const std::string& text) {
    _textStage->SetText(text);
    return *this;
}

ViewCovenantofBloodUserDetailSlot& ViewCovenantofBloodUserDetailSlot::SetActiveCancel(bool active) {
    _goCancel->SetActive(active);
    return *this;
}

ViewCovenantofBloodUserDetailSlot& ViewCovenantofBloodUserDetailSlot::SetOnClickProfile(
    std::function<void()> action) {
    // The action is replaced rather than added to, as a row is filled again at each refresh and
    // may then stand for another player.
    _buttonProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewCovenantofBloodUserDetailSlot& ViewCovenantofBloodUserDetailSlot::SetOnClickCancel(
    std::function<void()> action) {
    _buttonCancel->ReplaceOnClick(this, std::move(action));
    return *this;
}

REGISTER_COMPONENT(UICovenantofBloodUserDetailPopup);

void UICovenantofBloodUserDetailPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textName", _textName);
    b("_textStage", _textStage);
    b("_textCovenantCount", _textCovenantCount);
    b("_textGuildName", _textGuildName);
    b("_imageUser", _imageUser);
    b("_buttonUser", _buttonUser);
    b("_goEmployerInfo", _goEmployerInfo);
    b("_imageEmployer", _imageEmployer);
    b("_textEmployerName", _textEmployerName);
    b("_textEmployerStage", _textEmployerStage);
    b("_buttonEmployer", _buttonEmployer);
    b("_goEmptyText", _goEmptyText);
    b("_covenantScrollView", _covenantScrollView);
    b("_goEmptyGuide", _goEmptyGuide);
    b("_buttonCovenant", _buttonCovenant);
    b("_buttonBreaking", _buttonBreaking);
    b("_buttonHelpRequest", _buttonHelpRequest);
    b("_buttonHelp", _buttonHelp);
    b("_buttonClose", _buttonClose);
    b("_uICovenantofBloodHelpPopup", _uICovenantofBloodHelpPopup);
}

void UICovenantofBloodUserDetailPopup::Open(int characterId, bool isSearch, int helpCharacterId,
                                            int chatType) {
    (void)AsyncOpen(characterId, isSearch, helpCharacterId, chatType);
}

Task<> UICovenantofBloodUserDetailPopup::AsyncOpen(int characterId, bool isSearch, int helpCharacterId,
                                                   int chatType) {
    _characterId = characterId;
    _isSearch = isSearch;
    _helpCharacterId = helpCharacterId;
    _chatType = chatType;
    // A helpCharacterId of 0 or more makes this an answer to a call for help: characterId is then
    // the employer to fight and helpCharacterId the covenant to be freed. RefreshButtons branches
    // on the flag, so it is set before the refresh.
    _isHelp = helpCharacterId >= 0;
    Init();
    // A call for help left open belongs to the detail shown before.
    _uICovenantofBloodHelpPopup->Close();
    // The result is carried out of the block below, whose end gives the input back before a notice
    // or the panel appears.
    bool isRead = false;
    {
        const InputLock lock(true);
        vantel::ResponseGetCovenant answer = co_await vantel::RefusedWhenUnanswered(
            Covenants().AsyncGetCovenantDetail(characterId, helpCharacterId, chatType));
        isRead = answer.successCode == SUCCESS_CODE;
        if (isRead) {
            // The data is stored and drawn before PushPanel, so the panel comes up already filled.
            // The answer is moved from here, which is why the later checks read _covenantData.
            _covenantData = std::move(answer);
            RefreshUI();
        }
    }
    // A refusal opens nothing: the last detail read may be of another player, or of this one before.
    if (!isRead) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // A detail of another player than asked for would aim the fights at the wrong one.
    if (_covenantData.targetProfile.characterId != characterId) {
        if (_isHelp) {
            UINoticeManager::ShowDefaultNotice(HELP_NOT_NEEDED_TEXT);
        }
        co_return;
    }
    if (_isHelp && !IsHelpStillWanted()) {
        UINoticeManager::ShowDefaultNotice(HELP_NOT_NEEDED_TEXT);
        co_return;
    }
    // The employer is all that a help offers to fight.
    if (_isHelp && !_covenantData.targetProfile.isWithinReach) {
        ShowOutOfReach(_covenantData.targetProfile);
        co_return;
    }
    PushPanel(*this);
}

// The help is pointless once the covenant has left this employer or the day's help is given. If
// employer 70 holds 12 and 15, a call for 12 passes; once only 15 is left, it fails.
bool UICovenantofBloodUserDetailPopup::IsHelpStillWanted() const {
    const bool isStillHeld = std::ranges::any_of(
        _covenantData.covenants,
        [this](const vantel::CovenantUnitDto& covenant) { return covenant.characterId == _helpCharacterId; });
    return isStillHeld && !_covenantData.isHelpedToday;
}

void UICovenantofBloodUserDetailPopup::ShowOutOfReach(const vantel::CovenantUnitDto& opponent) {
    UINoticeManager::ShowDefaultNotice(Localization::Dev(OUT_OF_REACH_TEXT, opponent.nickname));
}

// A player who already has an employer is won by beating that employer, a free one by beating the
// player. For target 20 under employer 31 the opponent is 31, while the target stays 20. The
// reference points into _covenantData, so the next detail read changes what it shows.
const vantel::CovenantUnitDto& UICovenantofBloodUserDetailPopup::ContractOpponent() const {
    return _covenantData.host.characterId >= 0 ? _covenantData.host : _covenantData.targetProfile;
}

void UICovenantofBloodUserDetailPopup::Init() {
    if (_init) {
        return;
    }
    // The buttons are wired once for all later openings. That works because their actions read
    // _covenantData at the tap and carry no id from the time of wiring.
    _init = true;
    _enemyInfoPopup = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>();
    lastCount = -1;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonUser->SetOnClick(
        this, [this] { GuildMemberRows::OpenProfile(_covenantData.targetProfile.characterId); });
    _buttonEmployer->SetOnClick(this,
                                [this] { GuildMemberRows::OpenProfile(_covenantData.host.characterId); });
    _buttonCovenant->SetOnClick(this, &UICovenantofBloodUserDetailPopup::OnClickStartBattle);
    _buttonBreaking->SetOnClick(this, &UICovenantofBloodUserDetailPopup::OnClickBreaking);
    _buttonHelp->SetOnClick(this, &UICovenantofBloodUserDetailPopup::OnClickHelp);
    _buttonHelpRequest->SetOnClick(this, &UICovenantofBloodUserDetailPopup::OnClickHelpRequest);
}

void UICovenantofBloodUserDetailPopup::RefreshUI() {
    RefreshButtons();
    RefreshProfile();
    RefreshEmployer();
    RefreshCovenantList();
}

// No fight is offered whose win the server could not count. Others may still beat an employer beyond the
// player's own reach, so the call for help stays.
void UICovenantofBloodUserDetailPopup::RefreshButtons() {
    const vantel::CovenantUnitDto& shown = _covenantData.targetProfile;
    const int myId = MyCharacterId();
    // Opened for a help, the popup offers the help alone, whatever the player's own ties to the
    // one shown.
    if (_isHelp) {
        _buttonCovenant->GetNode().SetActive(false);
        _buttonBreaking->GetNode().SetActive(false);
        _buttonHelpRequest->GetNode().SetActive(false);
        _buttonHelp->GetNode().SetActive(shown.characterId != myId && shown.isWithinReach);
        return;
    }
    const int myEmployer = MyEmployerId();
    // The test for 0 or more comes first so that having no employer can never match the player
    // shown.
    const bool isMyEmployer = myEmployer >= 0 && myEmployer == shown.characterId;
    // A contract is offered only from a search, and not for the player, a covenant the player
    // already holds or the player's own employer. The reach is judged on the one to be fought: for
    // target 20 under employer 31 it is 31's reach that counts, not 20's.
    const bool canContract = _isSearch && shown.characterId != myId &&
                             _covenantData.host.characterId != myId && !isMyEmployer &&
                             ContractOpponent().isWithinReach;
    _buttonCovenant->GetNode().SetActive(canContract);
    _buttonBreaking->GetNode().SetActive(isMyEmployer && shown.isWithinReach);
    _buttonHelpRequest->GetNode().SetActive(isMyEmployer);
    _buttonHelp->GetNode().SetActive(false);
}

void UICovenantofBloodUserDetailPopup::RefreshProfile() {
    const vantel::CovenantUnitDto& target = _covenantData.targetProfile;
    _textName->SetText(target.nickname);
    _textStage->SetText(ToString(target.bestStage));
    _textCovenantCount->SetText(CountGauge::Pair(static_cast<int64_t>(_covenantData.covenants.size()),
                                                 SharedData().covenantofBloodConstData->maxSlots));
    _textGuildName->SetText(_covenantData.targetGuildName.empty() ? Localization::Dev(NO_GUILD_TEXT)
                                                                  : _covenantData.targetGuildName);
    SetPortrait(_imageUser, target.appearanceType);
}

void UICovenantofBloodUserDetailPopup::RefreshEmployer() {
    const vantel::CovenantUnitDto& host = _covenantData.host;
    const bool hasEmployer = host.characterId != NONE;
    _goEmployerInfo->SetActive(hasEmployer);
    _goEmptyText->SetActive(!hasEmployer);
    if (!hasEmployer) {
        // The employer's block is hidden by now, so the name and picture left in it from an
        // earlier detail are not seen.
        return;
    }
    _textEmployerName->SetText(host.nickname);
    _textEmployerStage->SetText(Localization::Dev(STAGE_TEXT, host.bestStage));
    SetPortrait(_imageEmployer, host.appearanceType);
}

void UICovenantofBloodUserDetailPopup::RefreshCovenantList() {
    const int count = OnGetCovenantItemCount();
    _goEmptyGuide->SetActive(count == 0);
    // The list is set up anew only the first time or when the count changes. Going from one player
    // with 3 covenants to another with 3 leaves the set-up alone, and the Refresh below fills the
    // rows with the new names.
    if (lastCount < 0 || count != lastCount) {
        lastCount = count;
        _covenantScrollView->Init<ViewCovenantofBloodUserDetailSlot>(
            this, &UICovenantofBloodUserDetailPopup::OnUpdateCovenantItem,
            &UICovenantofBloodUserDetailPopup::OnGetCovenantItemCount);
    }
    _covenantScrollView->Refresh(true);
}

int UICovenantofBloodUserDetailPopup::OnGetCovenantItemCount() const {
    return static_cast<int>(_covenantData.covenants.size());
}

void UICovenantofBloodUserDetailPopup::OnUpdateCovenantItem(int index,
                                                            ViewCovenantofBloodUserDetailSlot& row) {
    if (index < 0 || index >= OnGetCovenantItemCount()) {
        row.SetActive(false);
        return;
    }
    const vantel::CovenantUnitDto& covenant = _covenantData.covenants[index];
    // The detail only shows covenants, so the cancel button is hidden and its action emptied.
    // SetActive(true) is needed because the row may have been hidden by the range check above. The
    // profile action copies the id and so does not depend on the vector staying as it is.
    row.SetTextName(covenant.nickname)
        .SetTextStage(Localization::Dev(STAGE_TEXT, covenant.bestStage))
        .SetIdentity(GuildMemberRows::PortraitOf(covenant.appearanceType))
        .SetOnClickProfile([id = covenant.characterId] { GuildMemberRows::OpenProfile(id); })
        .SetActiveCancel(false)
        .SetOnClickCancel({})
        .SetActive(true);
}

void UICovenantofBloodUserDetailPopup::OnClickStartBattle() {
    SoulTowerSweeps::SetEndPanelOn(true);
    const int target = _covenantData.targetProfile.characterId;
    // Only a contract leaves a target here; the other two fights write NONE, so that the target of
    // an earlier contract does not linger into them.
    Covenants().CovenantTargetCharacterId = target;
    (void)AsyncStartBattle(target, ContractOpponent().characterId, CONTRACT, NONE);
}

void UICovenantofBloodUserDetailPopup::OnClickBreaking() {
    SoulTowerSweeps::SetEndPanelOn(true);
    Covenants().CovenantTargetCharacterId = NONE;
    // Breaking free has one other party: the employer shown is both the target and the opponent.
    const int employer = _covenantData.targetProfile.characterId;
    (void)AsyncStartBattle(employer, employer, BREAKING, NONE);
}

// The target is the covenant who called for help and the opponent is the employer shown. This is
// the one fight that passes on the chat type the popup was opened with.
void UICovenantofBloodUserDetailPopup::OnClickHelp() {
    Covenants().CovenantTargetCharacterId = NONE;
    (void)AsyncStartBattle(_helpCharacterId, _covenantData.targetProfile.characterId, HELP, _chatType);
}

void UICovenantofBloodUserDetailPopup::OnClickHelpRequest() {
    _uICovenantofBloodHelpPopup->Open(_covenantData.targetProfile.characterId);
}

Task<> UICovenantofBloodUserDetailPopup::AsyncStartBattle(int targetCharacterId, int opponentCharacterId,
                                                          int battleType, int chatType) {
    // The lock is held over every wait below and let go at whichever return ends the method, so a
    // second tap cannot start another fight meanwhile.
    const InputLock lock(true);
    // A call for help in the chat may come before any covenant screen read the player's own fights, or the
    // day may have turned since: the count is judged on a read of today.
    if (!Covenants().IsMyCovenantOfToday() &&
        !(co_await vantel::RefusedWhenUnanswered(Covenants().AsyncGetCovenant())).IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    if (LeftBattleCount() < 1) {
        UINoticeManager::ShowDefaultNotice(NO_BATTLE_LEFT_TEXT);
        co_return;
    }
    const Ref<UIEnemyCharacterInfoPopup> sheet = _enemyInfoPopup;
    if (!sheet) {
        co_return;
    }
    // The opponent is loaded first, and the player's side only if that succeeds. The server is
    // asked to start only after both, so a failed load ends here without a start being requested.
    constexpr int contentId = UIEnemyCharacterInfoPopup::COVENANT_CONTENT_ID;
    // A fight on a side that did not load whole would start on an empty snapshot.
    if (!co_await sheet->LoadEnemyDataFromVantel(opponentCharacterId, false, contentId, false) ||
        !co_await sheet->LoadUserDataFromVantel(contentId)) {
        co_return;
    }
    const vantel::CovenantBattleDto answer = co_await Covenants().AsyncCovenantofBloodBattleStart(
        targetCharacterId, opponentCharacterId, battleType, chatType);
    // A help that is gone closes the popup, since the detail it shows is out of date. A plain
    // refusal below leaves it open for another try.
    if (answer.successCode == HELP_GONE_CODE) {
        UINoticeManager::ShowDefaultNotice(HELP_NOT_NEEDED_TEXT);
        CloseWithAbove();
        co_return;
    }
    if (answer.successCode == REFUSED_CODE) {
        UINoticeManager::ShowDefaultNotice(BATTLE_REFUSED_TEXT);
        co_return;
    }
    // The opponent has grown beyond reach since the detail was read, which no longer holds.
    if (answer.successCode == OUT_OF_REACH_CODE) {
        // The notice names the one who was to be fought. In a contract for target 20 under
        // employer 31 the opponent is 31, so the employer's name is used; otherwise it is the
        // player shown.
        ShowOutOfReach(opponentCharacterId == _covenantData.host.characterId ? _covenantData.host
                                                                             : _covenantData.targetProfile);
        CloseWithAbove();
        co_return;
    }
    // The remaining codes are caught here, so the battle below starts on success alone.
    if (answer.successCode != SUCCESS_CODE) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    (void)sheet->StartBattleCovenantofBlood();
}

}  // namespace ember

/*
 * Loads the two sides of a fight between players into the GameManager and shows the other side as
 * a sheet. A view load checks the server's switch and, for a bot, its table row, fetches the view,
 * replaces EnemyData and pushes the panel, whose SetUI draws from that snapshot and from the id
 * and guild name kept here. The practice fight takes EnemyData as the sheet left it, uploads and
 * reloads the own side into UserData, and starts the stage only if that succeeds. Both loads
 * answer with a bool, and no fight may start on false.
 */
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"

#include <cmath>
#include <memory>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/profiles/UIReportPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "session/opponents/OpponentCalls.h"
#include "tables/GameVariables.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId NO_GUILD_TEXT{12353};
constexpr TextId POWER_TEXT{10756};
constexpr TextId NOT_LOADED_TEXT{940115};
constexpr const char* GUILD_NAME_KEY = "guildName";

const vantel::PvpConstData& PvpConst() {
    return *vantel::VantelStaticData::Get().Shared().pvpConstData;
}

OpponentCalls& Opponents() {
    return QXVantelManager::Instance().Of<OpponentCalls>();
}

/// A bot, or a player without a guild, shows that it has none.
std::string GuildNameOf(const JsonObject& view) {
    const JsonValue* name = view.Find(GUILD_NAME_KEY);
    // A missing key, a value that is not a string and an empty string all count as no guild. The
    // pointer is tested first because Find gives null for an absent key.
    const bool hasGuild = name && name->IsString() && !name->AsString().empty();
    return hasGuild ? name->AsString() : Localization::Dev(NO_GUILD_TEXT);
}

/// A bot's id is the low half of its character id.
int BotIdOf(int64_t characterId) {
    // The cast keeps the low 32 bits: a character id of 0x500000007 gives bot id 7.
    return static_cast<int>(characterId);
}

/// A side that did not load is no side: the player hears so, and nothing starts on it.
bool RefuseLoad() {
    UINoticeManager::ShowDefaultNotice(NOT_LOADED_TEXT);
    // The constant false lets a load tell the player and end with its own failure result in a
    // single co_return.
    return false;
}

}  // namespace

REGISTER_COMPONENT(UIEnemyCharacterInfoPopup);

void UIEnemyCharacterInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("DefaultPage", DefaultPage);
    b("CharacterIcon", CharacterIcon);
    b("EquipmentSlotList", EquipmentSlotList);
    b("UserNameText", UserNameText);
    b("DetailStatInfoBtnObj", DetailStatInfoBtnObj);
    b("StatListView", StatListView);
    b("PowerValueText", PowerValueText);
    b("_buttonPVP", _buttonPVP);
    b("_textGuildName", _textGuildName);
    b("_buttonReport", _buttonReport);
    b.Handler("OnClickPVP", &UIEnemyCharacterInfoPopup::StartPracticeFight);
    b.Handler("OnClickReport", &UIEnemyCharacterInfoPopup::OnClickReport);
    b.Handler("OnDetailStatInfoBtnClick", &UIEnemyCharacterInfoPopup::OnDetailStatInfoBtnClick);
}

bool UIEnemyCharacterInfoPopup::IsUserInfoEnable() {
    return PvpConst().userInfoEnable;
}

void UIEnemyCharacterInfoPopup::OpenUserInfo(int64_t characterId, int targetServerId, bool isBot) {
    UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()->OnClickUserInfo(characterId, targetServerId, isBot);
}

void UIEnemyCharacterInfoPopup::OnClickUserInfo(int64_t characterId, int targetServerId, bool isBot) {
    const QXVantelManager& session = QXVantelManager::Instance();
    // The server can switch the fights between players off for all.
    const bool needPvpButton = PvpConst().pvpEnable && targetServerId == session.CharacterServer() &&
                               characterId != session.CharacterId();
    Task<> loading = LoadEnemyDataFromVantel(characterId, needPvpButton, false, isBot);
}

Task<> UIEnemyCharacterInfoPopup::LoadEnemyDataFromVantel(int64_t characterId, bool needPvpButton, bool,
                                                          bool isBot) {
    // The result is not needed here: a refused load has pushed no sheet, and the buttons are
    // merely set on a panel that stays closed.
    co_await LoadEnemyDataFromVantel(characterId, isBot, VIEW_CONTENT_ID, true);
    // SetUI shows this button for any other player while pvpEnable is on and does not look at the
    // server. Setting it again after the load narrows it to players of the user's own server.
    _buttonPVP->GetNode().SetActive(needPvpButton);
    _buttonReport->GetNode().SetActive(false);
}

Task<bool> UIEnemyCharacterInfoPopup::LoadEnemyDataFromVantel(int64_t characterId, bool isBot, int contentId,
                                                              bool isOpen) {
    // With the switch off the load ends without a notice, and neither the id nor the snapshot
    // changes.
    if (!IsUserInfoEnable()) {
        co_return false;
    }
    _characterId = characterId;
    // The lock is a local of the coroutine, so it is held across the wait below and released at
    // whichever co_return ends the load.
    const InputLock lock(true);
    // A bot's file is found through its row: a bot that the tables lack has no view to load.
    if (isBot && !Opponents().GetUserBotDatById(BotIdOf(characterId))) {
        co_return RefuseLoad();
    }
    const OpponentCalls::EnemyLoadData view =
        co_await Opponents().GetEnemyLoadData(characterId, isBot, contentId);
    if (!view) {
        co_return RefuseLoad();
    }
    // The guild name is kept in the panel, apart from the snapshot, because SetUI reads it from
    // here.
    guildName = GuildNameOf(*view);

    // The old snapshot is replaced only once a view has arrived, so a failed request leaves it in
    // place. A new object for each load keeps values of the former opponent out of this one. The
    // reference is taken after the swap, since one taken earlier would point to the replaced
    // object.
    GameManager::Instance().SetEnemyData(std::make_unique<EnemyInfoManager>());
    EnemyInfoManager& snapshot = GameManager::Instance().EnemyData();
    if (!snapshot.LoadOpponentView(*view, EnemyInfoManager::Side::OTHER)) {
        co_return RefuseLoad();
    }
    // A bot's name and look come from the tables, not from the view. They are written after
    // LoadOpponentView so that the load cannot overwrite them, and the row is dereferenced without
    // a test because the check at the top has already found it.
    if (isBot) {
        const int botId = BotIdOf(characterId);
        snapshot.Account().SetUserName(Opponents().GetUserBotNameById(botId));
        snapshot.Character().SetAppearanceType(
            static_cast<PromotionType>(Opponents().GetUserBotDatById(botId)->avatarId));
    }
    // Pushing comes last: SetUI reads the snapshot, the guild name and the id, which all have to
    // be complete by then. A load for a fight passes false and fills EnemyData without showing
    // anything.
    if (isOpen) {
        PushPanel(*this);
    }
    co_return true;
}

Task<bool> UIEnemyCharacterInfoPopup::LoadUserDataFromVantel(int contentId) {
    const InputLock lock(true);
    // The own side is the server's copy: what the player changed since the last upload goes up first, or the
    // fight is fought with the strength of before. A failed upload has told the player already.
    if (!co_await SaveLoadManager::UploadChanges()) {
        co_return false;
    }
    const int ownId = QXVantelManager::Instance().CharacterId();
    // The request follows the upload, so the view that comes back already holds the changes just
    // sent.
    const OpponentCalls::EnemyLoadData view = co_await Opponents().GetEnemyLoadData(ownId, contentId);
    if (!view) {
        co_return RefuseLoad();
    }
    // As on the other side, the stored snapshot gives way only when a view is there to fill the
    // new one.
    GameManager::Instance().SetUserData(std::make_unique<EnemyInfoManager>());
    if (!GameManager::Instance().UserData().LoadOpponentView(*view, EnemyInfoManager::Side::OWN)) {
        co_return RefuseLoad();
    }
    co_return true;
}

Task<> UIEnemyCharacterInfoPopup::OnClickPVP() {
    // An empty own side goes in first, so if the upload or the request fails, UserData does not
    // still hold the side of an earlier fight.
    GameManager::Instance().SetUserData(std::make_unique<EnemyInfoManager>());
    // A fight on a side that did not load would be a fight against nobody: it does not start.
    if (co_await LoadUserDataFromVantel(PRACTICE_CONTENT_ID)) {
        // Only the own side is loaded for this fight; the opponent is the EnemyData that the sheet
        // was opened with.
        UserInfoManager::Instance().StageStarts().StartPVP(GameVariables::PVPStageId, false);
    }
}

void UIEnemyCharacterInfoPopup::StartPracticeFight() {
    // A button handler returns nothing and cannot await, so the fight's task is started here and
    // left to run.
    Task<> fight = OnClickPVP();
}

void UIEnemyCharacterInfoPopup::OnClickReport() {
    // The nickname is read from the snapshot, so a bot is named as the tables name it.
    UIReportPopup::Open({.characterId = _characterId,
                         .nickname = GameManager::Instance().EnemyData().Account().GetUserName()});
}

void UIEnemyCharacterInfoPopup::OnDetailStatInfoBtnClick() {
    PushPanel<UICommonInfoPopup>()->SetDetailStatUI(true);
}

void UIEnemyCharacterInfoPopup::OnCreate() {
    // The list gets its callbacks once, before any Refresh: it asks OnGetItemCount for the number
    // of rows and has OnUpdateItem fill them.
    StatListView->Init<UICharacterInfoPopupSlot>(this, &UIEnemyCharacterInfoPopup::OnUpdateItem,
                                                 &UIEnemyCharacterInfoPopup::OnGetItemCount);
}

void UIEnemyCharacterInfoPopup::OnOpen() {
    SetUI();
}

void UIEnemyCharacterInfoPopup::SetUI() {
    // The snapshot must have been loaded before the panel opens, since everything about the player
    // but the id and the guild name is read from it.
    EnemyInfoManager& snapshot = GameManager::Instance().EnemyData();
    const bool isOther = _characterId != QXVantelManager::Instance().CharacterId();
    _buttonPVP->GetNode().SetActive(isOther && PvpConst().pvpEnable);
    // The sheet offers no report: its control stays hidden, whatever the caller asks.
    _buttonReport->GetNode().SetActive(false);
    UserNameText->SetText(snapshot.Account().GetUserName());
    _textGuildName->SetText(guildName);
    // The empty action means that a tap on the icon does nothing on this sheet.
    CharacterIcon->SetUI(snapshot.Character().GetAppearanceType(), UICharacterIcon::OnClick{});
    UICharacterInfoPopup::ShowWornEquipment(EquipmentSlotList, snapshot.Equipment(), /*isEnemy=*/true);
    RefreshStatUI(true);
    // The fraction is dropped, not rounded, before formatting: 1234.9 is passed on as 1234.
    const double power = std::floor(snapshot.TotalStats().GetUserBattlePower());
    PowerValueText->SetText(Localization::Dev(POWER_TEXT, CommonUI::GetDamageText(power)));
    DetailStatInfoBtnObj->SetActive(true);
}

void UIEnemyCharacterInfoPopup::RefreshStatUI(bool reset) {
    DefaultPage->SetActive(true);
    const StatMap totals = GameManager::Instance().EnemyData().TotalStats().GetBattlePowerStatMap();
    // The rows are rebuilt from scratch, or a second refresh would append every stat again. Their
    // order is that of ListedStats, which the own character's sheet supplies, and the list is
    // refreshed only after they are complete because its callbacks read this vector.
    sortedInfoDataList.clear();
    for (const StatType type : UICharacterInfoPopup::ListedStats()) {
        sortedInfoDataList.emplace_back(type, totals[type]);
    }
    StatListView->Refresh(reset);
}

int UIEnemyCharacterInfoPopup::OnGetItemCount() const {
    return static_cast<int>(sortedInfoDataList.size());
}

void UIEnemyCharacterInfoPopup::OnUpdateItem(int index, UICharacterInfoPopupSlot& slot) {
    // An index outside the rows throws here instead of reading past the vector; the count given to
    // the list keeps it from asking for one.
    const InfoData& row = sortedInfoDataList.at(static_cast<size_t>(index));
    slot.SetUI(row.CurStatType, row.StatValue);
}

}  // namespace ember

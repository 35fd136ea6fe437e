#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "screens/character/UICharacterInfoPopup.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;
class UICharacterIcon;
class UIEquipmentSlot;
class UIReuseScrollView;

/// The sheet of another player, or of a bot: nickname, look, gear, battle stats, power and guild, with a
/// practice fight. It also owns the two loads that every fight between players rests on, the other side into
/// the game flow's `EnemyData` and the own side, as the server holds it, into `UserData`, and the launchers
/// that run those loads before a content's fight. There is one sheet for the scene:
/// `UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()->OnClickUserInfo(id, server, false)`.
class UIEnemyCharacterInfoPopup : public UIManagedPanel {
public:
    using InfoData = UICharacterInfoPopup::InfoData;

    // What each load asks the server for; its meaning is the server's.
    static constexpr int VIEW_CONTENT_ID = -1;
    static constexpr int PRACTICE_CONTENT_ID = -1;
    static constexpr int FLAG_CONTENT_ID = 1;
    static constexpr int COVENANT_CONTENT_ID = 2;
    static constexpr int ARENA_CONTENT_ID = 3;
    static constexpr int INVADE_OWN_CONTENT_ID = 4;
    static constexpr int INVADE_ENEMY_CONTENT_ID = 5;
    static constexpr int GATE_OWN_CONTENT_ID = 6;
    static constexpr int GATE_ENEMY_CONTENT_ID = 7;

    /// Whether the server lets a name open the sheet at all (`pvpConstData.userInfoEnable`).
    static bool IsUserInfoEnable();

    /// What a name in a ranking, a record or a list calls: `OnClickUserInfo` on the scene's sheet.
    static void OpenUserInfo(int64_t characterId, int targetServerId, bool isBot);
    /// Opens the sheet on a player; it starts the viewing load and returns at once. The practice fight is
    /// offered for another player of the user's own server.
    void OnClickUserInfo(int64_t characterId, int targetServerId, bool isBot);
    /// The viewing load. `needReportButton` is taken and not used: the sheet offers no report.
    Task<> LoadEnemyDataFromVantel(int64_t characterId, bool needPvpButton, bool needReportButton,
                                   bool isBot);
    /// The other side's load into `EnemyData`; with `isOpen` the sheet is pushed once it has loaded. True
    /// when a snapshot was loaded whole, so that a fight may start on it.
    Task<bool> LoadEnemyDataFromVantel(int64_t characterId, bool isBot, int contentId, bool isOpen);
    /// The own side's load into `UserData`, from the user's save as the server holds it. True as above.
    Task<bool> LoadUserDataFromVantel(int contentId);

    // The launchers of the contents' fights: each waits for the stage to be ready, loads both sides and
    // starts the fight. The OnClick ones, and `StartBattleCovenantofBlood`, are started and not awaited.
    Task<> OnClickArenaChallenge(int64_t characterId, int currencyKey, int count, bool isBot);
    Task<> StartBattleArena(int64_t characterId, int currencyKey, int count);
    Task<> OnClickServerArenaChallenge(int64_t characterId, int battleType, int currencyKey, int count,
                                       bool isBot);
    Task<> StartBattleServerArena(int64_t characterId, int battleType, int currencyKey, int count);
    Task<> OnClickBattleFieldFlagAttack(int region, bool isWorldBattleField);
    Task<> StartBattleBattleFieldFlag(bool isWorldBattleField);
    Task<> StartBattleCovenantofBlood();
    Task<> OnClickDemonTwonInvadeDefenseBattle(std::string invadeUuid);
    Task<> OnClickDemonTwonInvadeAutoDefenseBattle(std::string invadeUuid, int targetCharacterId);
    Task<> StartBattleDemonTwonInvadeDefenseBattle(bool isAutoDefencse);
    Task<> OnClickDemonTownGateBattleAttack(int gateId, bool runOnChange);
    Task<> StartDemonTownGateBattle();

    /// The practice fight against the player on the sheet.
    Task<> OnClickPVP();
    void OnClickReport();
    void OnDetailStatInfoBtnClick();

    int64_t CharacterId() const { return _characterId; }
    const std::vector<InfoData>& Rows() const { return sortedInfoDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void SetUI();
    /// The practice-fight button's handler, which starts `OnClickPVP` and does not wait.
    void StartPracticeFight();
    void RefreshStatUI(bool reset);
    void OnUpdateItem(int index, UICharacterInfoPopupSlot& slot);
    int OnGetItemCount() const;

    Ref<Node> DefaultPage;
    Ref<UICharacterIcon> CharacterIcon;
    std::vector<Ref<UIEquipmentSlot>> EquipmentSlotList;
    Ref<Text> UserNameText;
    Ref<Node> DetailStatInfoBtnObj;
    Ref<UIReuseScrollView> StatListView;
    Ref<Text> PowerValueText;
    Ref<UIButton> _buttonPVP;
    Ref<Text> _textGuildName;
    Ref<UIButton> _buttonReport;

    std::vector<InfoData> sortedInfoDataList;
    int64_t _characterId = 0;
    std::string guildName;
};

}  // namespace ember

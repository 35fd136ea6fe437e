#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/covenant/CovenantRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UICovenantofBloodHelpPopup;
class UIEnemyCharacterInfoPopup;
class UIReuseScrollView;

/// One covenant of the player shown in the detail: portrait, name and stage. The setters chain.
class ViewCovenantofBloodUserDetailSlot : public Component {
public:
    ViewCovenantofBloodUserDetailSlot& SetActive(bool active);
    ViewCovenantofBloodUserDetailSlot& SetIdentity(const std::string& sprite);
    ViewCovenantofBloodUserDetailSlot& SetTextName(const std::string& text);
    ViewCovenantofBloodUserDetailSlot& SetTextStage(const std::string& text);
    ViewCovenantofBloodUserDetailSlot& SetActiveCancel(bool active);
    ViewCovenantofBloodUserDetailSlot& SetOnClickProfile(std::function<void()> action);
    ViewCovenantofBloodUserDetailSlot& SetOnClickCancel(std::function<void()> action);

    void Bind(Bindings& b) override;

private:
    Ref<Image> _imageProfile;
    Ref<Text> _textName;
    Ref<Text> _textStage;
    Ref<Node> _goCancel;
    Ref<Button> _buttonProfile;
    Ref<Button> _buttonCancel;
};

/// One player's covenant: profile, guild, employer and covenants, and the only place a covenant fight
/// starts: a contract from the search, a breaking against the player's own employer, or a help fight
/// answering a call in chat.
class UICovenantofBloodUserDetailPopup : public UIManagedPanel {
public:
    enum BattleType {
        CONTRACT = 0,
        HELP = 1,
        BREAKING = 2
    };

    static constexpr int NONE = -1;

    void Open(int characterId, bool isSearch, int helpCharacterId, int chatType);
    Task<> AsyncOpen(int characterId, bool isSearch, int helpCharacterId, int chatType);
    void RefreshUI();
    int OnGetCovenantItemCount() const;
    void OnUpdateCovenantItem(int index, ViewCovenantofBloodUserDetailSlot& row);

    void OnClickStartBattle();
    void OnClickBreaking();
    void OnClickHelp();
    void OnClickHelpRequest();
    Task<> AsyncStartBattle(int targetCharacterId, int opponentCharacterId, int battleType, int chatType);

    const vantel::ResponseGetCovenant& CovenantData() const { return _covenantData; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// The fights offered, which hang on the user's own employer; the rest is the shown player's detail as
    /// read.
    void Redraw() override { RefreshButtons(); }

private:
    void Init();
    bool IsHelpStillWanted() const;
    /// Whom a contract fight for the shown player fights: its employer, or itself when free.
    const vantel::CovenantUnitDto& ContractOpponent() const;
    /// The server's verdict on a fight against that opponent: a win would not count.
    static void ShowOutOfReach(const vantel::CovenantUnitDto& opponent);
    void RefreshButtons();
    void RefreshProfile();
    void RefreshEmployer();
    void RefreshCovenantList();

    Ref<Text> _textName;
    Ref<Text> _textStage;
    Ref<Text> _textCovenantCount;
    Ref<Text> _textGuildName;
    Ref<Image> _imageUser;
    Ref<Button> _buttonUser;
    Ref<Node> _goEmployerInfo;
    Ref<Image> _imageEmployer;
    Ref<Text> _textEmployerName;
    Ref<Text> _textEmployerStage;
    Ref<Button> _buttonEmployer;
    Ref<Node> _goEmptyText;
    Ref<UIReuseScrollView> _covenantScrollView;
    Ref<Node> _goEmptyGuide;
    Ref<Button> _buttonCovenant;
    Ref<Button> _buttonBreaking;
    Ref<Button> _buttonHelpRequest;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonClose;
    Ref<UICovenantofBloodHelpPopup> _uICovenantofBloodHelpPopup;
    Ref<UIEnemyCharacterInfoPopup> _enemyInfoPopup;

    int _characterId = 0;
    bool _isSearch = false;
    bool _isHelp = false;
    int _helpCharacterId = NONE;
    int _chatType = NONE;
    vantel::ResponseGetCovenant _covenantData;
    int lastCount = -1;
    bool _init = false;
};

}  // namespace ember

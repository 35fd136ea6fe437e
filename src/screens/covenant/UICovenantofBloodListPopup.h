#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "player/rules/rankings/RankingData.h"
#include "sdk/cloud/covenant/CovenantRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIReuseScrollView;
class UITabButton;

/// A player found by the covenant search: portrait, name and stage, the sheet and the covenant detail.
class ViewCovenantofBloodUserSlot : public Component {
public:
    ViewCovenantofBloodUserSlot& SetActive(bool active);
    ViewCovenantofBloodUserSlot& SetTextName(const std::string& text);
    ViewCovenantofBloodUserSlot& SetTextStage(const std::string& text);
    ViewCovenantofBloodUserSlot& SetImageProfile(const std::string& sprite);
    ViewCovenantofBloodUserSlot& SetOnClickProfile(std::function<void()> action);
    ViewCovenantofBloodUserSlot& SetOnClickInfo(std::function<void()> action);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Text> _textStage;
    Ref<Image> ImageProfile;
    Ref<Button> _buttonProfile;
    Ref<Button> _buttonInfo;
};

/// One place of the stage ranking, or the row that loads the next page.
class UIRankingCovenantofBloodRankingSlot : public Component {
public:
    void SetUI(int ranking, const UserRankingData& data);
    void SetUI(std::function<void()> callback, bool needMoreButton);
    void ShowFx();
    void OnClickShowMore();
    UIRankingCovenantofBloodRankingSlot& SetOnClickDetail(std::function<void()> action);
    UIRankingCovenantofBloodRankingSlot& SetOnClickProfile(std::function<void()> action);

    int Ranking = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Node> crownObj;
    Ref<Image> gradeImage;
    Ref<Text> _textRank;
    Ref<Text> _textName;
    Ref<Text> _textStage;
    Ref<Node> rankObj;
    Ref<Node> moreObj;
    Ref<Button> _buttonDetail;
    Ref<Button> _buttonProfile;
    Ref<Image> _imageProfile;
    Ref<Node> revealFx;
    std::function<void()> moreCallback;
};

/// Where a player looks for a covenant: the players the server offers and the hostile ones apart, with a
/// free-only filter and a refresh that waits its turn; and the stage ranking on a second tab.
class UICovenantofBloodListPopup : public UIManagedPanel {
public:
    enum class TabType {
        SEARCH = 0,
        Ranking = 1
    };

    static constexpr int SEARCH_PAGE = 0;
    static constexpr int SEARCH_COUNT = 5;

    void OnTabBtnClick(int index);
    /// False when the server refused the search, which says so and keeps the lists shown.
    Task<bool> AsyncRefreshUI(bool isRefresh);
    void RefreshSearchUI();
    void OnClickRefresh();
    void OnClickUserCheck();
    Task<> CheckRanking();
    Task<> LoadMore();
    int OnGetRankingItemCount() const;
    void OnUpdateItem(int index, UIRankingCovenantofBloodRankingSlot& row);
    int OnGetEtcItemCount() const;
    int OnGetEnemyItemCount() const;
    void OnUpdateEtcItem(int index, ViewCovenantofBloodUserSlot& row);
    void OnUpdateEnemyItem(int index, ViewCovenantofBloodUserSlot& row);

    TabType CurTab() const { return curTabType; }
    bool IsFreeCovenant() const { return _isFreeCovenant; }
    const std::vector<vantel::CovenantUnitDto>& Profiles() const { return _profiles; }
    const std::vector<vantel::CovenantUnitDto>& HostileProfiles() const { return _hostileProfiles; }
    const std::vector<UserRankingData>& RankingList() const { return sortedDataList; }
    bool NeedMoreButton() const { return needMoreButton; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();
    void ShowSearchPage();
    /// The search of an opening: refused, the popup closes as if never opened.
    Task<> AsyncOpenSearch();
    /// The refresh's search: refused, it costs no wait.
    Task<> AsyncRefresh(int64_t previousRefreshTicks);
    void ShowRanking();
    void SetUpList(UIReuseScrollView& list, int count, int& lastCount, bool isEnemy);
    static void FillUserRow(const vantel::CovenantUnitDto& profile, ViewCovenantofBloodUserSlot& row);
    Routine CountdownRoutine();
    Routine ShowRoutine();

    std::vector<Ref<UITabButton>> _TabBtnList;
    Ref<Node> _goSearchWrap;
    Ref<UIReuseScrollView> _etcReuseScrollView;
    Ref<UIReuseScrollView> _enemyReuseScrollView;
    Ref<Node> _goEtcEmptyGuide;
    Ref<Node> _goEnemyEmptyGuide;
    Ref<Button> _buttonRefresh;
    Ref<Node> _goRefreshBlock;
    Ref<Text> _textRefreshRemainTime;
    Ref<Button> _buttonUserCheck;
    Ref<Node> _goCheck;
    Ref<Node> _goRankingWrap;
    Ref<UIReuseScrollView> RakingListView;
    Ref<Node> EmptyText;
    Ref<Button> _buttonClose;

    TabType curTabType = TabType::SEARCH;
    std::vector<vantel::CovenantUnitDto> _profiles;
    std::vector<vantel::CovenantUnitDto> _hostileProfiles;
    bool _isFreeCovenant = false;
    int64_t _refreshTimeTicks = 0;
    int lastEtcCount = -1;
    int lastEnemyCount = -1;
    std::vector<UserRankingData> sortedDataList;
    bool needMoreButton = true;
    bool isClickReload = false;
    bool _init = false;
    RoutineSlot countdownRoutine;
    RoutineSlot showRoutine;
};

}  // namespace ember

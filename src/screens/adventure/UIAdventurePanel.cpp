/*
 * Shows the themes of one tab and one difficulty as buttons on a world, and turns taps into
 * popups, notices or a stage start. The theme table is sorted once, at creation, into lists under
 * a key made of tab and difficulty. From then on the current tab, difficulty and page decide what
 * is drawn. A change of tab or difficulty is written to the preferences first, then the map is
 * redrawn, and the red dots come last. Opening the panel runs the same path with the remembered
 * choices.
 */
#include "screens/adventure/UIAdventurePanel.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/flow/StageSelection.h"
#include "core/log/DebugWrapper.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/stages/AdventureAccess.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/UIChallengeBossInfoPopup.h"
#include "screens/adventure/UIDefaultStageSelectPopup.h"
#include "screens/adventure/UIDragonDungeonPopup.h"
#include "screens/adventure/UINewAdeventurePanelWorld.h"
#include "screens/adventure/UIThemeBossConfirmPopup.h"
#include "screens/dungeons/DungeonScreens.h"
#include "screens/passes/UISeasonPassMoveIcon.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/LevelMissionType.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using enum ThemeContentsType;
using Tab = AdventurePanelTabType;

constexpr TextId UNKNOWN_TAB_TEXT{8157};
constexpr TextId SIEGE_CLEARED_TEXT{9425};
constexpr TextId ORDEAL_FLOOR_TEXT{9618};
constexpr TextId THEME_LOCKED_TEXT{9979};

constexpr int FIRST_DIFFICULTY = 1;
constexpr int LAST_DIFFICULTY = 9;
// Stands in when the last adventure stage or its theme is not in the tables.
// GetTargetDifficultyByPage still clamps it to the page, so it gives 3 on page 0 and 10 on page 1.
constexpr int MISSING_THEME_DIFFICULTY = 3;

struct TabTexts {
    TextId name;
    TextId desc;
};

// Indexed by the number of the tab, so the rows must keep the order of AdventurePanelTabType.
// DrawMap checks the size before reading.
constexpr TabTexts TAB_TEXTS[] = {
    {TextId{11049}, TextId{10638}},
    {TextId{11050}, TextId{9777}},
    {TextId{11051}, TextId{10413}},
    {TextId{11052}, TextId{10658}},
};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const std::vector<const StageInfoData*>* StagesOf(int64_t themeId) {
    return TableManager::CachedStageInfoTable().GetValue(themeId);
}

// Null when the stored stage id has no row or the row's theme has none. Both callers have a path
// for that.
const ThemeInfoData* LastAdventureTheme() {
    const StageInfoData* stage =
        TableManager::StageInfoTable().TryGetValue(User().Stages().GetLastAdventureStageId());
    return stage ? TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId) : nullptr;
}

/// The tab that the player left the map on, or the adventure tab; a stored number out of the tabs' range is
/// taken as none.
Tab StoredTab() {
    if (!SecuredPrefs::HasKey(UIAdventurePanel::TAB_PREF_KEY)) {
        return Tab::ADVENTURE;
    }
    const int stored = SecuredPrefs::GetInt(UIAdventurePanel::TAB_PREF_KEY);
    // The test relies on ADVENTURE being the lowest tab number and CHALLENGE the highest. A tab
    // added after CHALLENGE needs this bound moved, and the one in OnTabBtnClick too.
    const bool isTab =
        stored >= static_cast<int>(Tab::ADVENTURE) && stored <= static_cast<int>(Tab::CHALLENGE);
    return isTab ? static_cast<Tab>(stored) : Tab::ADVENTURE;
}

/// The difficulties, map keys and themes that a red dot marks.
struct ReddotSets {
    // Holds difficulties of the current tab alone, because the difficulty buttons show one tab at
    // a time. The keys and themes below are gathered for all tabs.
    OrderedSet<int> difficulties;
    OrderedSet<int> keys;
    OrderedSet<int64_t> themes;

    // A siege of difficulty 3 found while the adventure tab is open adds key 103 and its theme id,
    // but no difficulty: the siege tab gets its dot and the difficulty button 3 does not. Repeated
    // entries do no harm, since the sets are only asked whether they contain a value.
    void Add(Tab tab, const ThemeInfoData& theme, Tab curTab) {
        if (tab == curTab) {
            difficulties.Add(theme.Difficulty);
        }
        keys.Add(UIAdventurePanel::GetThemeMapKey(tab, theme.Difficulty));
        themes.Add(theme.Id);
    }
};

}  // namespace

REGISTER_COMPONENT(UIAdventurePanel);

// The quoted names are separate from the C++ identifiers, so renaming a member does not rename its
// binding.
void UIAdventurePanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textMapName", _textMapName);
    b("_seasonPassIcon", _seasonPassIcon);
    b("DescText", DescText);
    b("_textDifficulty", _textDifficulty);
    b("_buttonLeft", _buttonLeft);
    b("_buttonRight", _buttonRight);
    b("_viewPage", _viewPage);
    b("_viewPageLeft", _viewPageLeft);
    b("_viewPageRight", _viewPageRight);
    b("_viewPageLabel", _viewPageLabel);
    b("TabBtnList", TabBtnList);
    b("DifficultyList", DifficultyList);
    b("WorldList", WorldList);
    b("TabBtnReddotList", TabBtnReddotList);
    b("DifficultyReddotList", DifficultyReddotList);
    b("OrdealDungeonFloorText", OrdealDungeonFloorText);
    b.Handler("OnTabBtnClick", &UIAdventurePanel::OnTabBtnClick);
    b.Handler("OnDifficultyBtnClick", &UIAdventurePanel::OnDifficultyBtnClick);
    b.Handler("ChangeDifficulty", &UIAdventurePanel::ChangeDifficulty);
    b.Handler("MovePage", &UIAdventurePanel::MovePage);
    b.Handler("OnBossRaidBtnClick", &UIAdventurePanel::OnBossRaidBtnClick);
    b.Handler("OnOrdealDungeonBtnClick", &UIAdventurePanel::OnOrdealDungeonBtnClick);
    b.Handler("OnOldDungeonBtnClick", &UIAdventurePanel::OnOldDungeonBtnClick);
    b.Handler("OnSoulTowerDungeonBtnClick", &UIAdventurePanel::OnSoulTowerDungeonBtnClick);
}

void UIAdventurePanel::OnCreate() {
    UIManagedPanel::OnCreate();
    // Fills themeIdMap for the life of the panel; DrawMap only looks lists up in it. Old dungeons
    // are left out, as are themes whose content has no tab, and the ids in each list follow the
    // order of the table.
    for (const auto& [id, theme] : TableManager::ThemeInfoTable()) {
        Tab tab{};
        if (!AdventureAccess::IsOldDungeon(id) &&
            GetTabTypeByThemeContentsType(theme.ThemeContentsType, tab)) {
            themeIdMap[GetThemeMapKey(tab, theme.Difficulty)].push_back(id);
        }
    }
    curTabType = StoredTab();
    // Without a stored difficulty the first one is used and written at once, so the key exists
    // from then on.
    if (SecuredPrefs::HasKey(DIFFICULTY_PREF_KEY)) {
        curDifficulty = SecuredPrefs::GetInt(DIFFICULTY_PREF_KEY);
    } else {
        curDifficulty = FIRST_DIFFICULTY;
        SecuredPrefs::SetInt(DIFFICULTY_PREF_KEY, FIRST_DIFFICULTY);
    }
    if (const ThemeInfoData* theme = LastAdventureTheme()) {
        // Difficulties count from 1 and pages from 0, hence the subtraction: difficulty 9 gives 8
        // / 9 = page 0, and difficulty 10 gives 9 / 9 = page 1.
        curDifficultyPageIndex = (theme->Difficulty - 1) / DIFFICULTIES_PER_PAGE;
        SetViewPage();
    }
}

void UIAdventurePanel::OnOpen() {
    SetUI();
}

// Writes tabType only when it returns true; on false the caller's value stays as it was.
bool UIAdventurePanel::GetTabTypeByThemeContentsType(ThemeContentsType contentsType, Tab& tabType) {
    switch (contentsType) {
        case ADVENTURE:
            tabType = Tab::ADVENTURE;
            return true;
        case SIEGE:
            tabType = Tab::SIEGE;
            return true;
        case THEME_BOSS:
            tabType = Tab::BOSS;
            return true;
        // Eight contents share the challenge tab, so their themes of one difficulty land in one
        // list.
        case GOLD_DUNGEON:
        case MATERIAL_DUNGEON:
        case DARK_TOWER:
        case DRAGON_DUNGEON:
        case MIDDLE_BOSS:
        case RUNE_DUNGEON:
        case EXP_DUNGEON:
        case WORLD_BOSS:
            tabType = Tab::CHALLENGE;
            return true;
        default:
            break;
    }
    const int value = static_cast<int>(contentsType);
    // Contents that are known but have no tab return false quietly. Any other value is logged, so
    // that a new content is noticed. The range test depends on the enumerators from PVP to
    // FINAL_TOWER staying together.
    const bool isKnown = contentsType == BOSS_RAID || contentsType == ORDEAL_DUNGEON ||
                         contentsType == GUILDBOSS_RAID || contentsType == PROMOTION ||
                         (value >= static_cast<int>(PVP) && value <= static_cast<int>(FINAL_TOWER));
    if (!isKnown) {
        DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 콘텐츠", value);
    }
    return false;
}

void UIAdventurePanel::SetUI() {
    // The tab is set without a redraw because SetDifficulty ends in RefreshMap. Passing true here
    // would draw the map twice, the first time before the difficulty has been checked.
    SetTabType(curTabType, false);
    SetDifficulty(curDifficulty);
    SetViewPage();
    SetViewDifficulty();
}

void UIAdventurePanel::SetViewDifficulty() {
    _textDifficulty->SetText(CommonUI::GetDifficultyName(curDifficulty));
    // The left button gets false at difficulty 1 and the right one at 9, the two ends between
    // which ChangeDifficulty clamps.
    _buttonLeft->DoClick(curDifficulty > FIRST_DIFFICULTY);
    _buttonRight->DoClick(curDifficulty < LAST_DIFFICULTY);
}

void UIAdventurePanel::SetTabType(Tab tabType, bool refreshMap) {
    // Pages after the first have the adventure tab alone. A siege tab asked for on page 1 becomes
    // ADVENTURE, and that is also what gets stored.
    curTabType = curDifficultyPageIndex == 0 ? tabType : Tab::ADVENTURE;
    SecuredPrefs::SetInt(TAB_PREF_KEY, static_cast<int>(curTabType));
    for (size_t i = 0; i < TabBtnList.size(); ++i) {
        const bool isChosen = static_cast<int>(i) == static_cast<int>(curTabType);
        TabBtnList[i]->DoClick(isChosen);
        // On page 0 each tab button is shown; on a later page just the chosen one remains.
        TabBtnList[i]->GetNode().SetActive(curDifficultyPageIndex == 0 || isChosen);
    }
    if (refreshMap) {
        RefreshMap();
    }
}

// Asks for the notice along with the answer, so callers simply stop on false and show nothing of
// their own.
bool UIAdventurePanel::CheckDifficulty(int difficulty) {
    return AdventureAccess(User()).IsDifficultyOpen(difficulty, /*showNotice=*/true);
}

void UIAdventurePanel::SetDifficulty(int difficulty) {
    // A refusal comes before any change: the field, the preference, the buttons and the map all
    // keep the previous difficulty.
    if (!CheckDifficulty(difficulty)) {
        return;
    }
    curDifficulty = difficulty;
    SecuredPrefs::SetInt(DIFFICULTY_PREF_KEY, curDifficulty);
    for (size_t i = 0; i < DifficultyList.size(); ++i) {
        const int index = static_cast<int>(i);
        // Button i stands for difficulty i + 1, while its page comes from i itself. Buttons 0 to 8
        // are active on page 0 and 9 to 17 on page 1, so curDifficultyPageIndex must be set before
        // this loop runs.
        DifficultyList[i]->DoClick(difficulty == index + 1);
        DifficultyList[i]->GetNode().SetActive(index / DIFFICULTIES_PER_PAGE == curDifficultyPageIndex);
    }
    RefreshMap();
}

void UIAdventurePanel::OnDifficultyBtnClick(int difficulty) {
    SetDifficulty(difficulty);
    // Reads curDifficulty instead of the tapped number, so after a refusal the label goes on
    // naming the difficulty in force.
    SetViewDifficulty();
}

void UIAdventurePanel::ChangeDifficulty(int changeValue) {
    const int next = curDifficulty + changeValue;
    // The raw sum is checked before it is clamped. A step of 1 from difficulty 9 asks about 10,
    // and if that is open the clamp still leaves 9. The field is assigned before SetUI, which
    // takes its difficulty from there.
    if (CheckDifficulty(next)) {
        curDifficulty = std::clamp(next, FIRST_DIFFICULTY, LAST_DIFFICULTY);
        SetUI();
    }
}

void UIAdventurePanel::SetDifficultyPageIndex(int index) {
    // Pages run from 0 to LAST_PAGE. The arrows below test the unclamped index, which gives the
    // same answer: 4 is stored as 3, and the right arrow is off for either.
    curDifficultyPageIndex = std::clamp(index, 0, LAST_PAGE);
    _viewPageLeft->SetActive(index > 0);
    _viewPageRight->SetActive(index < LAST_PAGE);
    _viewPageLabel->SetText(CommonUI::GetRomeNumber(curDifficultyPageIndex + 1));
}

void UIAdventurePanel::SetViewPage() {
    // Applies the index already held, so that the arrows and the label agree with it even when no
    // one has moved a page.
    SetDifficultyPageIndex(curDifficultyPageIndex);
    // The pages open only with the stage that `OpenAdventurePageStageId` names, which no table reaches yet.
    _viewPage->SetActive(false);
}

void UIAdventurePanel::MovePage(int step) {
    // The page has to change first: SetDifficulty shows the buttons of curDifficultyPageIndex. The
    // next line reads the field, not the sum, because the field has been clamped. SetUI then
    // brings the tabs in line with the new page.
    SetDifficultyPageIndex(curDifficultyPageIndex + step);
    SetDifficulty(GetTargetDifficultyByPage(curDifficultyPageIndex));
    SetUI();
}

int UIAdventurePanel::GetTargetDifficultyByPage(int page) const {
    const ThemeInfoData* theme = LastAdventureTheme();
    const int difficulty = theme ? theme->Difficulty : MISSING_THEME_DIFFICULTY;
    // Keeps the difficulty of the last adventure stage if the page contains it, else takes the
    // nearest end of the page. With difficulty 12, page 0 (1 to 9) gives 9 and page 1 (10 to 18)
    // gives 12; with difficulty 5, page 1 gives 10.
    return std::clamp(difficulty, page * DIFFICULTIES_PER_PAGE + 1,
                      page * DIFFICULTIES_PER_PAGE + LAST_DIFFICULTY);
}

// One world serves all difficulties, so WorldList needs at least one entry: front() on an empty
// vector is undefined.
UINewAdeventurePanelWorld& UIAdventurePanel::GetWorldByDifficulty(int /*difficulty*/) const {
    return *WorldList.front();
}

UINewAdeventurePanelWorld& UIAdventurePanel::World() const {
    return GetWorldByDifficulty(curDifficulty);
}

void UIAdventurePanel::RefreshMap() {
    DrawMap();
    // The icon is switched off on each refresh and comes back on the boss tab alone. It receives
    // this same method as its callback. Redraw calls DrawMap directly and so leaves the icon
    // untouched.
    _seasonPassIcon->SetActive(false);
    if (curTabType == Tab::BOSS) {
        _seasonPassIcon->SetActiveIcon(Callback(this, &UIAdventurePanel::RefreshMap));
    }
}

void UIAdventurePanel::DrawMap() {
    UINewAdeventurePanelWorld& world = GetWorldByDifficulty(curDifficulty);
    // Compares addresses, so exactly the world that is about to be filled stays active.
    for (const Ref<UINewAdeventurePanelWorld>& other : WorldList) {
        other->GetNode().SetActive(other.Get() == &world);
    }
    const std::vector<int64_t> none;
    // The key is the difficulty plus 100 for each tab number: the siege tab at difficulty 4 looks
    // up 104. OnCreate builds its keys with the same function, and the two must stay in step.
    const std::vector<int64_t>* themes = themeIdMap.Find(GetThemeMapKey(curTabType, curDifficulty));
    // A pair without themes leaves no button of the last pair behind.
    world.SetUI(curDifficulty, themes ? *themes : none,
                [this](int64_t themeId) { OnThemeIsSelected(themeId); });
    const auto tab = static_cast<size_t>(curTabType);
    if (tab < std::size(TAB_TEXTS)) {
        _textMapName->SetText(Localization::Dev(TAB_TEXTS[tab].name));
        DescText->SetText(Localization::Dev(TAB_TEXTS[tab].desc));
    } else {
        DebugWrapper::LogErrorFormat("{0} 은 알 수없는 탭 타입 이기 때문에 모험창 설명을 설정할 수 없음",
                                     static_cast<int>(curTabType));
    }

    const int64_t next = User().OrdealDungeon().GetNextOrdealStageId(curDifficulty);
    // An id of 0 means there is no next ordeal stage for this difficulty, and the text is emptied.
    // An id without a table row leaves the text unchanged.
    if (next == 0) {
        OrdealDungeonFloorText->SetText("");
    } else if (const StageInfoData* floor = TableManager::StageInfoTable().TryGetValue(next)) {
        OrdealDungeonFloorText->SetText(Localization::Dev(ORDEAL_FLOOR_TEXT, floor->StageNo));
    }
    // Comes after the world has received its themes, because the dots are set on the buttons of
    // that world.
    UpdateReddot();
}

// Collects marks from two sources, level missions and fightable sieges or theme bosses, and only
// then sets the dots. Each Show call gets true or false from the finished sets, so dots that no
// longer apply are cleared in the same pass.
void UIAdventurePanel::UpdateReddot() {
    ReddotSets sets;
    const AdventureAccess access(User());
    for (const UserLevelMissionInfo* mission :
         User().LevelMissions().GetUserLevelMissionDataListWithSorting()) {
        // A mission in a land still locked leads nowhere yet: the dot comes once the player can go there.
        const ThemeInfoData* land = access.OpenMissionLand(*mission);
        if (!land) {
            continue;
        }
        // Missions to arrive at a stage mark the adventure tab; each other mission type with an
        // open land marks the challenge tab.
        const Tab tab =
            mission->MissionType == LevelMissionType::ARRIVE_STAGE ? Tab::ADVENTURE : Tab::CHALLENGE;
        sets.Add(tab, *land, curTabType);
    }

    for (const auto& [id, theme] : TableManager::ThemeInfoTable()) {
        Tab tab{};
        if (theme.ThemeContentsType != SIEGE && theme.ThemeContentsType != THEME_BOSS) {
            continue;
        }
        // The result can be ignored: the filter above lets through only SIEGE and THEME_BOSS, and
        // both have a tab.
        GetTabTypeByThemeContentsType(theme.ThemeContentsType, tab);
        const auto* stages = StagesOf(id);
        if (!User().Stages().IsThemeActivate(id) || !stages) {
            continue;
        }
        // One stage that can be started is enough to mark the theme. An empty list gives false and
        // so no dot.
        const bool canFight = std::ranges::any_of(*stages, [](const StageInfoData* stage) {
            return User().StageStarts().CanStartStage(stage->Id);
        });
        if (canFight) {
            sets.Add(tab, theme, curTabType);
        }
    }

    for (size_t i = 0; i < TabBtnReddotList.size(); ++i) {
        // Rebuilds the key of GetThemeMapKey for tab i at the current difficulty: at difficulty 2
        // the challenge tab, i = 3, asks for 302. Tab dots therefore follow the difficulty, while
        // the difficulty dots below follow the tab.
        TabBtnReddotList[i]->Show(sets.keys.Contains(curDifficulty + static_cast<int>(i) * TAB_KEY_STEP));
    }
    for (size_t i = 0; i < DifficultyReddotList.size(); ++i) {
        DifficultyReddotList[i]->Show(sets.difficulties.Contains(static_cast<int>(i) + 1));
    }
    World().ShowStageBtnReddot(sets.themes);
}

void UIAdventurePanel::OnTabBtnClick(int index) {
    // Checked before the cast, so that SetTabType and the preference never receive a number
    // outside the enum from a button.
    if (index < 0 || index > static_cast<int>(Tab::CHALLENGE)) {
        UINoticeManager::ShowDefaultNotice(UNKNOWN_TAB_TEXT);
        return;
    }
    SetTabType(static_cast<Tab>(index), true);
}

// Goes from the general refusals to the particular content: missing row, locked theme, no stages,
// locked first stage. Only after these does the content type choose what opens.
void UIAdventurePanel::OnThemeIsSelected(int64_t themeId) {
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().TryGetValue(themeId);
    if (!theme) {
        return;
    }
    if (theme->IsLock) {
        UINoticeManager::ShowDefaultNotice(THEME_LOCKED_TEXT);
        return;
    }
    const auto* stages = StagesOf(themeId);
    // The code below calls front() on this list twice, so an empty one must stop here as well as a
    // missing one.
    if (!stages || stages->empty()) {
        DebugWrapper::LogErrorFormat("{0}는 스테이지 데이터가 초기화되지 않았습니다", themeId);
        return;
    }
    // A padlocked land, dungeon or siege opens nothing: the lock says why, as the fight would.
    if (StageSelection::RefuseLockedStage(*stages->front())) {
        return;
    }
    switch (theme->ThemeContentsType) {
        case ADVENTURE:
        case GOLD_DUNGEON:
        case MATERIAL_DUNGEON:
        case DARK_TOWER:
        case EXP_DUNGEON:
            PushPanel<UIDefaultStageSelectPopup>()->SetUI(themeId);
            break;
        case SIEGE:
            // A cleared siege ends in a notice and is not started again from here.
            if (User().Sieges().IsClearSiege(themeId)) {
                UINoticeManager::ShowDefaultNotice(SIEGE_CLEARED_TEXT);
                break;
            }
            // Boss mode is set before the event, so it is already on when the stage selection is
            // handled. Without a game manager the event is still sent.
            if (GameManager* game = GameManager::Find()) {
                game->SetAutoStageBossMode(true);
            }
            UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT,
                                 StageSelectEventData{.StageId = stages->front()->Id, .IsRetry = false});
            break;
        case THEME_BOSS:
            // Takes the stage rows instead of the theme id. When it closes the map is refreshed,
            // so the red dots and the pass icon follow what happened in it.
            PushPanel<UIThemeBossConfirmPopup>({}, {.onClose = Callback(this, &UIAdventurePanel::RefreshMap)})
                ->SetUI(*stages);
            break;
        case DRAGON_DUNGEON:
            PushPanel<UIDragonDungeonPopup>()->SetUI(themeId);
            break;
        case MIDDLE_BOSS:
        case RUNE_DUNGEON:
        case WORLD_BOSS:
            PushPanel<UIChallengeBossInfoPopup>()->SetUI(themeId);
            break;
        // Each content type that GetTabTypeByThemeContentsType gives a tab has a case above. A
        // type newly given a tab needs one here too, or its button only writes this log line.
        default:
            DebugWrapper::LogErrorFormat("{0} 는 알 수 없는 스테이지 타입",
                                         static_cast<int>(theme->ThemeContentsType));
            break;
    }
}

void UIAdventurePanel::OnBossRaidBtnClick() {
    if (User().Contents().CheckContentsActivate(ContentsLockType::RAID_BTN, /*showNotice=*/true)) {
        DungeonScreens::OpenBossRaidPanel();
    }
}

void UIAdventurePanel::OnOrdealDungeonBtnClick() {
    ContentRules& contents = User().Contents();
    // The lock is asked about only after the activation check passes, so a tap refused by the
    // first check does not bring the second one's notice as well.
    if (contents.CheckContentsActivate(ContentsLockType::ORDEAL_DUNGEON_BTN, true) &&
        !contents.IsLockedContents(ContentsLockType::ORDEAL_DUNGEON_BTN, true)) {
        // The map is refreshed when the ordeal panel closes, which brings the floor text up to
        // date with the next ordeal stage.
        DungeonScreens::OpenOrdealDungeonPanel(Callback(this, &UIAdventurePanel::RefreshMap));
    }
}

void UIAdventurePanel::OnOldDungeonBtnClick() {
    ContentRules& contents = User().Contents();
    // Same pair of checks as for the ordeal dungeon, but with no refresh on closing: old dungeons
    // are not in themeIdMap.
    if (contents.CheckContentsActivate(ContentsLockType::OLD_DUNGEON, true) &&
        !contents.IsLockedContents(ContentsLockType::OLD_DUNGEON, true)) {
        DungeonScreens::OpenOldDungeonPanel();
    }
}

void UIAdventurePanel::OnSoulTowerDungeonBtnClick() {
    // The final tower lives in the same window, so either lock lets the player in.
    if (DungeonScreens::CanOpenSoulTowerDungeonPanel()) {
        DungeonScreens::OpenSoulTowerDungeonPanel();
        return;
    }
    // Called for its notice alone; the result is dropped because the panel has already been
    // refused.
    User().Contents().CheckContentsActivate(ContentsLockType::SOUL, true);
}

}  // namespace ember

/*
 * Holds what the stage popups share: the auto-battle check box, the scroll to the last startable
 * stage, the boss display and the ways into the status bar, drop list and item details. The check
 * box combines the player's saved choice with whether a further stage remains, and works that out
 * again at each Redraw. The boss functions all go through FindModeling, which remembers the
 * scene's model stage between calls.
 */
#include "screens/adventure/StageEntry.h"

#include "core/resources/ResourceManager.h"
#include "engine/base/Resettable.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/UIDropInfoPopup.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/rows/StageRows.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::ChallengeKeyItemId,
                                            GameVariables::AutoClearTickerId};

constexpr TextId NO_NEXT_STAGE_TEXT{22066};
const Vector3 BACKGROUND_OFFSET{0, -0.3f, 0};
const Color TICK_ON{1, 1, 1, 1};
// Fully transparent: the mark is hidden by its colour, and its node stays active.
const Color TICK_OFF{0, 0, 0, 0};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

/// The scene's model stage, looked for once: the search walks the whole scene.
Resettable<Ref<UIModeling>> modelingStage;

}  // namespace

UIModeling* StageEntry::FindModeling() {
    Ref<UIModeling>& stage = *modelingStage;
    // Only an empty reference starts a search. A scene without a model stage therefore gets walked
    // again at each call, and the first one found wins where there are several.
    if (!stage) {
        const std::vector<UIModeling*> found = Node::FindComponents<UIModeling>(Inactive::INCLUDE);
        stage = found.empty() ? nullptr : found.front();
    }
    return stage.Get();
}

REGISTER_COMPONENT(AutoBattleCheckBox);

void AutoBattleCheckBox::Bind(Bindings& b) {
    b("checkBoxRect", checkBoxRect);
    b("checkMark", checkMark);
    b("checkBox", checkBox);
}

// A missing theme counts as no dungeon and hides the box. The stages are stored and the state
// worked out even then, so IsAutoBattle and HasNextStage answer for hidden boxes too.
void AutoBattleCheckBox::SetUp(const ThemeInfoData* theme, const std::vector<const StageInfoData*>& stages) {
    const bool isDungeon = theme && CommonGame::IsChallengeDungeon(theme->ThemeContentsType);
    checkBoxRect->SetActive(isDungeon);
    if (isDungeon) {
        checkBox->SetOnClick(this, &AutoBattleCheckBox::OnClickAutoBattleCheckBox);
    }
    themeStages = stages;
    Redraw();
}

void AutoBattleCheckBox::Redraw() {
    if (!themeStages.empty()) {
        StageStartRules& starts = User().StageStarts();
        std::vector<const StageInfoData*> startable;
        for (const StageInfoData* stage : themeStages) {
            if (starts.CanStartStage(stage->Id)) {
                startable.push_back(stage);
            }
        }
        const int64_t first = themeStages.front()->Id;
        // A further stage remains in two cases: the first stage is the only one that may start, or
        // the rules find a next one from it. With stages 11, 12 and 13, if only 11 may start the
        // answer is yes at once; if 11 and 12 may, the search from 11 decides. With an empty list
        // the last answer stands.
        hasNextStage = (startable.size() == 1 && startable.front()->Id == first) ||
                       starts.FindNextChellengeWithStageNo(first) != 0;
    }
    UpdateAutoBattleCheckBox(User().Flags().GetChallengeAutoBattleState());
}

// Paints the choice but doesn't save it. A Redraw that finds no further stage clears the tick and
// leaves the player's saved choice as it was, so the tick can return later.
void AutoBattleCheckBox::UpdateAutoBattleCheckBox(bool state) {
    isAutoBattle = state && hasNextStage;
    checkMark->SetColor(isAutoBattle ? TICK_ON : TICK_OFF);
}

void AutoBattleCheckBox::OnClickAutoBattleCheckBox() {
    // Refuses only switching on. What is saved afterwards is the painted state, so the save must
    // follow the update.
    if (!isAutoBattle && !hasNextStage) {
        UINoticeManager::ShowDefaultNotice(NO_NEXT_STAGE_TEXT);
        return;
    }
    UpdateAutoBattleCheckBox(!isAutoBattle);
    User().Flags().SetChallengeAutoBattleState(isAutoBattle);
}

int StageEntry::LastStartableIndex(const std::vector<const StageInfoData*>& stages) {
    StageStartRules& starts = User().StageStarts();
    // Walks from the end, so gaps don't matter: if stages 0, 1 and 3 of five may start, the result
    // is 3. A result of 0 can also mean that none may start or that the list is empty.
    for (int i = static_cast<int>(stages.size()) - 1; i >= 0; --i) {
        if (starts.CanStartStage(stages[static_cast<size_t>(i)]->Id)) {
            return i;
        }
    }
    return 0;
}

void StageEntry::ScrollToLastStartable(UIReuseScrollView& view,
                                       const std::vector<const StageInfoData*>& stages) {
    // Guards the division below, as LastStartableIndex gives 0 for an empty list as well.
    if (stages.empty()) {
        return;
    }
    const int last = LastStartableIndex(stages);
    // The position is a share of the list's length: index 4 of 10 stages gives 0.4, and the last
    // one 0.9.
    view.MoveTo(static_cast<float>(last) / static_cast<float>(stages.size()));
}

void StageEntry::ShowStatusBar(const Component& owner) {
    PopupStatusBar::Show(owner, STATUS_BAR_ITEMS);
}

std::string StageEntry::BossPortrait(const MonsterInfoData& boss) {
    return "ui_icon_" + boss.ResName + "_extended";
}

void StageEntry::ShowBoss(Image& target, const MonsterInfoData& boss, const ThemeInfoData& theme,
                          Vector3 bossOffset, bool correctionPos) {
    // On the model stage the boss is drawn into the target image with the theme's background
    // behind it. The offset and correctionPos matter only there; the portrait is a plain sprite.
    if (UIModeling* modeling = FindModeling()) {
        modeling->Show(&target, ResourceType::PREFAB_CHARACTER, boss.ResName, bossOffset, correctionPos, true)
            .AddBackground(theme.BackgroundResName, BACKGROUND_OFFSET);
        return;
    }
    ResourceManager::SetSprite(&target, ResourceType::ATLAS_PUBLIC, BossPortrait(boss));
}

// Clears the model stage only. A portrait set in its place stays on its image.
void StageEntry::HideBoss() {
    if (UIModeling* modeling = FindModeling()) {
        modeling->Hide();
    }
}

void StageEntry::OpenDropInfo(int64_t stageId) {
    if (Ref<UIDropInfoPopup> popup = PushPanel<UIDropInfoPopup>()) {
        popup->SetUI(stageId);
    }
}

void StageEntry::OpenItemInfo(int64_t itemId) {
    RewardScreens::OpenItemInfo(itemId, 0);
}

}  // namespace ember

// The pages of the siege and theme boss missions: the adventure map's tab and first stage, the popups that
// the stage opens, and the start of the fight, which waits until a stage may start.

#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/UIAdventurePanel.h"
#include "screens/adventure/UINewAdeventurePanelWorld.h"
#include "screens/adventure/UIThemeBossConfirmPopup.h"
#include "screens/adventure/UITotalThemeBossPopup.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/tutorial/GuideControls.h"
#include "screens/tutorial/TutorialControls.h"
#include "screens/tutorial/UITutorialPanel.h"
#include "sdk/ui/VantelButton.h"
#include "tables/rows/MissionRows.h"
#include "ui/controls/UIButton.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {

namespace {

using enum TrainingMissionType;

/// The contents names that the stage-ready notice shows, by localisation id.
constexpr TextId SIEGE_CONTENTS_NAME{7707};
constexpr TextId THEME_BOSS_CONTENTS_NAME{7708};

using namespace TutorialControls;

UIAdventurePanel* ShownAdventure() {
    return Node::FindComponent<UIAdventurePanel>();
}

/// The first stage button of the world of the current difficulty.
UINewAdventureStageBtn* FirstStage() {
    const UIAdventurePanel* panel = ShownAdventure();
    return panel ? GuideControls::StageButton(*panel, 0) : nullptr;
}

/// The stage's picture takes the press, and the highlight with it: its press is given in code, which a copy
/// lacks, so the next page presses the stage itself.
Node* StagePress(UINewAdventureStageBtn* stage) {
    return stage && stage->ButtonStage() ? &stage->ButtonStage()->GetNode() : nullptr;
}

/// The first shown button of the confirm popup on top, or null.
UIButton* FirstConfirmButton() {
    UIConfirmPopup* popup = Node::FindComponent<UIConfirmPopup>();
    if (!popup) {
        return nullptr;
    }
    for (const Ref<UIButton>& button : popup->BtnList) {
        if (button && button->ActiveInHierarchy()) {
            return button.Get();
        }
    }
    return nullptr;
}

void PressFirstConfirmButton() {
    if (UIButton* button = FirstConfirmButton()) {
        button->GetNode().GetComponent<Button>()->clicked.Emit();
    }
}

std::string ContentsName(TextId name) {
    return Localization::Dev(name);
}

}  // namespace

void UITutorialPanel::RunAdventurePage(const TrainingMissionInfoData& row, int page) {
    const bool isSiege = row.MissionType == CLEAR_SIEGE;
    const TextId contentsName = isSiege ? SIEGE_CONTENTS_NAME : THEME_BOSS_CONTENTS_NAME;
    switch (page) {
        case 2:
            HighlightOrHide(GuideControls::Within(UIGamePanel::Find(), ADVENTURE_MAP_BTN.path));
            return;
        case 3:
            if (UIAdventurePanel* panel = ShownAdventure()) {
                panel->SetDifficultyPageIndex(0);
                panel->SetDifficulty(panel->GetTargetDifficultyByPage(0));
                panel->RefreshMap();
                HighlightOrHide(GuideControls::Within(panel, isSiege ? SIEGE_TAB.path : BOSS_TAB.path));
            } else {
                Hide();
            }
            return;
        case 4: {
            UINewAdventureStageBtn* stage = FirstStage();
            if (stage) {
                if (ScrollView* map = stage->GetNode().GetComponentInParent<ScrollView>()) {
                    ScrollToCenter(*map, RectTransform::Of(stage->GetNode()));
                }
            }
            HighlightOrHide(StagePress(stage));
            return;
        }
        default:
            break;
    }
    const int lastPage = isSiege ? 6 : 8;
    if (page == lastPage) {
        if (!FirstConfirmButton()) {
            Hide();
            return;
        }
        (void)GameManager::Instance().Stages().ExecuteWhenStageReadyAsync(ContentsName(contentsName), [] {
            PressFirstConfirmButton();
            UITutorialPanel::Instance().Hide();
        });
        return;
    }
    if (isSiege) {
        // Page 5: the fight may only start once the stage is ready, so the rest waits for the game flow.
        const Ref<UINewAdventureStageBtn> stage = FirstStage();
        Hide();
        (void)GameManager::Instance().Stages().ExecuteWhenStageReadyAsync(
            ContentsName(contentsName), [stage] {
                if (!stage) {
                    return;
                }
                stage->OnStageClick();
                UITutorialPanel& tutorial = UITutorialPanel::Instance();
                UIButton* confirm = FirstConfirmButton();
                if (!confirm) {
                    tutorial.Hide();
                    return;
                }
                tutorial.CreateObject(&confirm->GetNode());
                // The guide runs again while its highlight stands, so that the back key cannot close the
                // question beneath it and leave a copy of its button over the map.
                tutorial.SetTrainingState(true);
            });
        return;
    }
    if (page == 5) {
        UINewAdventureStageBtn* stage = FirstStage();
        if (!stage) {
            Hide();
            return;
        }
        stage->OnStageClick();
        HighlightOrHide(
            GuideControls::Within(Node::FindComponent<UIThemeBossConfirmPopup>(), TOTAL_BOSS_BTN.path));
    } else if (page == 6) {
        const ThemeBossAutoBattleInfo info =
            UserInfoManager::Instance().StageStarts().GetThemeBossAutoBattleInfo();
        HighlightOrHide(info.startStageId < 1
                            ? nullptr
                            : GuideControls::Within(Node::FindComponent<UITotalThemeBossPopup>(),
                                                    TOTAL_BOSS_CONFIRM.path));
    } else {
        HighlightConfirmButton();
    }
}

}  // namespace ember

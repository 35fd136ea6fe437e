/*
 * Decides what becomes of a request for a stage: refused with a notice, confirmed in a popup
 * first, or started. OnSelectStage runs the lock checks, stores the auto play counts in the shared
 * GameManager and then branches on the content type. The ways that start a stage meet in
 * StartNextStage, which hands over to StageStarts and waits there until the current fight can be
 * left. Surrender and skip end the fight through the game state instead.
 */
#include "battle/flow/StageSelection.h"

#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "core/texts/Localization.h"
#include "core/web/WebPages.h"
#include "engine/async/Callback.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/StageRows.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId THEME_LOCKED_TEXT{11734};
constexpr TextId NEEDS_THEME_BOSS_TEXT{9827};
constexpr TextId NEEDS_SIEGE_TEXT{10654};
constexpr TextId NEEDS_STAGE_TEXT{10817};
constexpr TextId ALREADY_IN_STAGE_TEXT{10264};
constexpr TextId BOSS_ALREADY_CLEARED_TEXT{10665};
constexpr TextId SIEGE_CONFIRM_TEXT{10364};
constexpr TextId THEME_BOSS_RESTING_TEXT{10649};
constexpr TextId PROMOTION_DONE_TEXT{10748};
constexpr TextId PROMOTION_TOO_FAR_TEXT{10058};
constexpr TextId PROMOTION_LEVEL_TEXT{9770};
constexpr TextId PROMOTION_CONFIRM_TEXT{9645};
constexpr TextId PROMOTION_BUTTON_TEXT{10320};
constexpr TextId REVIEW_TEXT{10671};
constexpr TextId REVIEW_YES_TEXT{9588};
constexpr TextId WAITING_CONTENT_TEXT{21996};
constexpr float NEXT_STAGE_FADE_IN = 0.5F;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

void Notice(TextId text) {
    UINoticeManager::ShowDefaultNotice(text);
}

// A call with an id alone goes to the plain overload above, since a non-template wins over an
// empty pack; this one formats the values into the text first.
template <class... Values>
void Notice(TextId text, const Values&... values) {
    UINoticeManager::ShowDefaultNotice(Localization::Dev(text, values...));
}

const PromotionInfoData* PromotionByNumber(int promotionNo) {
    for (const PromotionInfoData& promotion : TableManager::PromotionInfoTable().Values()) {
        if (promotion.PromotionNo == promotionNo) {
            return &promotion;
        }
    }
    return nullptr;
}

/// Tells why the stage is still shut, or false when its unlocking stage is cleared.
/// A content's end brings the player back to the stage that they farm, which the game's start enters as it
/// stands. A restored save may farm beyond a stage whose clear it lacks; refusing the return would leave the
/// player in the finished fight with nothing to tap.
bool IsReturnToFarming(const StageSelectEventData& data) {
    return data.IsRetry && data.StageId == User().Stages().GetPrevAdventureStageId();
}

// Shows a notice that names what to clear first. An ActivateStageId below 1 means that no other
// stage has to be cleared, so the stage counts as open.
bool RefuseUnlockedStage(const StageInfoData& next) {
    if (next.ActivateStageId < 1 || User().Stages().IsClearStage(next.ActivateStageId)) {
        return false;
    }
    const std::optional<CommonGame::StageRows> unlock = CommonGame::FindStageRows(next.ActivateStageId);
    // An unlocking stage without table rows keeps the stage shut, with no notice since there is no
    // name to show.
    if (!unlock) {
        return true;
    }
    const std::string themeName = Localization::Dev(unlock->theme.Name);
    switch (unlock->ContentsType()) {
        case ThemeContentsType::THEME_BOSS:
            Notice(NEEDS_THEME_BOSS_TEXT, themeName);
            break;
        case ThemeContentsType::SIEGE:
            Notice(NEEDS_SIEGE_TEXT, themeName);
            break;
        default:
            Notice(NEEDS_STAGE_TEXT, Localization::Dev(unlock->stage.Name));
            break;
    }
    return true;
}

}  // namespace

void StageSelection::OnSelectStage(const StageSelectEventData& eventData) {
    const int64_t nextId = eventData.StageId;
    const std::optional<CommonGame::StageRows> current = CommonGame::FindStageRows(game.CurStageId());
    const std::optional<CommonGame::StageRows> next = CommonGame::FindStageRows(nextId);
    if (!current || !next) {
        return;
    }
    if (!IsReturnToFarming(eventData) && RefuseLockedStage(next->stage)) {
        return;
    }
    // A retry may ask for the stage that is being played, which is how the same stage is run
    // again.
    if (!eventData.IsRetry && nextId == game.CurStageId()) {
        Notice(ALREADY_IN_STAGE_TEXT);
        return;
    }

    // Set before the content's own checks, so a refused request still changes them. A retry is how a run goes
    // on and keeps its count; a run chosen afresh counts from its own first stage.
    if (eventData.AutoPlayCount <= 1) {
        game.curAutoPlayCount = 0;
        game.maxAutoPlayCount = 0;
    } else {
        // A fresh request for 5 runs gives a maximum of 5 and a count of 0; a retry that carries 5
        // at a count of 2 leaves the 2 standing.
        game.maxAutoPlayCount = eventData.AutoPlayCount;
        if (!eventData.IsRetry) {
            game.curAutoPlayCount = 0;
        }
    }

    const bool closePanelAll = !eventData.IsRetry;
    // Both lambdas capture locals by reference, which holds only while they are called before this
    // method returns; a popup's callback needs copies, as in AskSiege.
    const auto start = [&] { StartNextStage(nextId, closePanelAll); };
    const auto paidStart = [&] {
        if (User().Stages().CheckThemeCostItemEnough(nextId, true)) {
            start();
        }
    };
    switch (next->ContentsType()) {
        case ThemeContentsType::ADVENTURE:
            if (!next->stage.IsBossStage) {
                paidStart();
            } else if (current->ContentsType() != ThemeContentsType::ADVENTURE) {
                return;
            } else if (User().Stages().IsClearStage(nextId)) {
                Notice(BOSS_ALREADY_CLEARED_TEXT);
            } else {
                start();
            }
            return;
        case ThemeContentsType::SIEGE:
            if (eventData.IsRetry) {
                StartNextStage(nextId, false);
            } else {
                AskSiege(nextId, closePanelAll);
            }
            return;
        case ThemeContentsType::THEME_BOSS:
            if (User().Stages().GetThemeBossRemainTime(nextId) > 0) {
                Notice(THEME_BOSS_RESTING_TEXT);
            } else {
                paidStart();
            }
            return;
        case ThemeContentsType::PROMOTION:
            StartPromotion(next->stage, eventData.IsRetry);
            return;
        default:
            break;
    }
    // The challenge dungeons are tested before the free contents, so a type that fits both still
    // has its cost checked. A type that fits neither starts nothing.
    if (CommonGame::IsChallengeDungeon(next->ContentsType())) {
        paidStart();
    } else if (IsFreeContent(next->ContentsType())) {
        start();
    }
}

void StageSelection::AskSiege(int64_t stageId, bool closePanelAll) {
    // The map asks for the castle's run before the question: only a yes may start it, a no or the back key
    // leaves none going on by itself.
    const bool autoRun = game.autoStageBossMode;
    game.autoStageBossMode = false;
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(SIEGE_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, stageId, closePanelAll, autoRun] {
             game.autoStageBossMode = autoRun;
             StartNextStage(stageId, closePanelAll);
         })});
}

bool StageSelection::RefuseLockedStage(const StageInfoData& stage) {
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().GetValue(stage.ThemeId);
    if (theme && theme->IsLock) {
        Notice(THEME_LOCKED_TEXT);
        return true;
    }
    return RefuseUnlockedStage(stage);
}

// The last case takes a range of enum values, so a type's position in ThemeContentsType decides
// whether it belongs here. Moving or adding values between PVP and FINAL_TOWER changes which
// contents match.
bool StageSelection::IsFreeContent(ThemeContentsType type) {
    switch (type) {
        case ThemeContentsType::BOSS_RAID:
        case ThemeContentsType::ORDEAL_DUNGEON:
        case ThemeContentsType::GUILDBOSS_RAID:
            return true;
        default:
            return type >= ThemeContentsType::PVP && type <= ThemeContentsType::FINAL_TOWER;
    }
}

// Promotions are taken one at a time. With a current number of 3, stages 3 and below are refused
// as done, 5 and above as too far, and 4 goes on to the level check. A missing row for either
// promotion ends the request silently.
void StageSelection::StartPromotion(const StageInfoData& next, bool isRetry) {
    const PromotionInfoData* target = PromotionByNumber(next.StageNo);
    const PromotionInfoData* current =
        TableManager::PromotionInfoTable().TryGetValue(User().Character().GetPromotion());
    if (!target || !current) {
        return;
    }
    if (target->PromotionNo <= current->PromotionNo) {
        Notice(PROMOTION_DONE_TEXT);
    } else if (target->PromotionNo > current->PromotionNo + 1) {
        Notice(PROMOTION_TOO_FAR_TEXT);
    } else if (User().Character().GetUserLevel() < target->ActivateLevel) {
        Notice(PROMOTION_LEVEL_TEXT);
    } else if (isRetry) {
        StartNextStage(next.Id, false);
    } else {
        // Copied because the popup's callback runs after this method has returned, when the
        // reference to the row need not be valid.
        const int64_t nextId = next.Id;
        UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(PROMOTION_CONFIRM_TEXT), BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, [this, nextId] { StartNextStage(nextId, true); }),
             .buttonName = Localization::Dev(PROMOTION_BUTTON_TEXT)});
    }
}

// The start may be delayed by frames, so what depends on the moment, the rows and the open panels,
// is looked up inside the callback. Panels therefore stay open until the wait is over.
void StageSelection::StartNextStage(int64_t nextStageId, bool closePanelAll) {
    GameManager* owner = &game;
    game.Stages().RequestStageWhenReady(
        Localization::Dev(WAITING_CONTENT_TEXT), [owner, nextStageId, closePanelAll] {
            const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(nextStageId);
            if (!rows) {
                return;
            }
            if (closePanelAll) {
                if (UIPanelStackManager* stack = UIPanelStackManager::Find()) {
                    stack->PopPanelAll();
                }
            }
            owner->Stages().StartStage(nextStageId, NEXT_STAGE_FADE_IN);
            // Only ordinary adventure stages are remembered as the stage to farm, so that a boss
            // or a dungeon leads back to the last of them.
            if (rows->ContentsType() == ThemeContentsType::ADVENTURE && !rows->stage.IsBossStage) {
                User().Stages().SetPrevAdventureStageId(nextStageId);
            }
        });
}

// Matches theme and number rather than counting up ids: from number 7 of a theme it looks for
// number 8 of that theme. The 0 covers the last stage of a theme as well as a current stage
// without rows.
int64_t StageSelection::FindNextStageWithStageNo() const {
    const std::optional<CommonGame::StageRows> current = CommonGame::FindStageRows(game.CurStageId());
    if (!current) {
        return 0;
    }
    for (const StageInfoData& stage : TableManager::StageInfoTable().Values()) {
        if (stage.ThemeId == current->stage.ThemeId && stage.StageNo == current->stage.StageNo + 1) {
            return stage.Id;
        }
    }
    return 0;
}

// With a maximum of 3 the count goes 1, 2, 3, and the third call clears both values. StageStarts
// calls this on arrival, so the mode is already off while the last stage is fought.
void StageSelection::AddAutoPlayCount() {
    if (game.maxAutoPlayCount < 1) {
        return;
    }
    game.curAutoPlayCount += 1;
    if (game.curAutoPlayCount >= game.maxAutoPlayCount) {
        CancelAutoPlayMode();
    }
}

bool StageSelection::IsAutoPlayMode() const {
    return game.maxAutoPlayCount > 0;
}

void StageSelection::CancelAutoPlayMode() {
    game.maxAutoPlayCount = 0;
    game.curAutoPlayCount = 0;
}

void StageSelection::CancelAutoStageBossMode() {
    game.autoStageBossMode = false;
}

// The flag goes first, so whatever the state change sets off already finds it. ResetForStage
// clears it for the next stage.
void StageSelection::SurrenderGame() {
    game.isSurrender = true;
    game.SetState(GameState::GAME_OVER, GameResult::GIVE_UP);
}

void StageSelection::SkipGame() {
    game.curPVPState = PVPState::ENEMY_WIN;
    game.isSurrender = true;
    game.SetState(GameState::GAME_OVER, GameResult::GIVE_UP);
}

void StageSelection::ShowGoogleReviewPopup() {
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(REVIEW_TEXT), BtnType::TWO_BTN,
                                              {.onLeftClick = [] { Common::OpenGoogleMarket(); },
                                               .buttonName = Localization::Dev(REVIEW_YES_TEXT)});
}

}  // namespace ember

/*
 * Shows the bosses of one theme, lets the player choose among them and starts the fight through a
 * stage select event. SetUI binds the buttons and chooses the first stage; a tap changes
 * curStageId and runs RefreshUI, which draws the chosen boss from that id. A routine that ticks
 * once a second keeps the wait text current, and updates the locks and the start button when the
 * wait ends. Redraw brings the waits up to date without staging the model again.
 */
#include "screens/adventure/UIThemeBossConfirmPopup.h"

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/StageEntry.h"
#include "screens/adventure/UIStagePopupMajorDropList.h"
#include "screens/adventure/UITotalThemeBossPopup.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/Models.h"

namespace ember {
namespace {

constexpr TextId BACK_IN_TEXT{10544};
constexpr double TIMER_SECONDS = 1;
const Vector3 BOSS_OFFSET{0, -0.3f, 0};
/// The highest that a boss's head may stand in the picture; a taller boss is lowered to it.
constexpr float TALLEST_TOP = 0.7f;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const MonsterInfoData* BossOf(const StageInfoData& stage) {
    return TableManager::MonsterInfoTable().TryGetValue(stage.BossId);
}

// Works on the models already staged, so it has to run after the boss is shown. Without a modeling
// stage it does nothing, and models without a staged actor are passed over.
void LowerTallBosses() {
    UIModeling* modeling = UIModeling::Find();
    if (!modeling) {
        return;
    }
    for (const Ref<Node>& model : modeling->GetCharacterList()) {
        const std::optional<StagedActor> staged = FindStagedActor(*model);
        if (!staged) {
            continue;
        }
        const float top = staged->Top->LocalPosition().y;
        // A top at 1.0 lowers the model by 0.3, while one at 0.5 leaves it where it is.
        if (top > TALLEST_TOP) {
            model->SetLocalPosition(model->LocalPosition() - Vector3{0, top - TALLEST_TOP, 0});
        }
    }
}

}  // namespace

REGISTER_COMPONENT(UIThemeBossConfirmPopupBossBtn);
REGISTER_COMPONENT(UIThemeBossConfirmPopup);

void UIThemeBossConfirmPopupBossBtn::Bind(Bindings& b) {
    b("BossBtn", BossBtn);
    b("BossImage", BossImage);
    b("LockObj", LockObj);
    b("NameText", NameText);
    b("TimeText", TimeText);
    b.Handler("OnBtnClick", &UIThemeBossConfirmPopupBossBtn::OnBtnClick);
}

void UIThemeBossConfirmPopupBossBtn::SetUI(int64_t newStageId,
                                           std::function<void(UIThemeBossConfirmPopupBossBtn&)> newOnClick) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(newStageId);
    // A missing stage row gives a null boss too, so the one check below covers both lookups. The
    // ids and the callback are set after it, so the button does not take on a stage whose boss has
    // no row.
    const MonsterInfoData* boss = stage ? BossOf(*stage) : nullptr;
    if (!boss) {
        return;
    }
    stageId = newStageId;
    bossId = boss->Id;
    onClick = std::move(newOnClick);
    TimeText->SetActive(true);
    NameText->SetText(Localization::Dev(boss->Name));
    ResourceManager::SetSprite(BossImage, ResourceType::ATLAS_PUBLIC, StageEntry::BossPortrait(*boss));
    UpdateLock();
}

void UIThemeBossConfirmPopupBossBtn::UpdateLock() {
    LockObj->SetActive(User().Stages().GetThemeBossRemainTime(stageId) > 0);
}

void UIThemeBossConfirmPopupBossBtn::OnBtnClick() {
    if (onClick) {
        onClick(*this);
    }
}

void UIThemeBossConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("MajorDropList", MajorDropList);
    b("ModelImage", ModelImage);
    b("BossText", BossText);
    b("TimeText", TimeText);
    b("ElementImage", ElementImage);
    b("StartBtn", StartBtn);
    b("BossBtnList", BossBtnList);
    b("totalBossBtn", totalBossBtn);
    b.Handler("OnConfirmBtnClick", &UIThemeBossConfirmPopup::OnConfirmBtnClick);
    b.Handler("OnDropInfoBtnClick", &UIThemeBossConfirmPopup::OnDropInfoBtnClick);
    b.Handler("OnTotalThemeBossBtnClick", &UIThemeBossConfirmPopup::OnTotalThemeBossBtnClick);
}

void UIThemeBossConfirmPopup::SetUI(const std::vector<const StageInfoData*>& stageDataList) {
    // More stages than buttons rejects the whole call before a button is touched, so 6 stages for
    // 5 buttons change nothing on screen.
    if (stageDataList.size() > BossBtnList.size()) {
        DebugWrapper::LogError("잘못된 데이터입니다");
        return;
    }
    // A button without a boss of this theme is hidden, so that none keeps another theme's boss.
    for (size_t i = 0; i < BossBtnList.size(); ++i) {
        UIThemeBossConfirmPopupBossBtn& btn = *BossBtnList[i];
        btn.GetNode().SetActive(i < stageDataList.size());
        if (i < stageDataList.size()) {
            btn.SetUI(stageDataList[i]->Id,
                      [this](UIThemeBossConfirmPopupBossBtn& tapped) { OnBossBtnClick(tapped); });
        }
    }
    // The choice is made before RefreshUI, which draws from curStageId alone. An empty list leaves
    // the earlier choice as it was.
    if (!stageDataList.empty()) {
        curStageId = stageDataList.front()->Id;
    }
    RefreshUI();
}

void UIThemeBossConfirmPopup::RefreshUI() {
    const auto rows = CommonGame::FindStageRows(curStageId);
    // The picture, name and element all need these rows, so the method returns before it touches
    // the screen if the stage or its boss cannot be found.
    const MonsterInfoData* boss = rows ? BossOf(rows->stage) : nullptr;
    if (!boss) {
        return;
    }
    StageEntry::ShowBoss(*ModelImage, *boss, rows->theme, BOSS_OFFSET, false);
    LowerTallBosses();
    for (const Ref<UIThemeBossConfirmPopupBossBtn>& btn : BossBtnList) {
        // The button of the chosen stage gets true and the others get false, so a new choice also
        // clears the mark of the old one.
        btn->Button()->DoClick(btn->StageId() == curStageId);
    }
    UpdateBossStartTime();
    BossText->SetText(Localization::Dev(boss->Name));
    CommonUI::SetElementIconImage(ElementImage, rows->stage.StageElementType);
    RedrawWaits();
    // The routine reads curStageId on each tick, so a new choice needs a fresh check: the routine
    // may have ended already because the boss shown before had no wait.
    RestartRoutine(bossTimerRoutine, BossTimerRoutine());
    MajorDropList->SetUI(rows->theme.Id, &StageEntry::OpenItemInfo);
}

// Draws the wait of the chosen boss and returns true while there is one. That result decides
// whether the timer goes on ticking, so each path that hides the text also returns false.
bool UIThemeBossConfirmPopup::UpdateBossStartTime() {
    StageRules& stages = User().Stages();
    // A last clear time of 0 means there is no clear to wait for, so the lookups below are not
    // needed.
    if (stages.GetLastThemeBossClearTime(curStageId) == 0) {
        TimeText->SetActive(false);
        return false;
    }
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(curStageId);
    if (!stage) {
        TimeText->SetActive(false);
        DebugWrapper::LogErrorFormat("{0} 에 대한 데이터 없음", curStageId);
        return false;
    }
    // The theme row is looked up just to prove that it exists; nothing is read from it.
    if (!TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId)) {
        TimeText->SetActive(false);
        DebugWrapper::LogErrorFormat("{0} 에 대한 theme 데이터가 없음", stage->ThemeId);
        return false;
    }
    const int64_t remain = stages.GetThemeBossRemainTime(curStageId);
    TimeText->SetActive(remain != 0);
    if (remain != 0) {
        TimeText->SetText(Localization::Dev(BACK_IN_TEXT, CommonUI::GetRemainTimeText(remain)));
    }
    return remain != 0;
}

void UIThemeBossConfirmPopup::Redraw() {
    // The order of the two conditions matters: UpdateBossStartTime has to run on each redraw,
    // because it also draws the text. With the test for a running routine first, it would be
    // skipped during a countdown.
    if (UpdateBossStartTime() && !bossTimerRoutine.IsRunning()) {
        RestartRoutine(bossTimerRoutine, BossTimerRoutine());
    }
    RedrawWaits();
}

void UIThemeBossConfirmPopup::RedrawWaits() {
    for (const Ref<UIThemeBossConfirmPopupBossBtn>& btn : BossBtnList) {
        btn->UpdateLock();
    }
    StartBtn->DoClick(User().StageStarts().CanStartStage(curStageId));
}

Routine UIThemeBossConfirmPopup::BossTimerRoutine() {
    // With no wait at the start, the routine ends at once, without a tick and without RedrawWaits,
    // which its callers run themselves.
    if (!UpdateBossStartTime()) {
        co_return;
    }
    do {
        // The wait is checked again after each pause, so an end that falls between two ticks shows
        // up at the next one, about a second late at most.
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    } while (UpdateBossStartTime());
    // The day turned with the popup open: today's fights may be fought again.
    RedrawWaits();
}

void UIThemeBossConfirmPopup::OnBossBtnClick(UIThemeBossConfirmPopupBossBtn& bossBtn) {
    DebugWrapper::Log("보스 버튼 클릭 " + std::to_string(bossBtn.StageId()));
    // The id has to change before RefreshUI, which takes the boss, the wait and the drops from it.
    curStageId = bossBtn.StageId();
    RefreshUI();
}

void UIThemeBossConfirmPopup::OnConfirmBtnClick() {
    // An AutoPlayCount of 0 asks for this one stage, in contrast to the popup of all bosses, which
    // sends the number of stages to fight in a row.
    UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT,
                         StageSelectEventData{.StageId = curStageId, .IsRetry = false, .AutoPlayCount = 0});
}

void UIThemeBossConfirmPopup::OnDropInfoBtnClick() {
    StageEntry::OpenDropInfo(curStageId);
}

void UIThemeBossConfirmPopup::OnTotalThemeBossBtnClick() {
    PushPanel<UITotalThemeBossPopup>();
}

void UIThemeBossConfirmPopup::OnClose() {
    // Undoes the ShowBoss of RefreshUI, so that the staged boss does not outlast the popup.
    StageEntry::HideBoss();
}

}  // namespace ember

/*
 * Shows the spirit blessing windows at the right moments and reports the player's tracking choice
 * to the backend, which decides on a gift. InitSpiritBlessing starts two waiting routines, one for
 * the end of the tutorial and one for the end of loading, and repeats a report that failed
 * earlier. GetSpiritBlessingReward starts a third, which polls the device's consent and then goes
 * on to GetReward or NotApproval. The saved visit flag links sessions: GetReward sets it when a
 * report fails, and the next InitSpiritBlessing reads and clears it.
 */
#include "player/rules/spirit_blessing/SpiritBlessingRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/spirit_blessing/SpiritBlessingServices.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr int NO_MISSION = -1;
constexpr double CONSENT_POLL_SECONDS = 0.5;
constexpr TextId REWARD_NOTICE_TEXT{21946};
constexpr TextId REFUSAL_NOTICE_TEXT{21947};
constexpr TextId REPORT_REFUSED_TEXT{981026};

// The device's tracking consent
constexpr int NOT_ASKED = 0;
constexpr int DENIED = 2;
constexpr int ALLOWED = 3;

using RoutineKind = SpiritBlessingServices::RoutineKind;

// An id without a table row gives NO_MISSION, so callers can pass any id.
int MissionNoOf(int64_t missionId) {
    const TrainingMissionInfoData* row = TableManager::TrainingMissionInfoTable().GetValue(missionId);
    return row ? row->MissionNo : NO_MISSION;
}

/// The last place of the mission in the tutorial's order, or -1.
std::ptrdiff_t LastPlaceOf(const std::vector<int>& order, int missionNo) {
    // Searches from the back, so a mission listed twice counts at its later place. For 5 in {5, 7,
    // 5, 9} the distance from the match to the reverse end is 3, and 3 - 1 gives index 2.
    const auto found = std::ranges::find(order.rbegin(), order.rend(), missionNo);
    return found == order.rend() ? -1 : std::distance(found, order.rend()) - 1;
}

}  // namespace

SpiritBlessingRules& PlayerState::SpiritBlessing() {
    return Rule<SpiritBlessingRules>();
}

void SpiritBlessingRules::InitSpiritBlessing() {
    SpiritBlessingServices& blessing = services.Of<SpiritBlessingServices>();
    blessing.RestartRoutine(RoutineKind::TUTORIAL_END_POPUP, ShowSpiritBlessingTutorialEndPopupRoutine());
    blessing.RestartRoutine(RoutineKind::POPUP, ShowSpiritBlessingPopupRoutine());
    // The flag must be read before the next line clears it. If the repeated report fails too,
    // GetReward sets it again, so the retry carries over to a later start.
    const bool reportsAllowed = blessing.GetATTState() == ALLOWED && GetAttVisit();
    SetAttVisit(false);
    if (reportsAllowed) {
        blessing.InitCheck([this] { GetReward(); });
    }
}

// Checks the tutorial each frame, then waits the delay, and only then waits for training to stop,
// so a training begun during the delay still holds the window back.
Routine SpiritBlessingRules::ShowSpiritBlessingTutorialEndPopupRoutine() {
    while (!SpiritBlessingTutorialClearOpen()) {
        co_await NextFrame();
    }
    co_await WaitSecondsRealtime(SharedData().spiritBlessingConstData->tutorialPopupDelaySecond);
    while (services.Of<SpiritBlessingServices>().IsTrainingRunning()) {
        co_await NextFrame();
    }
    TutorialOpenSpiritBlessingUI({});
}

Routine SpiritBlessingRules::ShowSpiritBlessingPopupRoutine() {
    co_await WaitSecondsRealtime(SharedData().spiritBlessingConstData->loadingEndPopupDelaySecond);
    while (services.Of<SpiritBlessingServices>().IsTrainingRunning()) {
        co_await NextFrame();
    }
    LoadingEndOpenSpiritBlessingUI({});
}

void SpiritBlessingRules::GetSpiritBlessingReward() {
    SpiritBlessingServices& blessing = services.Of<SpiritBlessingServices>();
    // Only an unanswered consent starts the routine; a player who has already allowed or denied
    // tracking on the device gets no report from here.
    if (!GetAttApply() && blessing.GetATTState() == NOT_ASKED) {
        blessing.RestartRoutine(RoutineKind::REWARD, SpiritBlessingRewardRoutine());
    }
}

Routine SpiritBlessingRules::SpiritBlessingRewardRoutine() {
    SpiritBlessingServices& blessing = services.Of<SpiritBlessingServices>();
    int consent = blessing.GetATTState();
    // There is no time limit: the routine keeps polling until the state changes. A state that is
    // neither allowed nor denied then ends it without a report.
    while (consent == NOT_ASKED) {
        co_await WaitSecondsRealtime(CONSENT_POLL_SECONDS);
        consent = blessing.GetATTState();
    }

    if (consent == ALLOWED) {
        // Applied before the report is sent, so a failed report doesn't undo it; the visit flag
        // carries the retry instead.
        state.Account().SetAttApply();
        GetReward();
    } else if (consent == DENIED) {
        RunNotApproval();
    }
}

Task<> SpiritBlessingRules::GetReward() {
    const std::optional<RespenseAppTrackingIsRewardDto> answer =
        co_await services.Of<SpiritBlessingServices>().RequestAppTrackingApproval(true);
    if (!answer || answer->successCode != 0) {
        // The gift comes with the report alone, and the applied tracking is never reported by the invitation
        // again: the next start reports it.
        SetAttVisit(true);
        services.ShowNotice(REPORT_REFUSED_TEXT);
        co_return;
    }
    // The report was accepted but brings no gift, so it ends quietly and the visit flag stays as
    // it was.
    if (!answer->isRewarded) {
        co_return;
    }

    const int bundleId = SharedData().appTrackingApprovalRewardData->rewardMailBundleId;
    const std::vector<vantel::MailBundleDto> bundle = GameExtensions::GetMailBundleDtoArrayById(bundleId);
    // The notice shows just the first item of the bundle, and an empty bundle shows none. Nothing
    // is added to the player's records here.
    if (!bundle.empty()) {
        services.ShowItemNotice(bundle.front().itemId, Decimal(bundle.front().itemCount),
                                Localization::Dev(REWARD_NOTICE_TEXT));
    }
}

void SpiritBlessingRules::RunNotApproval() {
    services.Of<SpiritBlessingServices>().InitCheck([this] { NotApproval(); });
}

// The answer isn't read: the refusal notice appears once the request finishes, whatever came back,
// and no retry is marked.
Task<> SpiritBlessingRules::NotApproval() {
    co_await services.Of<SpiritBlessingServices>().RequestAppTrackingApproval(false);
    services.ShowNotice(REFUSAL_NOTICE_TEXT);
}

void SpiritBlessingRules::TutorialOpenSpiritBlessingUI(std::function<void()> callBack) {
    services.Of<SpiritBlessingServices>().TutorialOpenSpiritBlessingUI(std::move(callBack));
}

void SpiritBlessingRules::LoadingEndOpenSpiritBlessingUI(std::function<void()> callBack) {
    services.Of<SpiritBlessingServices>().LoadingEndOpenSpiritBlessingUI(std::move(callBack));
}

void SpiritBlessingRules::ADOpenSpiritBlessingUI(std::function<void()> callBack) {
    services.Of<SpiritBlessingServices>().ADOpenSpiritBlessingUI(std::move(callBack));
}

void SpiritBlessingRules::CreateSpecialMission() {
    services.Of<SpiritBlessingServices>().CreateSpecialMission();
}

void SpiritBlessingRules::ShowSpeicalMissionPopUp() {
    services.Of<SpiritBlessingServices>().ShowSpeicalMissionPopUp();
}

void SpiritBlessingRules::CreateStarterPackage() {
    services.Of<SpiritBlessingServices>().CreateStarterPackage();
}

bool SpiritBlessingRules::GetAttVisit() const {
    return records.userSubDataInfo.IsAttVisit;
}

void SpiritBlessingRules::SetAttVisit(bool pState) {
    records.userSubDataInfo.IsAttVisit = pState;
    services.Save(LocalSaveDataType::SUB_DATA);
}

bool SpiritBlessingRules::GetAttApply() const {
    return records.userSubDataInfo.IsAttApply;
}

// True once the running mission stands after the clearing mission in the tutorial's order.
bool SpiritBlessingRules::SpiritBlessingTutorialClearOpen() const {
    const int64_t runningId = records.curTrainingMission.MissionId;
    // An id of 0 means no mission is running, which doesn't count as having passed the tutorial.
    if (runningId == 0) {
        return false;
    }
    const std::vector<int>& order = SharedData().tutorialOrder->tutorialOrders;
    const std::ptrdiff_t clearPlace =
        LastPlaceOf(order, MissionNoOf(SharedData().spiritBlessingConstData->clearTutorialID));
    const std::ptrdiff_t runningPlace = LastPlaceOf(order, MissionNoOf(runningId));
    // Both places must be found, since a missing clearing mission at -1 would otherwise come
    // before everything. The comparison is strict: with the clearing mission at place 4, running
    // place 4 gives false and place 5 gives true.
    return clearPlace >= 0 && runningPlace >= 0 && clearPlace < runningPlace;
}

}  // namespace ember

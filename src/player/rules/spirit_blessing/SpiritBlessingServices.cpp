/*
 * Gives the tracking invitation its live side: a class local to this source forwards the calls to
 * the user info manager, the ads manager and free functions, and MakeLive hands it out behind the
 * base interface. It holds a slot per kind of routine, so that a restart replaces the routine of
 * that kind and leaves the other slots alone. The base class's own approval request is defined at
 * the end.
 */
#include "player/rules/spirit_blessing/SpiritBlessingServices.h"

#include "player/UserInfoManager.h"
#include "services/ads/AdsManager.h"
#include "ui/ports/BackKey.h"

namespace ember {
namespace {

class LiveSpiritBlessingServices final : public SpiritBlessingServices {
public:
    void RestartRoutine(RoutineKind kind, Routine routine) override {
        UserInfoManager::Instance().RestartRoutine(SlotOf(kind), std::move(routine));
    }

    /// 0 not asked yet, 1 restricted, 2 denied, 3 allowed. Without an ads service nothing can be asked.
    int GetATTState() const override {
        const AdsManager* ads = AdsManager::Find();
        return ads ? ads->GetATTState() : RESTRICTED;
    }
    // The ember:: prefix picks the free function; without it the name would find this member,
    // which would call itself without end.
    bool IsTrainingRunning() const override { return ember::IsTrainingRunning(); }

    Task<std::optional<RespenseAppTrackingIsRewardDto>> RequestAppTrackingApproval(bool approval) override {
        return ember::RequestAppTrackingApproval(approval);
    }

    void InitCheck(std::function<void()> then) override { CheckSpiritBlessingAttribution(std::move(then)); }

    void TutorialOpenSpiritBlessingUI(std::function<void()> callBack) override {
        OfferSpiritBlessingAfterTutorial(std::move(callBack));
    }
    void LoadingEndOpenSpiritBlessingUI(std::function<void()> callBack) override {
        OfferSpiritBlessingAfterLoading(std::move(callBack));
    }
    void ADOpenSpiritBlessingUI(std::function<void()> callBack) override {
        OfferSpiritBlessingForAd(std::move(callBack));
    }

    void CreateSpecialMission() override { ember::CreateSpecialMission(); }
    void ShowSpeicalMissionPopUp() override { ShowSpecialMissionPopup(); }
    void CreateStarterPackage() override { CreateStarterPackageEvent(); }

private:
    RoutineSlot& SlotOf(RoutineKind kind) {
        // A kind without a case falls to the reward slot, so a new kind needs its own case and
        // slot, or restarting it would replace the reward routine.
        switch (kind) {
            case RoutineKind::TUTORIAL_END_POPUP:
                return showSpiritBlessingTutorialEndPopupRoutine;
            case RoutineKind::POPUP:
                return showSpiritBlessingPopupRoutine;
            default:
                return spiritBlessingRewardRoutine;
        }
    }

    RoutineSlot showSpiritBlessingTutorialEndPopupRoutine;
    RoutineSlot showSpiritBlessingPopupRoutine;
    RoutineSlot spiritBlessingRewardRoutine;
};

}  // namespace

std::unique_ptr<SpiritBlessingServices> SpiritBlessingServices::MakeLive() {
    return std::make_unique<LiveSpiritBlessingServices>();
}

// Answers with an empty optional, so a caller must test the result before reading the reward from
// it.
Task<std::optional<RespenseAppTrackingIsRewardDto>> SpiritBlessingServices::RequestAppTrackingApproval(bool) {
    co_return std::nullopt;
}

}  // namespace ember

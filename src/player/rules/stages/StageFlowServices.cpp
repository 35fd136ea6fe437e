/*
 * Connects the stage rules to the free functions of the stage flow port; the live class forwards
 * to them, while the base class does nothing.
 */
#include "player/rules/stages/StageFlowServices.h"

#include "player/ports/StageFlow.h"

namespace ember {
namespace {

class LiveStageFlowServices final : public StageFlowServices {
public:
    void StartAutoStageBossMode() override { TurnOnAutoStageBossMode(); }

    void ReportAdventureProgress(int clearCount, int eventTotal) override {
        PostNormalStageClearMission(clearCount, eventTotal);
        CheckTimeAttackPopupOnClearStage();
    }

    void OfferStageClearPackage(int64_t stageId) override { TriggerStageClearPackage(stageId); }
    // The prefix reaches the free function; the bare name would find this method and recurse.
    int64_t CurrentStageId() const override { return ember::CurrentStageId(); }
};

}  // namespace

std::unique_ptr<StageFlowServices> StageFlowServices::MakeLive() {
    return std::make_unique<LiveStageFlowServices>();
}

}  // namespace ember

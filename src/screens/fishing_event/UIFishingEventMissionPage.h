#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "screens/fishing_event/UIFishingEventPage.h"

namespace ember {

class UIReuseScrollView;
class ViewFishingEventMissonSlot;

/// The fishing event's quests: those whose reward waits first, then those under way, then those taken.
class UIFishingEventMissionPage : public UIFishingEventPage {
public:
    void Init();
    void RefreshUI(bool resetPosition);
    void OnUpdateItem(int index, ViewFishingEventMissonSlot& slot);
    int OnGetItemCount() const;
    /// The quests in their order from the record as it is now; the list keeps its place.
    void DrawState() override;

    const std::vector<int>& MissionEventId() const { return missionEventId; }

    void Bind(Bindings& b) override;

protected:
    void RefreshContent() override;

private:
    /// Takes every quest that waits.
    Task<> ClaimQuests();

    Ref<UIReuseScrollView> reuseScrollView;
    std::vector<int> missionEventId;
    bool initFlag = false;
};

}  // namespace ember

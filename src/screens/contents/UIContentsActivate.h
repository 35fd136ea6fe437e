#pragma once

#include "tables/types/ContentsLockType.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

struct ClearStageEventData;
struct StageSelectEventData;
struct UpdateUserExpEventData;

/// Shows one of two looks of a button or a part of a screen, as its feature is open or still locked, and
/// keeps it current while the part is shown: stages and levels open features, and so do a pass, a finished
/// training or the server's age, which no event names.
class UIContentsActivate : public UIStateFollower {
public:
    void RefreshUI();

    void Bind(Bindings& b) override;

    ContentsLockType Type = ContentsLockType::NONE;
    Ref<Node> ActivateObj;
    Ref<Node> DeactivateObj;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Redraw() override;

private:
    void OnSelectStageEvent(const StageSelectEventData& data);
    void OnLevelUpEvent(const UpdateUserExpEventData& data);
    void OnClearStageEvent(const ClearStageEventData& data);
};

}  // namespace ember

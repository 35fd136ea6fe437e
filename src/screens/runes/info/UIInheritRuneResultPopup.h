#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIRelicInfoPanelStatSlot;

/// What an inheritance changed: each stat whose total moved, before against after, one row after another.
class UIInheritRuneResultPopup : public UIManagedPanel {
public:
    void SetUI(std::vector<StatData> prevStatList, std::vector<StatData> curStatList);

    void Bind(Bindings& b) override;

private:
    Routine ShowStatRoutine(std::vector<StatData> prevStatList, std::vector<StatData> curStatList);

    Ref<Node> RootBg;
    Ref<Text> TitleText;
    Ref<Text> DescText;
    std::vector<Ref<UIRelicInfoPanelStatSlot>> StatSlotList;
    RoutineSlot showStatRoutine;
};

}  // namespace ember

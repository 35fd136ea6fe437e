#include "screens/hud/UICompactHud.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "screens/hud/UISideButtonColumns.h"

namespace ember {

namespace {

/// After the alarms, in the compact row.
constexpr int COMPACT_INDEX = 1;

}  // namespace

REGISTER_COMPONENT(UICompactHud);

void UICompactHud::Bind(Bindings& b) {
    b("Area", Area);
    b("Quest", Quest);
    b("WidePlace", WidePlace);
    b("CompactRow", CompactRow);
    b("CompactSpacer", CompactSpacer);
    b("StageButtons", StageButtons);
    b("StageWidePlace", StageWidePlace);
    b("StageCompactRow", StageCompactRow);
    b("CompactBelow", CompactBelow);
}

void UICompactHud::Update() {
    // Once placed, the area as last laid out: measuring it anew would lay the screen out in the middle of
    // every frame, and again at its end. A change of height is then followed a frame later.
    const float height = isPlaced ? Area->CurrentRect().height : Area->Height();
    const bool compact = height < CompactBelow;
    if (compact != isCompact || !isPlaced) {
        Place(compact);
    }
}

void UICompactHud::Place(bool compact) {
    isCompact = compact;
    isPlaced = true;
    if (compact) {
        Quest->SetParent(CompactRow.Get(), KeepPose::LOCAL);
        Quest->SetSiblingIndex(COMPACT_INDEX);
    } else {
        Quest->SetParent(WidePlace.Get(), KeepPose::LOCAL);
    }
    WidePlace->SetActive(!compact);
    CompactSpacer->SetActive(!compact);
    RectTransform* stagePlace = compact ? StageCompactRow.Get() : StageWidePlace.Get();
    StageButtons->GetNode().SetParent(&stagePlace->GetNode(), KeepPose::LOCAL);
    StageButtons->SetRoom(stagePlace);
}

}  // namespace ember

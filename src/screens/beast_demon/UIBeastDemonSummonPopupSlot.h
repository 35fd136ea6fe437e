#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "tables/types/SummonType.h"
#include "tables/values/SummonData.h"

namespace ember {

class Image;
class Text;

/// One drawn beast demon or piece of the summon's results, named once the reveal ends.
class UIBeastDemonSummonPopupSlot : public Component {
public:
    /// An empty list leaves the slot as it was.
    void InitUI(SummonType summonType, const std::vector<SummonData>& dataList);
    void Show();
    void ShowNameText();
    void RefreshUI();
    void SetActive(bool active);

    const SummonData& CurSummonData() const { return changeDataList.at(changeDataIndex); }
    bool IsAnimationEnd = false;

    void Bind(Bindings& b) override;

private:
    Routine ShowRoutine();

    Ref<Image> _imageGrade;
    Ref<Image> _imageIcon;
    Ref<Image> _imageGlow;
    Ref<Text> _textCount;
    Ref<Text> _textUpgrade;
    Ref<Text> _textName;
    Ref<Image> _imageEffect1;
    Ref<Image> _imageEffect2;
    Ref<Node> _goPiece;

    std::vector<SummonData> changeDataList;
    size_t changeDataIndex = 0;
    RoutineSlot showRoutine;
};

}  // namespace ember

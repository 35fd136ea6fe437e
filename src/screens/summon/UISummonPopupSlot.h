#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/SummonType.h"
#include "tables/values/SummonData.h"

namespace ember {

class Image;
class Text;

/// One result of the summon popup: its icon, grade, count and name. It may first show decoys, and then
/// change to the real result with lightning.
class UISummonPopupSlot : public Component {
public:
    void InitUI(SummonType summonType, std::vector<SummonData> dataList);
    void Show();
    void RefreshUI();
    void ShowNameText();
    bool HasChangeAnimation() const;
    void StartChange(std::function<void()> onLightning);
    Node* AddFx(std::string_view fxName, bool flipX);

    const SummonData& CurSummonData() const { return changeDataList.at(changeDataIndex); }
    bool IsAnimationEnd = false;

    void Bind(Bindings& b) override;

private:
    Routine ShowRoutine();
    Routine ChangeRoutine(std::function<void()> onLightning);
    Task<> Shake();
    /// Where the bolt of a change comes in from the far side.
    bool IsRightOfTheMiddle() const;
    void ShowFace(int grade, std::optional<int> glowGrade);
    /// Stands a lent effect where the slot is, but beside it, so that the slot's shake leaves it still.
    Node* PlaceFx(Node* fx, bool flipX);

    Ref<Node> DefaultObj;
    Ref<Image> DefaultGradeImage;
    Ref<Image> DefaultIconImage;
    Ref<Node> MonsterRelationshipObj;
    Ref<Image> MonsterRelationshipGradeImage;
    Ref<Image> MonsterRelationshipIconImage;
    Ref<Text> MonsterRelationshipTierText;
    Ref<Image> GlowImage;
    Ref<Text> CountText;
    Ref<Text> UpgradeText;
    Ref<Text> NameText;
    Ref<Image> Effect2Image;
    Ref<Image> Effect1Image;

    std::vector<SummonData> changeDataList;
    int changeDataIndex = 0;
    std::vector<Ref<Node>> fxObjList;
    RoutineSlot showRoutine;
    RoutineSlot changeRoutine;
};

}  // namespace ember

#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "tables/types/RuneEquipType.h"

namespace ember {

class Image;
class Text;

/// The card of one rune, or of an empty place to wear one: its icon in a frame of its grade, its upgrade,
/// its inheritance star and its marks. Taps and long presses go to whoever filled it.
class UIRuneSlot : public Component {
public:
    using SlotHandler = std::function<void(UIRuneSlot&)>;

    void SetUI(int64_t dbKey, int64_t id, int upgrade, SlotHandler onSlotClick, SlotHandler onSlotHold,
               int index);
    void SetDefaultUI(RuneEquipType type, SlotHandler onSlotClick);
    void SetInheritLevel(int breakLevel, int inheritLevel);
    void SetCountText(Decimal count);
    void SetCheckObj(bool active);
    void ShowReddot(bool show);

    void OnSlotClick();
    void OnSlotHold();

    int64_t DBKey = 0;
    int64_t Id = 0;
    int Upgrade = 0;
    int Index = 0;

    void Bind(Bindings& b) override;

private:
    void ShowInheritLevel();

    Ref<Image> IconImage;
    Ref<Image> GradeImage;
    Ref<Text> CountText;
    Ref<Text> UpgradeText;
    Ref<Text> InheritLevelText;
    Ref<Node> Reddot;
    Ref<Node> CheckObj;
    Ref<Node> EquipObj;
    Ref<Node> LockObj;

    SlotHandler onSlotClick;
    SlotHandler onSlotHold;
};

}  // namespace ember

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/ItemType.h"

namespace ember {

class Image;
class PlayerState;
class RectTransform;
class Text;

/// The icon of one piece of equipment, in every list and popup of equipment: its grade frame, upgrade, the
/// equipped, lock and selection marks, and one pip for each crafting socket in the colour of its stat's
/// grade. It also stands for an empty place of a type. Lists recycle it, so each call sets all that it owns.
class UIEquipmentSlot : public Component {
public:
    using SlotAction = std::function<void(UIEquipmentSlot&)>;

    /// A piece of the player's, or an item id alone with `dbKey` 0.
    void SetUI(int64_t dbKey, int64_t id, int upgrade, bool isEquipped, SlotAction onSlotClick,
               SlotAction onSlotHold, int index);
    /// A piece of the opponent's when `isEnemy`.
    void SetUI(int64_t dbKey, int64_t id, int upgrade, bool isEquipped, bool isEnemy, SlotAction onSlotClick,
               SlotAction onSlotHold);
    /// The empty place of a type: its dark outline and nothing else.
    void SetDefaultUI(ItemType type, SlotAction onSlotClick);
    void RefreshUI();
    /// The marks of the showcase, after `SetUI`: its lock, whether it stands in the showcase, its sockets.
    void AdditionalShowcaseEquipmentUI(int64_t dbKey);
    void SetSelectObj(bool active);
    /// Hides the icon, as a closed slot does.
    void SetIconActive(bool active);
    void OnSlotClick();
    void OnSlotHolding();
    /// A short jolt, for a piece that has just been upgraded.
    void StartShake();

    int64_t DBKey() const { return dbKey; }
    void SetDBKey(int64_t value) { dbKey = value; }
    int64_t Id() const { return id; }
    void SetId(int64_t value) { id = value; }
    int Upgrade() const { return upgrade; }
    void SetUpgrade(int value) { upgrade = value; }
    bool IsEquipped() const { return isEquipped; }
    void SetIsEquipped(bool value) { isEquipped = value; }
    ItemType EquipmentType() const { return equipmentType; }
    void SetEquipmentType(ItemType value) { equipmentType = value; }
    bool IsEnemy() const { return isEnemy; }
    void SetIsEnemy(bool value) { isEnemy = value; }
    Ref<RectTransform> Rt() const { return rt; }

    /// Where the list that filled it has the piece.
    int Index = 0;
    SlotAction onSlotClick;
    SlotAction onSlotHold;

    void Bind(Bindings& b) override;

private:
    void Show(int64_t dbKey, int64_t id, int upgrade, bool isEquipped, SlotAction onClick, SlotAction onHold);
    void OnCreate() override;
    Routine Shake();
    PlayerState& Owner() const;
    void ShowSockets(int count, const std::function<int64_t(int)>& statIdAt);
    void SetActiveIfChanged(Node& node, bool active);

    Ref<Image> IconImage;
    Ref<Image> GradeImage;
    Ref<Text> UpgradeText;
    Ref<Node> EquipObj;
    Ref<Node> LockObj;
    Ref<Node> SelectObj;
    Ref<Node> SocketObj;
    std::vector<Ref<Image>> SocketImageList;

    int64_t dbKey = 0;
    int64_t id = 0;
    int upgrade = 0;
    bool isEquipped = false;
    ItemType equipmentType{};
    bool isEnemy = false;
    Ref<RectTransform> rt;
    RoutineSlot shakeRoutine;
    /// Where the running shake began.
    Vector3 shakeOrigin;
};

}  // namespace ember

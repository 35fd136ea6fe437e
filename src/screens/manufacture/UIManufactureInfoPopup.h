#pragma once

#include <functional>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "tables/values/MaterialData.h"
#include "tables/values/StatData.h"
#include "tables/values/SummonData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIEquipmentInfoPopupStatSlot;
class UIItemSlot;
class UIReuseScrollView;

/// One material of a recipe: held against needed, red while none is held.
class UIManufactureInfoPopupMaterialSlot : public Component {
public:
    void SetUI(int64_t itemId, int64_t neededCount, int upgrade);

    void Bind(Bindings& b) override;

private:
    Ref<Text> NameText;
    Ref<Text> CountText;
};

/// How many to make, and the button that makes them. The count starts at the most that can be made now.
class UIManufactureBtnSet : public Component {
public:
    using OnManufacture =
        std::function<void(Decimal maximum, Decimal count, std::vector<SummonData> results)>;

    void SetUI(int64_t itemId, int64_t initCount, OnManufacture onManufacture,
               std::function<void()> onUpdate);
    /// 0 clears, 1 and 10 add, 999 takes the most; the count stays within what can be made.
    void OnCountBtnClick(int count);
    void OnManufactureBtnClick();
    /// The held materials changed: the most that can be made follows, and so does a count the player never
    /// set; a count the player set stays within it.
    void Recount();

    Decimal CurItemCount() const { return curItemCount; }

    void Bind(Bindings& b) override;

private:
    void Refresh();
    /// Within the maximum of the last refresh.
    void ClampCount();
    /// Within what can be made now.
    void ClampToMost();
    Decimal MostThatCanBeMade() const;

    Ref<Text> GaugeText;
    Ref<Image> GaugeImage;
    Ref<UIButton> ManufactureBtn;
    int64_t itemId = 0;
    Decimal curItemCount;
    Decimal maxManufactureCount;
    /// Whether the player set the count since the recipe was shown; until then it is the most.
    bool countChosen = false;
    std::function<void()> onUpdateItemCount;
    OnManufacture onManufacture;
};

/// One recipe, and where it is made: the result with its stats or its description, the materials, how many to
/// make and, for equipment up to grade 5, whether each new piece is upgraded at once as far as is safe.
class UIManufactureInfoPopup : public UIManagedPanel {
public:
    void SetUI(int64_t itemId);
    void OnAutoEnchantEquipmentToggleBtnClick();
    void ManufactureItems(Decimal maximum, Decimal count, std::vector<SummonData> results);
    void OnUpdateManufactureCount();

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void Redraw() override;
    bool IsAutoEnchantInvalid(bool showNotice) const;
    bool IsAutoEnchantEquipment() const;
    void UpdateAutoEnchantEquipmentUI();
    void OnUpdateStatSlot(int index, UIEquipmentInfoPopupStatSlot& slot);
    void OnUpdateMaterialSlot(int index, UIManufactureInfoPopupMaterialSlot& slot);
    Routine ManufactureRoutine(std::vector<SummonData> results);
    /// Upgrades the new pieces, the last made first, while gold and stones last; gives what remains of them.
    std::vector<SummonData> AutoEnchant(const std::vector<SummonData>& results,
                                        UpgradeEquipmentErrorType& error);

    Ref<UIItemSlot> ItemSlot;
    Ref<Text> NameText;
    Ref<UIReuseScrollView> StatListView;
    Ref<Node> DescObj;
    Ref<Text> DescText;
    Ref<Image> AutoEnchantEquipmentCheckImage;
    Ref<Text> AutoEnchantEquipmentText;
    Ref<UIReuseScrollView> MaterialListView;
    Ref<UIManufactureBtnSet> ManufactureBtnSet;

    int64_t itemId = 0;
    std::vector<EquipmentStat> sortedStatList;
    std::vector<MaterialData> sortedMaterialList;
    RoutineSlot manufactureRoutine;
};

}  // namespace ember

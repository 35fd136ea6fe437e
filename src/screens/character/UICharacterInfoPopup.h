#pragma once

#include <span>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "tables/types/StatType.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class EquipmentRules;
class Image;
class Text;
class UICharacterIcon;
class UIEquipmentSlot;
class UIReuseScrollView;
class UITabButton;
class UIUserPassiveInfoPopupSlot;

/// A row of the character sheet: a stat and its total, or a currency and the amount held, which it keeps up
/// to date while it shows.
class UICharacterInfoPopupSlot : public Component {
public:
    void SetUI(int64_t itemId, Decimal count);
    void SetUI(StatType type, double value);

    void Bind(Bindings& b) override;

private:
    Routine RefreshCount();

    Ref<Node> StatObj;
    Ref<Node> ItemObj;
    Ref<Text> StatTitleText;
    Ref<Text> StatValueText;
    Ref<Image> ItemIcon;
    Ref<Text> ItemNameText;
    Ref<Text> ItemCountText;
    Ref<Node> _goTradeAbleIcon;

    int64_t itemId = 0;
    Decimal itemCount;
    RoutineSlot timerRoutine;
};

/// The six stat books of one stat, a level for each grade, and what they give together.
class UICharacterInfoPopupStatBookSlot : public Component {
public:
    /// A family that is not six stat books leaves the row as it was.
    void SetUI(std::vector<int64_t> itemIds);

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    std::vector<Ref<Image>> GradeImageList;
    std::vector<Ref<Text>> GradeTextList;
    Ref<Text> DescText;
};

/// The character's sheet: nickname, portrait, the pieces worn and battle power, with the totals of the battle
/// stats, the currencies held, the passives of dark powers and the stat books. It only shows.
class UICharacterInfoPopup : public UIManagedPanel {
public:
    enum class TabType {
        STAT = 0,
        COST = 1,
        PASSIVE = 2,
        STAT_BOOK = 3,
    };

    /// A stat row, or an item row when `CurStatType` is NONE.
    struct InfoData {
        InfoData(StatType type, double value) : CurStatType(type), StatValue(value) {}
        InfoData(int64_t itemId, Decimal count) : ItemId(itemId), ItemCount(count) {}

        StatType CurStatType = StatType::NONE;
        double StatValue = 0;
        int64_t ItemId = 0;
        Decimal ItemCount;
    };

    /// The battle stats that a sheet lists, in order.
    static std::span<const StatType> ListedStats();
    /// The pieces worn, one slot a type, or each type's empty slot; another player's pieces only show.
    static void ShowWornEquipment(const std::vector<Ref<UIEquipmentSlot>>& slots,
                                  const EquipmentRules& equipment, bool isEnemy);

    void SetTabType(TabType tab);
    TabType CurTabType() const { return curTabType; }
    const std::vector<InfoData>& Rows() const { return sortedInfoDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// The name, the pieces worn, the battle power and the chosen tab's rows as the state has them; the tab
    /// and its list's place stay.
    void Redraw() override;

private:
    void OnTabBtn(int index);
    /// The tab's rows; `reset` brings its list back to the top.
    void DrawTab(bool reset);
    void RefreshEquipmentSlots();
    void ShowPage(TabType tab);
    void RefreshStatTab(bool reset);
    void RefreshCostTab(bool reset);
    void RefreshPassiveTab(bool reset);
    void RefreshStatBookTab(bool reset);
    void CacheStatBookItems();
    void OnDetailStatInfoBtnClick();
    void OnUpdateItem(int index, UICharacterInfoPopupSlot& slot);
    void OnUpdatePassiveItem(int index, UIUserPassiveInfoPopupSlot& slot);
    int OnGetItemCount() const;
    int OnGetPassiveItemCount() const;
    int OnGetStatBookItemCount() const;
    void OnUpdateStatBookItem(int index, UICharacterInfoPopupStatBookSlot& slot);

    Ref<Node> DefaultPage;
    Ref<Node> PassivePage;
    Ref<Node> StatBookPage;
    Ref<UICharacterIcon> CharacterIcon;
    std::vector<Ref<UIEquipmentSlot>> EquipmentSlotList;
    Ref<Text> UserNameText;
    Ref<Node> DetailStatInfoBtnObj;
    Ref<UIReuseScrollView> StatListView;
    Ref<Text> PowerValueText;
    Ref<Node> EmptyPassiveObj;
    Ref<Node> EmptyStatBookObj;
    Ref<UIReuseScrollView> PassiveListView;
    Ref<UIReuseScrollView> StatBookListView;
    std::vector<Ref<UITabButton>> TabBtnList;

    TabType curTabType = TabType::STAT;
    std::vector<InfoData> sortedInfoDataList;
    std::vector<PassiveData> sortedPassiveInfoDataList;
    OrderedMap<StatType, std::vector<int64_t>> cachedStatBookItemMap;
    std::vector<std::vector<int64_t>> sortedStatBookItemIdList;
};

}  // namespace ember

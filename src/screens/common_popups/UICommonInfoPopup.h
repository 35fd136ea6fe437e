#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "tables/types/BossDollType.h"
#include "tables/types/GachaType.h"
#include "tables/types/ItemType.h"
#include "tables/types/PromotionType.h"
#include "tables/types/StatType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class ServerCompanionRules;
class Text;
class UIReuseScrollView;

/// One row of an information list: a bold line of its own, a label with one value, or a label with a range.
class UICommonInfoPopupSlot : public Component {
public:
    void SetDesc(std::string_view desc, Color color, bool isBold);
    void SetUI(std::string_view title, std::string_view left, std::string_view right, Color color);
    void SetUI(std::string_view title, std::string_view center, Color color);

    void Bind(Bindings& b) override;

private:
    Ref<Node> DescObj;
    Ref<Node> ValueObj;
    Ref<Text> DescText;
    Ref<Text> TitleText;
    Ref<Text> CenterValueText;
    Ref<Text> LeftValueText;
    Ref<Node> ArrowText;
    Ref<Text> RightValueText;
};

/// The one popup through which screens show a titled list of facts: the chances of a draw by level, the range
/// of values that a stat can roll, or where the player's stats come from. The opener pushes it, then calls
/// one filler, which replaces every row.
class UICommonInfoPopup : public UIManagedPanel {
public:
    enum class FontStyle {
        Normal,
        Bold,
    };

    struct InfoData {
        /// A description row, bold and white.
        static InfoData Desc(std::string desc);
        static InfoData Value(std::string title, std::string center);
        static InfoData Range(std::string title, std::string left, std::string right);

        std::string DescText;
        std::string TitleText;
        std::string CenterText;
        std::string LeftText;
        std::string RightText;
        Color TextColor = Color::White();
        FontStyle FontStyle = FontStyle::Normal;
    };

    void SetGachaLevelUI(GachaType type);
    void SetSkillStoneGachaChance();
    void SetSoulStoneGachaChanceUI(int64_t soldierId);
    void SetDetailAlchemyRateInfoUI(float greatSuccessRate);
    void SetDetailStatUI(bool isEnemy);
    void SetAbilityStatUI(PromotionType promotionType);
    void SetBossDollAbilityStatUI();
    void SetRuneStatInfoUI();
    void SetCraftingStatUI(int64_t itemId, ItemType type, int grade);
    void SetSummonEventDrawChance(int summonEventId);
    void SetGachaPhantomLevelUI();
    void SetMonsterRelationshipGachaLevelUI();
    void SetBlackMarketItemUI();
    void SetAideStatInfoUI();
    void SetMonsterRelationshipStatInfo();
    void SetSpecialEquipmentStatInfo();
    void SetTotalSoldierStatInfo();
    void SetBossDollStatUI(BossDollType dollType);
    void SetShowcaseStatUI();
    void SetSoldierTraitStatUI(int64_t soldierId);
    void SetFoodStatUI();
    void SetDetailSoulStatUI();
    void SetDetailWINGStatUI();
    void SetDetailEgoStatUI();
    void SetDetailHiddenTempleStatUI();
    void SetDetailCarriageStatUI();
    void SetDetailSpecialApeearanceStatUI();
    /// Shows the empty marker when the beast demons give nothing.
    void SetDetailBeastDemonStatUI();

    /// The grouping key of a summon event's prizes.
    struct MailBundleKey {
        int MailType = 0;
        int ItemId = 0;
        int64_t ItemCount = 0;
        int ItemUpgrade = 0;

        bool operator==(const MailBundleKey&) const = default;
        int32_t GetHashCode() const;
    };
    /// A prize's name, with its upgrade and its count; empty for an item that the table lacks.
    static std::string GetTargetName(const MailBundleKey& key);

    /// A weight's share of the sum, floored to three decimals, with a percent sign.
    static std::string ChanceText(int weight, int sum);

    const std::vector<InfoData>& Rows() const { return sortedDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// Fills the rows again with the last filler, leaving the list where the player scrolled it.
    void Redraw() override;

private:
    /// Keeps the filler with its arguments, for the redraw.
    template <class... Args>
    void Follow(void (UICommonInfoPopup::*fill)(Args...), std::type_identity_t<Args>... args) {
        refill = [this, fill, args...] { (this->*fill)(args...); };
    }
    /// Moves the list to a fraction of its rows, as an opening does and a redraw does not.
    void MoveToOnOpening(int index);
    void Finish(TextId title);
    /// One row for each stat, zeros included, asked of one source of the server's companions.
    void FillCompanionStats(std::span<const StatType> types,
                            double (ServerCompanionRules::*valueOf)(StatType) const);
    /// Sets the title, adds the description row when there is no other, and refreshes.
    void FinishWithEmptyRow(TextId title, std::optional<TextId> emptyText);
    void OnUpdateItem(int index, UICommonInfoPopupSlot& slot);
    void OnUpdateSubItem(int index, UICommonInfoPopupSlot& slot);
    int OnGetItemCount() const;
    int OnGetSubItemCount() const;
    void InitSlotListView();
    static void Show(const InfoData& row, UICommonInfoPopupSlot& slot);

    Ref<Text> TitleText;
    Ref<UIReuseScrollView> SlotListView;
    Ref<Node> GoEventInfoWrap;
    Ref<Text> EventInfoText;
    Ref<Node> _goSubSlotList;
    Ref<UIReuseScrollView> _subSlotListView;
    Ref<Text> _textSubTitle;
    Ref<Node> _goEmpty;

    std::vector<InfoData> sortedDataList;
    std::vector<InfoData> subSortedDataList;
    std::function<void()> refill;
    bool isRedrawing = false;
};

}  // namespace ember

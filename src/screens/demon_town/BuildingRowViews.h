#pragma once

#include <string>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "tables/types/StatType.h"

namespace ember {

class Image;
class Text;
class UIItemSlot;

/// One stat that a building gives: now, and at the next level when that is more.
class ViewBuildingEffectSlot : public Component {
public:
    void SetUI(StatType statType, double curValue, double nextValue, bool isPercent);
    void SetAutoMiningUI(double value);
    void SetActive(bool active) { GetNode().SetActive(active); }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Text> _textVaiue;
};

/// One currency that a building produces: per lead time and its cap, now and at the next level.
class ViewBuildingProductionSlot : public Component {
public:
    void SetCurrencyUI(int currencyId, double curOutput, double nextOuput, double curMaxAmount,
                       double nextMaxAmount, float seconds);
    void SetActive(bool active) { GetNode().SetActive(active); }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textOutputName;
    Ref<Text> _textOutputVaiue;
    Ref<Text> _textMaxAmountName;
    Ref<Text> _textMaxAmount;
    Ref<UIItemSlot> UIItemSlot_;
};

/// One condition of an upgrade.
class ViewUpgradeConditionSlot : public Component {
public:
    void SetTextCondition(std::string_view text);
    void SetActive(bool active) { GetNode().SetActive(active); }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textCondition;
};

/// A currency's icon and amount, filled by the screen that shows it.
class ViewCurrency : public Component {
public:
    Ref<Image> ImageCurrency;
    Ref<Text> TextAmount;

    void SetActive(bool active) { GetNode().SetActive(active); }

    void Bind(Bindings& b) override;
};

/// A round currency mark with its amount and a fill.
class ViewCurrencyCircleSlot : public Component {
public:
    Ref<Image> ImageIcon;
    Ref<Image> ImageFill;

    void SetTextAmount(Decimal amount);
    void SetActive(bool active) { GetNode().SetActive(active); }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textAmount;
};

/// A tap on a currency slot: the item's information.
void OpenSlotItemInfo(UIItemSlot& slot);

/// "now", or "now ▶ next" in green when the next is more.
std::string CurrentAndNextText(const std::string& current, const std::string& next, bool isMore);

}  // namespace ember

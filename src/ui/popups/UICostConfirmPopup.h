#pragma once

#include <string>

#include "ui/popups/QuestionPopup.h"

namespace ember {

class Image;

/// A price as it is shown: the icon's name in the public atlas, and the amount in words.
struct ShownCost {
    std::string itemResName;
    std::string cost;
};

/// Asks whether to buy something, and shows its one or two prices.
class UICostConfirmPopup : public QuestionPopup {
public:
    void SetUI(std::string_view message, const ShownCost& cost, std::function<void()> onLeftClick,
               std::function<void()> onRightClick = {});

    /// The second price shows only when it has both an icon and an amount.
    void SetUI(std::string_view message, const ShownCost& cost1, const ShownCost& cost2,
               std::function<void()> onLeftClick, std::function<void()> onRightClick = {});

    void Bind(Bindings& b) override;

private:
    void ShowCost(int row, const ShownCost& cost);

    std::vector<Ref<Node>> CostObjList;
    std::vector<Ref<Image>> CostImageList;
    std::vector<Ref<Text>> CostTextList;
    std::vector<Ref<Button>> BtnList;
};

}  // namespace ember

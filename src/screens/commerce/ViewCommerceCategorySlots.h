#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;

/// A second-level category of the market's tree. Setters chain and return the slot.
class ViewCommerceMiddleCategorySlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewCommerceMiddleCategorySlot& SetTextTitle(std::string_view text);
    /// The select image shows while it is the chosen one.
    ViewCommerceMiddleCategorySlot& SetActiveSelect();
    /// The button's only handler.
    ViewCommerceMiddleCategorySlot& SetOnClickSelect(OnClick callback);
    ViewCommerceMiddleCategorySlot& SetActive(bool active);

    void Bind(Bindings& b) override;

    bool IsSelect = false;
    int Index = 0;

private:
    Ref<Text> _textTitle;
    Ref<Button> _buttonSelect;
    Ref<Node> _goSelect;
    OnClick onClickSelect;
};

/// A top-level category of the market's tree, which opens over its middle categories while it is chosen.
class ViewCommerceBigCategorySlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewCommerceBigCategorySlot& SetTextTitle(std::string_view text);
    /// Chosen, the list and the select image show and the down image hides; the reverse otherwise.
    ViewCommerceBigCategorySlot& SetActiveItemList();
    ViewCommerceBigCategorySlot& SetOnClickSelect(OnClick callback);
    ViewCommerceBigCategorySlot& SetActive(bool active);

    void Bind(Bindings& b) override;

    Ref<Node> TrsCategoryListHolder;
    std::vector<Ref<ViewCommerceMiddleCategorySlot>> ViewCommerceMiddleCategorySlots;
    bool IsSelect = false;
    int Index = 0;

private:
    Ref<Text> _textTitle;
    Ref<Button> _buttonSelect;
    Ref<Node> _goItemList;
    Ref<Node> _imageDown;
    Ref<Node> _imageSelect;
    OnClick onClickSelect;
};

}  // namespace ember

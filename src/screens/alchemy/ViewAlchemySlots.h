#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Text;
class UIItemSlot;

/// A middle category of the recipe book: its name and whether it is the one shown.
class ViewAlchemyMiddleCategorySlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewAlchemyMiddleCategorySlot& SetTextTitle(std::string_view text);
    ViewAlchemyMiddleCategorySlot& SetActive(bool active);
    ViewAlchemyMiddleCategorySlot& SetOnClick(OnClick onClick);
    void SetActiveSelect();

    bool IsSelect = false;
    int Index = 0;

    void Bind(Bindings& b) override;

private:
    void OnClickSelect();

    Ref<Text> _textTitle;
    Ref<Node> _goSelectImage;
    OnClick onClick;
};

/// A big category of the recipe book, which unfolds into its middle categories when selected.
class ViewAlchemyBigCategorySlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewAlchemyBigCategorySlot& SetTextTitle(std::string_view text);
    ViewAlchemyBigCategorySlot& SetActive(bool active);
    ViewAlchemyBigCategorySlot& SetOnClick(OnClick onClick);
    void SetActiveItemList();
    /// Middle view `index`, made when there are not that many yet.
    ViewAlchemyMiddleCategorySlot& MiddleSlot(size_t index);
    void HideMiddleSlots();

    bool IsSelect = false;
    int Index = 0;
    Ref<Node> TrsCategoryListHolder;
    std::vector<Ref<ViewAlchemyMiddleCategorySlot>> ViewAlchemyMiddleCategorySlots;

    void Bind(Bindings& b) override;

private:
    void OnClickSelect();

    Ref<Text> _textTitle;
    Ref<Node> _goItemList;
    Ref<Node> _goDownImage;
    Ref<Node> _goSelectImage;
    OnClick onClick;
};

/// A recipe: its result, how many more may be made in the period, and the level it asks for.
class ViewAlchemyItemListSlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewAlchemyItemListSlot& SetTextTitle(std::string_view text);
    ViewAlchemyItemListSlot& SetTextLimitCount(std::string_view text);
    ViewAlchemyItemListSlot& SetTextMinGrade(std::string_view text);
    ViewAlchemyItemListSlot& SetActiveMinGrade(bool active);
    ViewAlchemyItemListSlot& SetActive(bool active);
    ViewAlchemyItemListSlot& SetOnClick(OnClick onClick);

    Ref<UIItemSlot> UIItemSlot;

    void Bind(Bindings& b) override;

private:
    void OnClickSelect();

    Ref<Text> _textTitle;
    Ref<Text> _textLimitCount;
    Ref<Text> _textMinGrade;
    Ref<Node> _goMinGrade;
    OnClick onClick;
};

}  // namespace ember

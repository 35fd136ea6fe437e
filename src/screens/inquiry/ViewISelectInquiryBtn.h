#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Text;

/// One category of the inquiry list, with a mark while it is chosen.
class ViewISelectInquiryBtn : public Component {
public:
    ViewISelectInquiryBtn& SetTextTitle(std::string_view title);
    ViewISelectInquiryBtn& SetActiveSelectImage(bool isSelected);
    /// Replaces whatever a tap did before.
    ViewISelectInquiryBtn& SetOnClickSelect(std::function<void()> onClick);
    ViewISelectInquiryBtn& SetActive(bool isActive);

    void OnSelectClick();

    bool IsSelect = false;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textTitle;
    Ref<Node> _goSelectImage;
    Ref<Node> _buttonSelect;
    std::function<void()> onClickSelect;
};

}  // namespace ember

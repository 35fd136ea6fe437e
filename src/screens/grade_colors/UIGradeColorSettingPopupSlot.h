#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One grade in its colour. A tap asks to edit it.
class UIGradeColorSettingPopupSlot : public Component {
public:
    void SetUI(int grade, std::function<void(int)> onSelectClick);

    void Bind(Bindings& b) override;

    int Grade = 0;

private:
    void OnSelectBtnClick();

    Ref<Image> GradeImage1;
    Ref<Image> GradeImage2;
    Ref<Text> GradeText;
    std::function<void(int)> onSelectClick;
};

}  // namespace ember

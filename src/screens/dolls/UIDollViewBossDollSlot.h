#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/types/BossDollType.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIReddot;

/// One boss doll of the doll tab: its look and level once owned, or the boss hearts that acquire it.
class UIDollViewBossDollSlot : public Component {
public:
    using OnInfoBtnClickHandler = std::function<void(UIDollViewBossDollSlot&)>;

    void SetUI(BossDollType type, OnInfoBtnClickHandler onInfoBtnClick);
    void OnAcquireBtnClick();
    void OnInfoBtnClick();

    BossDollType CurType{};

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Text> NameText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> AcquireBtn;
    Ref<UIReddot> AcquireReddot;
    Ref<UIButton> InfoBtn;
    Ref<UIReddot> InfoReddot;
    OnInfoBtnClickHandler onInfoBtnClick;
};

}  // namespace ember

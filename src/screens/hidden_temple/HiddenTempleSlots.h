#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One level of an altar in its popup: its number, the stat it adds, whether it is reached and whether it
/// is the one chosen. The setters chain.
class ViewHiddenTempleEffectSlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewHiddenTempleEffectSlot& SetTextGrade(std::string_view text);
    ViewHiddenTempleEffectSlot& SetTextStat(std::string_view text);
    ViewHiddenTempleEffectSlot& SetActiveLocked(bool active);
    ViewHiddenTempleEffectSlot& SetActiveSelected(bool active);
    ViewHiddenTempleEffectSlot& SetOnClick(OnClick callback);

    void Bind(Bindings& b) override;

private:
    void OnClickSelect();

    Ref<Text> _textGrade;
    Ref<Text> _textStat;
    Ref<Node> _goLocked;
    Ref<Node> _goSelected;
    Ref<Image> _imageBack;
    Ref<Node> ButtonSelect;
    OnClick onClick;
};

/// One orb that an altar level asks for: the orb chosen for it, or the kind it takes under a cover; a tap
/// picks one, the small cross takes it out again, and the market mark looks for one among the players' sales.
class ViewHiddenTempleOrbSlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewHiddenTempleOrbSlot& SetImageGrade(int grade);
    ViewHiddenTempleOrbSlot& SetImageIcon(std::string_view resName);
    ViewHiddenTempleOrbSlot& SetImageSetIcon(std::string_view resName);
    ViewHiddenTempleOrbSlot& SetTextLevel(std::string_view text);
    ViewHiddenTempleOrbSlot& SetActiveLock(bool active);
    ViewHiddenTempleOrbSlot& SetActiveBlock(bool active);
    ViewHiddenTempleOrbSlot& SetActiveUnSelected(bool active);
    ViewHiddenTempleOrbSlot& SetActiveSetIcon(bool active);
    ViewHiddenTempleOrbSlot& SetActiveCommerce(bool active);
    ViewHiddenTempleOrbSlot& SetOnClickSelected(OnClick callback);
    ViewHiddenTempleOrbSlot& SetOnClickUnSelected(OnClick callback);
    ViewHiddenTempleOrbSlot& SetOnClickCommerce(OnClick callback);

    void Bind(Bindings& b) override;

private:
    void OnClickSelected();
    void OnClickUnSelected();
    void OnClickCommerce();

    Ref<Image> ImageGrade;
    Ref<Image> ImageIcon;
    Ref<Image> ImageSetIcon;
    Ref<Text> TextLevel;
    Ref<Node> _goLock;
    Ref<Node> _goBlock;
    Ref<Node> _goUnSelected;
    Ref<Node> _goSetIcon;
    Ref<Node> _goCommerce;
    Ref<Node> ButtonSelected;
    Ref<Node> ButtonUnSelected;
    Ref<Node> ButtonCommerce;
    OnClick onClickSelected;
    OnClick onClickUnSelected;
    OnClick onClickCommerce;
};

}  // namespace ember

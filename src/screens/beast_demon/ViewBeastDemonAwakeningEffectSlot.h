#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One awakening slot of a beast demon: its element, the ability in it or what it waits for, and its lock.
class ViewBeastDemonAwakeningEffectSlot : public Component {
public:
    ViewBeastDemonAwakeningEffectSlot& SetTextName(const std::string& text);
    ViewBeastDemonAwakeningEffectSlot& SetTextValue(const std::string& text);
    ViewBeastDemonAwakeningEffectSlot& SetTextOpenCondition(const std::string& text);
    ViewBeastDemonAwakeningEffectSlot& SetActiveLock(bool flag);
    ViewBeastDemonAwakeningEffectSlot& SetActive(bool flag);
    ViewBeastDemonAwakeningEffectSlot& SetGrade(int grade);
    Image& ImageElement() const { return *_imageElement; }
    bool IsLockShown() const;

    void Bind(Bindings& b) override;

private:
    Ref<Image> _imageElement;
    Ref<Image> _imageGrade;
    Ref<Text> _textName;
    Ref<Text> _textValue;
    Ref<Text> _textOpenCondition;
    Ref<Node> _goLock;
};

}  // namespace ember

#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "screens/arena/RankingMarkLayers.h"

namespace ember {

class Button;
class Text;

/// One troop found by the search: its mark, name, members, how it takes members, and the join or cancel
/// button. It shows only what it is given.
class UIShockTroopSearchInfoSlot : public Component {
public:
    UIShockTroopSearchInfoSlot& SetActive(bool active);
    UIShockTroopSearchInfoSlot& SetTextName(const std::string& text);
    UIShockTroopSearchInfoSlot& SetTextMemberCount(const std::string& text);
    UIShockTroopSearchInfoSlot& SetTextJoinState(const std::string& text);
    UIShockTroopSearchInfoSlot& SetTextJoin(const std::string& text);
    UIShockTroopSearchInfoSlot& SetOnClick(std::function<void()> action);

    /// Background, deco, mark.
    MarkLayerImages MarkImages() const { return {ImageMarkBackground, ImageMarkDeco, ImageMark}; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Text> _textMemberCount;
    Ref<Text> _textJoinState;
    Ref<Text> _textJoin;
    Ref<Button> _buttonJoin;
    Ref<Image> ImageMarkBackground;
    Ref<Image> ImageMarkDeco;
    Ref<Image> ImageMark;
};

}  // namespace ember

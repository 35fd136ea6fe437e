#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Node;
class Text;

/// A place of a podium under an emblem: its rank, name and score, the emblem's three layers and a tap; or an
/// empty place. The troops' and the servers' podiums say how their emblem is drawn.
class RankingPhaseMarkSlot : public Component {
public:
    Ref<Image> ImageMarkBackground;
    Ref<Image> ImageMarkDeco;
    Ref<Image> ImageMark;

protected:
    /// Binds the place under the name that its template gives the name text.
    void BindPlace(Bindings& b, std::string_view nameText);
    /// Without data the texts are empty and the mark frame hidden; no action leaves the tap doing nothing.
    void ShowPlace(bool hasData, int rank, const std::string& name, const std::string& scoreString,
                   std::function<void()> action);

private:
    Ref<Text> _textRank;
    Ref<Text> _textName;
    Ref<Text> _textScore;
    Ref<Node> _goMark;
    Ref<Button> _buttonInfo;
};

}  // namespace ember

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;

/// One choice of a mark editor: a part's picture or a colour's swatch, which calls back when tapped.
/// The guild's and the shock troop's editors share it.
class UIGuildMarkIcon : public Component {
public:
    using IconHandler = std::function<void(UIGuildMarkIcon&)>;

    void SetUI(int64_t id, const std::string& spriteName, std::function<void()> onClick);
    void SetUI(int64_t id, Color color, std::function<void()> onClick);
    void SetUI(int64_t id, const std::string& spriteName, IconHandler onClick);
    /// A covered choice is darkened.
    void SetCoverObj(bool active);
    void OnIconClick();

    int64_t Id = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> GuildMarkImage;
    Ref<Node> CoverObj;
    std::function<void()> onClick;
    IconHandler onIconClick;
};

/// Shows `count` choices under `holder`, making icons from the shared template where the list has too
/// few, and moves the editor's highlight, which `selector` keeps, onto the choice at `selected`. `fill`
/// draws choice i into its icon; the icons beyond `count` stay as they were.
void ShowMarkChoices(std::vector<Ref<UIGuildMarkIcon>>& icons, Node& holder, int count, int selected,
                     Ref<Node>& selector, const std::function<void(UIGuildMarkIcon&, int)>& fill);

}  // namespace ember

/*
 * Draws one selectable option of a guild mark, either a sprite or a colour swatch, and passes its
 * click to a handler. An icon holds two kinds of handler, one called without arguments and one
 * given the icon itself, and each SetUI stores one and clears the other. ShowMarkChoices reuses a
 * caller's icons to lay out a row of options and moves a single selection frame to the chosen one.
 */
#include "screens/guild/UIGuildMarkIcon.h"

#include "core/resources/ResourceManager.h"
#include "core/scene/Nodes.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {
namespace {

constexpr const char* SWATCH_SPRITE = "shape_rounded";
constexpr const char* SELECT_FX = "UI_Fx_Universal_Loop2";
constexpr const char* OPTION_TEMPLATE = "UIGuildMarkIcon";

/// A list's frame is its own and moves to the choice: a pooled one counts as idle while its list is
/// hidden, and would be lent to the next list drawn.
void FrameChoice(Ref<Node>& selector, Node& option) {
    // The caller owns the selector and passes the same one each time: the first choice creates the
    // frame, later ones only move it. Keeping the local pose seats it on the new option just as it
    // sat on the old one.
    if (selector) {
        selector->SetParent(&option, KeepPose::LOCAL);
        selector->SetActive(true);
    } else if (ResourceManager* resources = ResourceManager::Find()) {
        selector = resources->GetGameObject(ResourceType::FX_UI, SELECT_FX, &option);
    }
}

}  // namespace

REGISTER_COMPONENT(UIGuildMarkIcon);

void UIGuildMarkIcon::Bind(Bindings& b) {
    b("GuildMarkImage", GuildMarkImage);
    b.Optional("CoverObj", CoverObj);
    b.Handler("OnIconClick", &UIGuildMarkIcon::OnIconClick);
}

void UIGuildMarkIcon::SetUI(int64_t id, const std::string& spriteName, std::function<void()> handler) {
    Id = id;
    onClick = std::move(handler);
    // Icons are reused, so the other handler is cleared lest one from an earlier use linger.
    onIconClick = nullptr;
    ResourceManager::SetSprite(GuildMarkImage, ResourceType::ATLAS_PUBLIC, spriteName);
    // Takes off the tint a swatch may have left on the same image.
    GuildMarkImage->SetColor(Color::White());
}

void UIGuildMarkIcon::SetUI(int64_t id, Color color, std::function<void()> handler) {
    Id = id;
    onClick = std::move(handler);
    onIconClick = nullptr;
    // A swatch is the plain shape in the colour.
    ResourceManager::SetSprite(GuildMarkImage, ResourceType::ATLAS_PUBLIC, SWATCH_SPRITE);
    GuildMarkImage->SetColor(color);
}

void UIGuildMarkIcon::SetUI(int64_t id, const std::string& spriteName, IconHandler handler) {
    Id = id;
    onClick = nullptr;
    onIconClick = std::move(handler);
    ResourceManager::SetSprite(GuildMarkImage, ResourceType::ATLAS_PUBLIC, spriteName);
}

// The tint is set in both cases and replaces the colour given by SetUI, so a cover change belongs
// after it.
void UIGuildMarkIcon::SetCoverObj(bool active) {
    Common::SetActive(CoverObj.Get(), active);
    CommonUI::SetCustomColor(GuildMarkImage, active ? CustomColorType::BLACK : CustomColorType::WHITE);
}

void UIGuildMarkIcon::OnIconClick() {
    if (onClick) {
        onClick();
    } else if (onIconClick) {
        onIconClick(*this);
    }
}

void ShowMarkChoices(std::vector<Ref<UIGuildMarkIcon>>& icons, Node& holder, int count, int selected,
                     Ref<Node>& selector, const std::function<void(UIGuildMarkIcon&, int)>& fill) {
    for (int i = 0; i < count; ++i) {
        // The vector only grows: with 3 icons and a count of 5, indexes 3 and 4 are instantiated
        // and 0 to 2 are reused.
        if (i >= static_cast<int>(icons.size())) {
            icons.emplace_back(Templates::Instantiate<UIGuildMarkIcon>(OPTION_TEMPLATE, &holder));
        }
        UIGuildMarkIcon& option = *icons[i];
        // A selected index outside 0 to count - 1 matches no option and leaves the frame where it
        // was.
        if (i == selected) {
            FrameChoice(selector, option.GetNode());
        }
        // Filled before it is activated, so an option does not appear with its earlier content.
        fill(option, i);
        option.GetNode().SetActive(true);
    }
}

}  // namespace ember

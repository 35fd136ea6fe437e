#pragma once

#include "engine/scene/Component.h"

namespace ember {

class UIReuseScrollView;

/// The guild panel's store tab: the list of the guild store's products.
class ViewGuildStorePage : public Component {
public:
    ViewGuildStorePage& SetActive(bool active);

    UIReuseScrollView& GuildStoreItemListView() const { return *_guildStoreItemListView; }

    void Bind(Bindings& b) override;

private:
    Ref<UIReuseScrollView> _guildStoreItemListView;
};

}  // namespace ember

#include "screens/guild/UISelectGuildMarkColorPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/scene/Nodes.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "screens/guild/GuildMarkPicture.h"
#include "screens/guild/UIGuildMarkIcon.h"
#include "screens/guild/UISelectGuildMarkPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* SELECT_FX = "UI_Fx_Universal_Loop2";
constexpr const char* OPTION_TEMPLATE = "UIGuildMarkIcon";
constexpr int CHOICE_SIZE = 2;

}  // namespace

REGISTER_COMPONENT(UISelectGuildMarkColorPopup);

void UISelectGuildMarkColorPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_trsUIGuildMarkIconHolder", _trsUIGuildMarkIconHolder);
    b.Handler("OnConfirmBtnClick", &UISelectGuildMarkColorPopup::OnConfirmBtnClick);
}

void UISelectGuildMarkColorPopup::OnOpen(Choice attachment) {
    attachment.resize(CHOICE_SIZE, 0);
    _colorIndexs = std::move(attachment);
    SetColorUI();
}

void UISelectGuildMarkColorPopup::SetColorUI() {
    Common::SetActive(selectColorFxObj.Get(), false);
    const GuildMarkMap map = GuildMarkPicture::BuildMarkMap();
    const auto colors = map.find(vantel::GuildMarkType::Color);
    const int count = colors == map.end() ? 0 : static_cast<int>(colors->second.size());
    for (int i = 0; i < count; ++i) {
        if (i >= static_cast<int>(UIMarkIcons.size())) {
            UIMarkIcons.emplace_back(
                Templates::Instantiate<UIGuildMarkIcon>(OPTION_TEMPLATE, _trsUIGuildMarkIconHolder));
        }
        UIGuildMarkIcon& option = *UIMarkIcons[i];
        if (i == _colorIndexs[1]) {
            if (ResourceManager* resources = ResourceManager::Find()) {
                selectColorFxObj = resources->AddFx(ResourceType::FX_UI, SELECT_FX, &option.GetNode());
            }
        }
        option.SetUI(i, GuildMarkPicture::ColorAt(map, i), [this, i] {
            _colorIndexs[1] = i;
            SetColorUI();
        });
        option.GetNode().SetActive(true);
    }
}

void UISelectGuildMarkColorPopup::OnConfirmBtnClick() {
    if (const Ref<UISelectGuildMarkPopup> editor = UIManagedPanel::Get<UISelectGuildMarkPopup>()) {
        editor->RefreshColorUI(_colorIndexs[0], _colorIndexs[1]);
    }
    PopPanel();
}

}  // namespace ember

#include "screens/guild/UISelectGuildMarkColorPopup.h"

#include "core/scene/Nodes.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "screens/guild/GuildMarkPicture.h"
#include "screens/guild/UIGuildMarkIcon.h"
#include "screens/guild/UISelectGuildMarkPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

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
    ShowMarkChoices(UIMarkIcons, *_trsUIGuildMarkIconHolder, count, _colorIndexs[1], selectColorFxObj,
                    [&](UIGuildMarkIcon& option, int i) {
                        option.SetUI(i, GuildMarkPicture::ColorAt(map, i), [this, i] {
                            _colorIndexs[1] = i;
                            SetColorUI();
                        });
                    });
}

void UISelectGuildMarkColorPopup::OnConfirmBtnClick() {
    if (const Ref<UISelectGuildMarkPopup> editor = UIManagedPanel::Get<UISelectGuildMarkPopup>()) {
        editor->RefreshColorUI(_colorIndexs[0], _colorIndexs[1]);
    }
    PopPanel();
}

}  // namespace ember

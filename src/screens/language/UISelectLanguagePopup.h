#pragma once

#include <vector>

#include "engine/scene/Templates.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UISelectLanguageBtn;

/// The choice of the language of the game's texts: a button a language, the chosen one lit. A confirmed
/// choice takes effect when the game starts again, which it then does.
class UISelectLanguagePopup : public UIManagedPanel {
public:
    void RefreshButtons();

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void SetButtons();

    TemplateRef selectLanguageBtnPrefab;
    Ref<Node> scroll_view;
    std::vector<Ref<UISelectLanguageBtn>> btns;
};

}  // namespace ember

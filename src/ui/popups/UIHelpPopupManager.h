#pragma once

#include "core/singletons/SingletonObject.h"
#include "engine/base/TextId.h"
#include "ui/popups/PopupMaker.h"
#include "ui/popups/UIHelpPopup.h"

namespace ember {

/// Opens a fresh help popup for each request, which destroys itself once it is closed or hidden.
class UIHelpPopupManager : public SingletonObject<UIHelpPopupManager> {
public:
    /// A popup that cannot be made is reported, and the result is absent.
    static Ref<UIHelpPopup> CreateHelpPopup(std::string_view title, std::string_view help);
    static Ref<UIHelpPopup> CreateHelpPopup(TextId title, TextId help);

    /// The newest that is still open.
    static Ref<UIHelpPopup> GetNowHelpPopup();

    void Bind(Bindings& b) override;

private:
    PopupMaker<UIHelpPopup> helpPopups{"HelpPopupPrefab"};
};

}  // namespace ember

#pragma once

#include "core/singletons/SingletonObject.h"
#include "screens/common_popups/UIInputTextPopup.h"
#include "ui/popups/PopupMaker.h"

namespace ember {

/// Opens a fresh text popup for each request, and remembers those that are still open.
class UIInputTextPopupManager : public SingletonObject<UIInputTextPopupManager> {
public:
    /// A popup that cannot be made is reported, and the result is absent.
    static Ref<UIInputTextPopup> CreateInputTextPopup(std::string_view titleText, std::string_view btnText,
                                                      UIInputTextPopup::Action btnClick, int category);

    /// The newest that is still open.
    static Ref<UIInputTextPopup> GetNowInputTextPopup();

    void Bind(Bindings& b) override;

private:
    PopupMaker<UIInputTextPopup> inputTextPopupList{"InputTextPopupPrefab"};
};

}  // namespace ember

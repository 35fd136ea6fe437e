#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "screens/arena/RankingMarkLayers.h"

namespace ember {

class Button;
class Text;

/// The troop panel's face for a member: the troop's mark, name, members and notice, the edit buttons that
/// the member's position allows, and the member list, management and translation buttons. It shows only
/// what it is given.
class ViewShockTroopInfoPage : public Component {
public:
    ViewShockTroopInfoPage& SetActive(bool active);
    ViewShockTroopInfoPage& SetTextShockTroopName(const std::string& text);
    ViewShockTroopInfoPage& SetTextMemberCount(const std::string& text);
    ViewShockTroopInfoPage& SetTextNotice(const std::string& text);
    ViewShockTroopInfoPage& SetActiveMarkEditButton(bool active);
    ViewShockTroopInfoPage& SetActiveNameEditButton(bool active);
    ViewShockTroopInfoPage& SetActiveNoticeEditButton(bool active);
    ViewShockTroopInfoPage& SetActiveTranslate(bool active);
    ViewShockTroopInfoPage& SetOnClickMarkEdit(std::function<void()> action);
    ViewShockTroopInfoPage& SetOnClickNameEdit(std::function<void()> action);
    ViewShockTroopInfoPage& SetOnClickNoticeEdit(std::function<void()> action);
    ViewShockTroopInfoPage& SetOnClickMemberInfo(std::function<void()> action);
    ViewShockTroopInfoPage& SetOnClickManagement(std::function<void()> action);
    ViewShockTroopInfoPage& SetOnClickTranslate(std::function<void()> action);

    /// Background, deco, mark.
    MarkLayerImages MarkImages() const { return {ImageMarkBackground, ImageMarkDeco, ImageMark}; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textShockTroopName;
    Ref<Text> _textMemberCount;
    Ref<Text> _textNotice;
    Ref<Button> _buttonMarkEdit;
    Ref<Button> _buttonNameEdit;
    Ref<Button> _buttonNoticeEdit;
    Ref<Button> _buttonMemberInfo;
    Ref<Button> _buttonManagement;
    Ref<Button> _buttonTranslate;
    Ref<Image> ImageMarkBackground;
    Ref<Image> ImageMarkDeco;
    Ref<Image> ImageMark;
};

}  // namespace ember

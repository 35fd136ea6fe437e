#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Slider;
class Text;
class UICharacterIcon;

/// One gate fight of the labyrinth: the attacker on the left, the defender on the right, with their names,
/// who won, the debuffs each carried, the hit points each had left and how long ago it ended.
class ViewDemonTownLabyrinthBattleRecordSlot : public Component {
public:
    ViewDemonTownLabyrinthBattleRecordSlot& SetActive(bool active);
    ViewDemonTownLabyrinthBattleRecordSlot& SetTextLeftName(const std::string& text);
    ViewDemonTownLabyrinthBattleRecordSlot& SetTextRightName(const std::string& text);
    ViewDemonTownLabyrinthBattleRecordSlot& SetTextCreateTime(const std::string& text);
    ViewDemonTownLabyrinthBattleRecordSlot& SetTextLeftDebuffCount(const std::string& text);
    ViewDemonTownLabyrinthBattleRecordSlot& SetTextRightDebuffCount(const std::string& text);
    ViewDemonTownLabyrinthBattleRecordSlot& SetLeftHPText(const std::string& text);
    ViewDemonTownLabyrinthBattleRecordSlot& SetRightHPText(const std::string& text);
    ViewDemonTownLabyrinthBattleRecordSlot& SetActiveLeftWin(bool active);
    ViewDemonTownLabyrinthBattleRecordSlot& SetActiveRightWin(bool active);
    ViewDemonTownLabyrinthBattleRecordSlot& SetActiveLeftDebuffIcon(bool active);
    ViewDemonTownLabyrinthBattleRecordSlot& SetActiveRightDebuffIcon(bool active);
    /// Replaces the portrait's tap; without an action it takes none.
    ViewDemonTownLabyrinthBattleRecordSlot& SetOnClickLeftProfile(std::function<void()> action);
    ViewDemonTownLabyrinthBattleRecordSlot& SetOnClickRightProfile(std::function<void()> action);

    UICharacterIcon& LeftCharacterIcon() const { return *leftCharacterIcon; }
    UICharacterIcon& RightCharacterIcon() const { return *rightCharacterIcon; }
    Slider& SliderLeftHP() const { return *sliderLeftHP; }
    Slider& SliderRightHP() const { return *sliderRightHP; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textLeftName;
    Ref<Text> _textRightName;
    Ref<Text> _textCreatedTime;
    Ref<Node> _goLeftWin;
    Ref<Node> _goRightWin;
    Ref<Button> _buttonLeftProfile;
    Ref<Button> _buttonRightProfile;
    Ref<Node> _goLeftDebuffIcon;
    Ref<Node> _goRightDebuffIcon;
    Ref<Text> _textLeftDebuffCount;
    Ref<Text> _textRightDebuffCount;
    Ref<Text> _textLeftHP;
    Ref<Text> _textRightHP;
    Ref<UICharacterIcon> leftCharacterIcon;
    Ref<UICharacterIcon> rightCharacterIcon;
    Ref<Slider> sliderLeftHP;
    Ref<Slider> sliderRightHP;
};

}  // namespace ember

#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Node;
class Text;

/// One content's entry in the battle field selection: the attacks and time left today, its season and
/// servers, and the record, enter and ranking buttons. Every setter returns the slot, so calls chain.
class ViewBattleFieldEnterSlot : public Component {
public:
    ViewBattleFieldEnterSlot& SetTextName(const std::string& text);
    ViewBattleFieldEnterSlot& SetTextRemainTime(const std::string& text);
    ViewBattleFieldEnterSlot& SetTextAttackCount(const std::string& text);
    ViewBattleFieldEnterSlot& SetTextSeasonRemainTime(const std::string& text);
    ViewBattleFieldEnterSlot& SetTextGroupServers(const std::string& text);
    ViewBattleFieldEnterSlot& SetOnClickRecord(std::function<void()> action);
    ViewBattleFieldEnterSlot& SetOnClickEnter(std::function<void()> action);
    ViewBattleFieldEnterSlot& SetOnClickRanking(std::function<void()> action);
    ViewBattleFieldEnterSlot& SetActive(bool active);
    ViewBattleFieldEnterSlot& SetActiveInfo(bool active);
    ViewBattleFieldEnterSlot& SetActiveLock(bool active);
    ViewBattleFieldEnterSlot& SetActiveEmpty(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Text> _textRemainTime;
    Ref<Text> _textAttackCount;
    Ref<Text> _textSeasonRemainTime;
    Ref<Text> _textGroupServers;
    Ref<Button> _buttonRecord;
    Ref<Button> _buttonEnter;
    Ref<Button> _buttonRanking;
    Ref<Node> _goInfo;
    Ref<Node> _goLock;
    Ref<Node> _goEmpty;
};

}  // namespace ember

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class ViewCurrencyCircleSlot;
class ViewProfileSlot;

/// A town of the invasion list: its owner, stage and server, the thief while someone raids it, the stocks
/// of its lumber mill, and the way to its detail. It shows only what it is given.
class ViewDemonTownInvadeListSlot : public Component {
public:
    ViewDemonTownInvadeListSlot& SetTextRanking(const std::string& text);
    ViewDemonTownInvadeListSlot& SetTextServer(const std::string& text);
    ViewDemonTownInvadeListSlot& SetTextName(const std::string& text);
    ViewDemonTownInvadeListSlot& SetTextStage(const std::string& text);
    ViewDemonTownInvadeListSlot& SetActiveRankinagText(bool active);
    ViewDemonTownInvadeListSlot& SetActiveServerText(bool active);
    ViewDemonTownInvadeListSlot& SetActiveThiefIcon(bool active);
    ViewDemonTownInvadeListSlot& SetActiveMoveButton(bool active);
    ViewDemonTownInvadeListSlot& SetActive(bool active);
    /// The move's only handler; none for null.
    ViewDemonTownInvadeListSlot& SetOnClickMove(std::function<void()> action);

    const std::vector<Ref<ViewCurrencyCircleSlot>>& CurrencyCircleSlots() const {
        return ViewCurrencyCircleSlots;
    }
    ViewProfileSlot& ProfileSlot() const { return *_viewProfileSlot; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textRanking;
    Ref<Text> _textServer;
    Ref<Text> _textName;
    Ref<Text> _textStage;
    Ref<Button> _buttonMove;
    Ref<Node> _goRankingText;
    Ref<Node> _goServerText;
    Ref<Node> _goThiefIcon;
    std::vector<Ref<ViewCurrencyCircleSlot>> ViewCurrencyCircleSlots;
    Ref<ViewProfileSlot> _viewProfileSlot;
};

}  // namespace ember

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class UIReddot;

/// Shows the stars up to and including that grade, so grade 0 shows one and -1 none.
void ShowStarGrade(const std::vector<Ref<Node>>& stars, int starGrade);

/// What the cards of the companions share: a count, the worn and locked marks, the stars, a red dot and the
/// tap that opens the companion. The screen that owns a card fills it; each setter returns the card itself,
/// so that the calls chain.
template <class Card>
class CompanionCard : public Component {
public:
    using OnClick = std::function<void()>;

    Card& SetTextCount(const std::string& text);
    /// A null action leaves the card without a handler.
    Card& SetOnClickDetail(OnClick action);
    Card& SetActive(bool flag);
    Card& SetActiveEquip(bool flag);
    Card& SetActiveLock(bool flag);
    /// Shows stars up to and including that grade, so grade 0 shows one and -1 none.
    Card& SetStarGrade(int starGrade);
    void OnClickDetail();

    std::vector<Ref<Node>> GoStars;
    Ref<UIReddot> RedDot;

protected:
    /// The names that every card binds; a card binds its own after these.
    void BindCard(Bindings& b);

    Ref<Text> _textCount;
    Ref<Node> _goEquip;
    Ref<Button> _buttonDetail;
    Ref<Node> _goLock;

private:
    Card& Self() { return static_cast<Card&>(*this); }

    OnClick onClickDetail;
};

}  // namespace ember

/*
 * Declares a popup whose shown level, _summonLevel, stays between MIN_LEVEL and MAX_LEVEL as long
 * as changes go through ChangeDifficulty.
 */
#pragma once

#include <vector>

#include "tables/types/SummonType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;

/// A summon's level, from 1 to 9, chosen with two arrows.
class UISummonChanceInfoPopup : public UIManagedPanel {
public:
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 9;

    void Open(SummonType summonType);
    void Init();
    void SetUI() { SetViewDifficulty(); }
    void ChangeDifficulty(int changeValue);
    void SetViewDifficulty();

    int SummonLevel() const { return _summonLevel; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    std::vector<Ref<Node>> _viewSummonChanceSlots;
    Ref<Button> _buttonLeft;
    Ref<Button> _buttonRight;
    Ref<Text> _textLevel;
    Ref<Button> _buttonClose;

    SummonType _summonType = SummonType::DOLL;
    // Outlives a single opening, so that the handlers are attached on the first Init and later
    // calls just redraw the level.
    bool _isInitialized = false;
    int _summonLevel = MIN_LEVEL;
};

}  // namespace ember

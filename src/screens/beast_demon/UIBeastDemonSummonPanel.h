#pragma once

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIGachaSlotSummonButton;

/// Draws beast demons from the server, one or five at a time. A single draw takes the day's basic summon,
/// paid with amethyst, while one is left and the player has not excluded it; every other draw takes tickets.
class UIBeastDemonSummonPanel : public UIManagedPanel {
public:
    void Open(bool isEvent);
    void SetUI() { RefreshUI(false); }
    void RefreshUI(bool reset);
    void OnClickSummon(int count);

    bool IsExclude() const { return _isExclude; }

    void Bind(Bindings& b) override;
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override {}
    void OnMaximize() override {}

protected:
    /// The costs and the summons left as the status and the bag have them; the exclusion stays as chosen.
    void Redraw() override;

private:
    /// A single draw while a daily basic summon is left and not excluded.
    bool IsDailyBasicSummon(int count) const;
    void Init();
    Task<> OpenRoutine();
    void OnNewDay();
    Task<> ReloadStatus();
    Task<> SummonRoutine(int summonType, int count);
    void OnClickSummonOne() { OnClickSummon(1); }
    void OnClickSummonFive() { OnClickSummon(5); }
    void OnClickStore();
    void OnClickHelp();
    void OnClickChance();
    void OnClickExclude();

    Ref<UIGachaSlotSummonButton> _summonOneButton;
    Ref<UIGachaSlotSummonButton> _summonFiveButton;
    Ref<Node> _buttonChance;
    Ref<Node> _goExcludeCheck;
    Ref<Text> _textSummonCount;

    bool _isEvent = false;
    bool _isExclude = false;
    bool _isInitialized = false;
};

}  // namespace ember

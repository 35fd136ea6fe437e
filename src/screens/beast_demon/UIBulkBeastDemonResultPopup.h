#pragma once

#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class BeastDemonCache;
class BeastDemonUpgradeCache;
}  // namespace ember::Player

namespace ember {

class Text;
class ViewBeastDemonSlot;
class ViewSoulEffectSlot;

/// The beast demon that a promotion, combination, craft from pieces or replace has just made: its picture,
/// stars and name and, for promotions and combinations, the values that changed. Its one filler per kind
/// takes what the player sees, and a callback that runs once when the player closes it.
class UIBulkBeastDemonResultPopup : public UIManagedPanel {
public:
    using Callback = std::function<void()>;

    void SetBeastDemonPromoteUI(const Player::BeastDemonUpgradeCache& current,
                                const Player::BeastDemonUpgradeCache& next, Callback callback = {});
    void SetBeastDemonPieceCombineUI(const Player::BeastDemonCache& cache, int count, Callback callback = {});
    void SetBeastDemonCombineUI(const Player::BeastDemonCache& cache, int slotsBefore, int slotsAfter,
                                Callback callback = {});
    void SetBeastDemonReplaceUI(const Player::BeastDemonCache& cache, Callback callback = {});

    /// The back key closes it as its button does.
    void OnBackBtnClick() override;
    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    void OnClickClose();
    void ShowBeastDemon(const Player::BeastDemonCache& cache, TextId title, int starGrade,
                        const std::string& count, Callback callback);
    void HideRows();

    Ref<ViewBeastDemonSlot> _viewBeastDemonSlot;
    Ref<Text> _textTitle;
    Ref<Text> _textName;
    std::vector<Ref<ViewSoulEffectSlot>> _viewSoulEffectSlots;
    Ref<Node> _goEffectList;
    Callback _callback;
};

}  // namespace ember

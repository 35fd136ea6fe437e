#pragma once

#include <functional>
#include <memory>

#include "player/models/orbs/Orb.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIReuseScrollView;
class ViewOrbSlot;

/// Picks one owned orb: every orb for a scroll, or the free orbs that match a slot of an alchemy recipe.
/// The orb info popup that a row opens makes the choice.
class UISelectOrbInventoryPopup : public UIManagedPanel {
public:
    using OrbCallback = std::function<void(std::shared_ptr<Player::OrbCache>)>;
    /// A filter value that matches every orb.
    static constexpr int ANY = -1;

    /// Finds the picker and opens it over every owned orb.
    static void OpenPicker(OrbCallback callback);

    void Open(OrbCallback callback);
    void Open(int type, int grade, int enchantLevel, int setId, Player::OrbDetailType orbDetailType);
    /// Lists the free orbs by the stored filter again.
    void OnCallback(const std::shared_ptr<Player::OrbCache>& orb);

    const Player::OrbList& Listed() const { return _orbCaches; }

    /// Whether the orb is neither set in a companion nor locked, and meets each filter value.
    static bool IsFreeMatch(const Player::OrbCache& orb, int type, int grade, int enchantLevel, int setId);

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The free orbs that match the picker, as the last list holds them; the list keeps its place.
    void Redraw() override;

private:
    void Init();
    /// The orbs that the picker offers now.
    void Collect();
    /// `reset` puts the list at its top, as an opening does.
    void ShowList(bool reset);
    void OnUpdateOrb(int index, ViewOrbSlot& slot);
    int OnGetOrbCount() const { return static_cast<int>(_orbCaches.size()); }

    Ref<Node> _textEmpty;
    Ref<UIReuseScrollView> _orbListView;

    Player::OrbList _orbCaches;
    int _type = ANY;
    int _grade = ANY;
    int _enchantLevel = ANY;
    int _setId = ANY;
    Player::OrbDetailType _orbDetailType = Player::OrbDetailType::Scroll;
    OrbCallback _callback;
    bool _isInitialized = false;
};

}  // namespace ember

#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Bindings.h"
#include "ui/TargetOrOwn.h"
#include "ui/tweens/TweenBase.h"

namespace ember {

/// A field of a tween with the name under which its templates give it.
template <class T>
struct NamedField {
    std::string_view name;
    T& field;
};

/// A tween's target and its two poses.
template <class Target, class Value>
struct PoseFields {
    NamedField<Ref<Target>> target;
    NamedField<Value> start;
    NamedField<Value> end;
};

/// Carries one target from a start pose to an end pose; without a target it moves its own `Target`. `Self`
/// keeps the target and the poses under their own names, hands them out from `Poses()`, and says in `Show`
/// how a pose looks on the target.
template <class Self, class Target>
class PoseTween : public TweenBase {
public:
    void OnUpdateTween(float value) final {
        const auto poses = Me().Poses();
        if (Target* shown = TargetOrOwn(poses.target.field, *this)) {
            Self::Show(*shown, Blend(poses.start.field, poses.end.field, value));
        }
    }

    void Bind(Bindings& b) final {
        TweenBase::Bind(b);
        const auto poses = Me().Poses();
        b.Optional(poses.target.name, poses.target.field);
        b(poses.start.name, poses.start.field);
        b(poses.end.name, poses.end.field);
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

/// Fades a list of targets and leaves their colours; a destroyed one is passed over. `Self` says in
/// `ShowAlpha` how an alpha looks on one target.
template <class Self, class Target>
class AlphaTween : public TweenBase {
public:
    void OnUpdateTween(float value) final {
        const float alpha = Blend(StartAlpha, EndAlpha, value);
        for (Target* target : TargetList) {
            if (target) {
                Self::ShowAlpha(*target, alpha);
            }
        }
    }

    void Bind(Bindings& b) final {
        TweenBase::Bind(b);
        b("TargetList", TargetList);
        b("StartAlpha", StartAlpha);
        b("EndAlpha", EndAlpha);
    }

    std::vector<Ref<Target>> TargetList;
    float StartAlpha = 0;
    float EndAlpha = 0;
};

}  // namespace ember

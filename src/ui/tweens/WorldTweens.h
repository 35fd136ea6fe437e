#pragma once

#include "ui/tweens/PoseTween.h"

// Tweens for what stands in the world. One without a `TargetTr` moves its own node.

namespace ember {

class SpriteRenderer;

/// Moves a node.
class TweenPosition : public PoseTween<TweenPosition, Node> {
public:
    static void Show(Node& target, Vector3 position);
    PoseFields<Node, Vector3> Poses() {
        return {{"TargetTr", TargetTr}, {"StartPos", StartPos}, {"EndPos", EndPos}};
    }

    Ref<Node> TargetTr;
    Vector3 StartPos;
    Vector3 EndPos;
};

/// Turns a node by the z of its angles, through every degree between them rather than the short way round.
class TweenRotation : public PoseTween<TweenRotation, Node> {
public:
    static void Show(Node& target, Vector3 euler);
    PoseFields<Node, Vector3> Poses() {
        return {{"TargetTr", TargetTr}, {"StartEuler", StartEuler}, {"EndEuler", EndEuler}};
    }

    Ref<Node> TargetTr;
    Vector3 StartEuler;
    Vector3 EndEuler;
};

/// Scales a node.
class TweenScale : public PoseTween<TweenScale, Node> {
public:
    static void Show(Node& target, Vector3 scale);
    PoseFields<Node, Vector3> Poses() {
        return {{"TargetTr", TargetTr}, {"StartScale", StartScale}, {"EndScale", EndScale}};
    }

    Ref<Node> TargetTr;
    Vector3 StartScale = Vector3::One();
    Vector3 EndScale = Vector3::One();
};

/// Fades sprites, and leaves their tints.
class TweenAlpha : public AlphaTween<TweenAlpha, SpriteRenderer> {
public:
    static void ShowAlpha(SpriteRenderer& target, float alpha);
};

}  // namespace ember

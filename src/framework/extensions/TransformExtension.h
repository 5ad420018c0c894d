#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "framework/extensions/ValueExtension.h"

// Shorthands on a node's place in the tree and on the screen, for what Node does not already do in one call. Those
// that take a pointer do nothing when it is null.
namespace TransformExtension {

inline Node& LocalPositionX(Node& node, float x) {
    return node.SetLocalPosition(NewX(node.LocalPosition(), x));
}
inline Node& LocalPositionY(Node& node, float y) {
    return node.SetLocalPosition(NewY(node.LocalPosition(), y));
}
inline Node& LocalPositionReset(Node& node) {
    return node.SetLocalPosition({});
}
inline Node& PositionX(Node& node, float x) {
    return node.SetWorldPosition(NewX(node.WorldPosition(), x));
}
inline Node& PositionY(Node& node, float y) {
    return node.SetWorldPosition(NewY(node.WorldPosition(), y));
}
inline Node& PositionReset(Node& node) {
    return node.SetWorldPosition({});
}
inline Node& LocalRotationReset(Node& node) {
    return node.SetRotation(0);
}
// These two turn the node as seen in the world.
inline Node& Rotation(Node& node, float degrees) {
    return node.SetRotation(node.Rotation() + degrees - node.WorldRotation());
}
inline Node& RotationReset(Node& node) {
    return Rotation(node, 0);
}
inline Node& LocalScaleX(Node& node, float x) {
    return node.SetScale(NewX(node.Scale(), x));
}
inline Node& LocalScaleY(Node& node, float y) {
    return node.SetScale(NewY(node.Scale(), y));
}
inline Node& LocalScaleReset(Node& node) {
    return node.SetScale(1);
}
// World units for each of the node's own.
inline Vec2 GetLossyScale(const Node& node) {
    return node.CanvasScale() / kCanvasUnitsPerWorldUnit;
}

// Position zero, no rotation, scale one.
Node* Reset(Node* node);
// Takes the target's parent, local position, rotation and scale.
Node* CopyInfo(Node* node, const Node* targetTransform);

Node* Parent(Node* node, Node& parent, bool worldPositionStays = false);
Node* SiblingIndex(Node* node, int index);
Node* FirstSibling(Node* node);
Node* LastSibling(Node* node);
std::optional<std::string> GetPath(const Node* node);
Node* SetActiveAllChildren(Node* node, bool active, bool recursive = false);
Node* DestroyAllChildren(Node* node, float defaultDelay = 0);

// The first child that the predicate accepts; without a predicate, the first child.
Node* FindChild(const Node* node, const std::function<bool(Node&)>& predicate);
Node* FindFirstActiveChild(const Node* node);
Node* FindFirstInactiveChild(const Node* node);

// The same for children that each carry a T.
template <class T>
T* FindChild(const Node* node, const std::function<bool(T&)>& predicate) {
    Node* found = FindChild(node, [&](Node& child) { return !predicate || predicate(child.Require<T>()); });
    return found ? &found->Require<T>() : nullptr;
}
template <class T>
T* FindFirstActiveChild(const Node* node) {
    return FindChild<T>(node, [](T& child) { return child.node.IsActiveSelf(); });
}
template <class T>
T* FindFirstInactiveChild(const Node* node) {
    return FindChild<T>(node, [](T& child) { return !child.node.IsActiveSelf(); });
}

// The rectangle in world units, taking the pivot to be its centre.
Rect GetWordRect(const Node* node);
// Whether a world position, or else a screen position from the bottom left, lies in that rectangle scaled by rectScale.
bool IsPositionIn(const Node* node, Vec2 position, bool worldSpace = true, float rectScale = 1);

}  // namespace TransformExtension

namespace RectTransformExtension {

inline Node& AnchorPosX(Node& node, float x) {
    return node.SetAnchoredPosition(NewX(node.AnchoredPosition(), x));
}
inline Node& AnchorPosY(Node& node, float y) {
    return node.SetAnchoredPosition(NewY(node.AnchoredPosition(), y));
}
inline Node& SetSizeWidth(Node& node, float width) {
    return node.SetSizeDelta(NewX(node.SizeDelta(), width));
}
inline Node& SetSizeHeight(Node& node, float height) {
    return node.SetSizeDelta(NewY(node.SizeDelta(), height));
}

// In world units.
Vec2 GetWorldSize(const Node& node);
Vec2 GetCenterPosition(const Node& node);
// The centre of the node's rectangle in the target's space.
Vec2 RelativePosition(const Node& node, const Node& target);

}  // namespace RectTransformExtension

namespace EventSystemExtension {

// Whether anything, or that very node, catches the pointer at a point of the canvas.
bool IsPointerOverUIObject(Vec2 inputPosition, const Node* uiObject = nullptr);
// The same where the pointer is; false unless it is held down.
bool IsPointerOverUIObject();

}  // namespace EventSystemExtension

/*
 * Moves, reorders, searches and measures nodes, and tests what lies under the pointer. World sizes
 * and rectangles come from a node's own size by way of its canvas scale or transform, and the test
 * of a position builds on the same world rectangle. The searches by active state hand a predicate
 * to the one general child search.
 */
#include "framework/extensions/TransformExtension.h"

#include "engine/ui/Input.h"

Node* TransformExtension::Reset(Node* node) {
    if (node) node->SetLocalPosition({}).SetRotation(0).SetScale(1);
    return node;
}

Node* TransformExtension::CopyInfo(Node* node, const Node* targetTransform) {
    if (!node || !targetTransform) return node;
    // The parent is set first, because the local position that follows counts from it. A target
    // without a parent leaves the node where it is in the tree.
    if (Node* parent = targetTransform->Parent()) node->SetParent(*parent);
    node->SetLocalPosition(targetTransform->LocalPosition());
    return &node->SetRotation(targetTransform->Rotation()).SetScale(targetTransform->Scale());
}

Node* TransformExtension::Parent(Node* node, Node& parent, bool worldPositionStays) {
    if (node) node->SetParent(parent, worldPositionStays);
    return node;
}

Node* TransformExtension::SiblingIndex(Node* node, int index) {
    if (node) node->SetSiblingIndex(index);
    return node;
}

Node* TransformExtension::FirstSibling(Node* node) {
    return SiblingIndex(node, 0);
}

Node* TransformExtension::LastSibling(Node* node) {
    if (node) node->MoveToFront();
    return node;
}

std::optional<std::string> TransformExtension::GetPath(const Node* node) {
    return node ? std::optional(node->Path()) : std::nullopt;
}

Node* TransformExtension::SetActiveAllChildren(Node* node, bool active, bool recursive) {
    if (!node) return node;
    for (Node* child : node->Children()) {
        child->SetActive(active);
        if (recursive) SetActiveAllChildren(child, active, true);
    }
    return node;
}

Node* TransformExtension::DestroyAllChildren(Node* node, float defaultDelay) {
    if (!node) return node;
    for (Node* child : node->Children()) child->Destroy(defaultDelay);
    return node;
}

Node* TransformExtension::FindChild(const Node* node, const std::function<bool(Node&)>& predicate) {
    if (!node) return nullptr;
    for (Node* child : node->Children()) {
        if (!predicate || predicate(*child)) return child;
    }
    return nullptr;
}

Node* TransformExtension::FindFirstActiveChild(const Node* node) {
    return FindChild(node, &Node::IsActiveSelf);
}

Node* TransformExtension::FindFirstInactiveChild(const Node* node) {
    return FindChild(node, std::not_fn(&Node::IsActiveSelf));
}

Rect TransformExtension::GetWordRect(const Node* node) {
    if (!node) throw NullReferenceError("[GetWordRect] transform is null");
    // Half the size in world units: 200 by 100 at a scale of 0.01 reaches 1 and 0.5 from the
    // position, so a node at (3, 2) spans (2, 1.5) to (4, 2.5).
    const Vec2 reach = node->Size() * GetLossyScale(*node) / 2.0f;
    return {node->WorldPosition() - reach, node->WorldPosition() + reach};
}

bool TransformExtension::IsPositionIn(const Node* node, Vec2 position, bool worldSpace, float rectScale) {
    // The middle of the canvas becomes the world origin, and canvas units become world units.
    if (!worldSpace) position = (position - kCanvasSize / 2.0f) / kCanvasUnitsPerWorldUnit;
    const Rect rect = GetWordRect(node);
    // The rectangle grows about its centre: a width of 4 with a rectScale of 2 reaches 4 to each
    // side, 8 in all.
    const Vec2 reach = rect.Size() * rectScale / 2.0f;
    return Rect{rect.Centre() - reach, rect.Centre() + reach}.Contains(position);
}

Vec2 RectTransformExtension::GetWorldSize(const Node& node) {
    // The size is transformed as a vector, so the node's position does not enter into it, and abs
    // keeps it positive when the node is mirrored.
    return glm::abs(node.ToCanvas().ApplyToVector(node.Size())) / kCanvasUnitsPerWorldUnit;
}

Vec2 RectTransformExtension::GetCenterPosition(const Node& node) {
    return node.WorldPosition() + node.LocalRect().Centre() * TransformExtension::GetLossyScale(node);
}

Vec2 RectTransformExtension::RelativePosition(const Node& node, const Node& target) {
    return target.ToCanvas().Unapply(node.CanvasBounds().Centre());
}

bool EventSystemExtension::IsPointerOverUIObject(Vec2 inputPosition, const Node* uiObject) {
    const std::vector<Node*> hits = Input::HitTest(inputPosition);
    return uiObject ? std::ranges::count(hits, uiObject) > 0 : !hits.empty();
}

bool EventSystemExtension::IsPointerOverUIObject() {
    return Input::IsPointerDown() && IsPointerOverUIObject(Input::PointerPosition());
}

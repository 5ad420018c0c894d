#pragma once

#include <compare>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Hooks.h"

class Graphic;

// The screen, in canvas units: its origin is its centre and y points up.
inline constexpr Vec2 kCanvasSize{750, 1334};
// Layouts are in canvas units; the rules of a battle measure distances and speeds in world units.
inline constexpr float kCanvasUnitsPerWorldUnit = 133.4f;

// Takes a subtree out of tree order: it is drawn over, and hit before, everything that sorts lower.
struct Sorting {
    int layer = 0;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

// One object of the scene: a named rectangle with a place in the tree, which does what its components make it do.
// A node owns its components and its children, and later children are drawn over earlier ones.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    // A number for the game to group nodes by; the engine does not read it.
    int layer = 0;
    // Fades the node together with everything below it.
    float alpha = 1;
    // A mask: descendants are drawn and hit only inside this node's rectangle.
    bool clipsChildren = false;
    // The pointer stops at this rectangle. Buttons set it; decoration lets the pointer through.
    bool catchesPointer = false;
    std::optional<Sorting> sorting;
    // What the node draws, if anything; the Graphic enters itself.
    Ref<Graphic> graphic;

    // Nodes are made by AddChild and Templates::Instantiate.
    explicit Node(std::string name);
    Node(const Node&) = delete;
    ~Node() override;

    // The root of the tree. It has the canvas's size and is always active.
    static Node& Stage();

    // Components.

    // On an active node the new component is created and activated at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        Component::attachingTo = this;
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Hooks::OverriddenBy<T>()));
    }
    // The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // The same, but a missing component is an error.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) throw NullReferenceError(Path() + " lacks a required component");
        return *component;
    }
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !parent ? component : parent->GetInParents<T>();
    }
    // Every T on this node and below it, in tree order. Children that are switched off are passed over unless asked
    // for.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsBelow(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const auto matches = GetAllInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Destroys one component at the end of the frame.
    void Remove(Component& component);

    // The tree.

    Node& AddChild(std::string childName, Vec2 position = {}, Vec2 size = {});
    // The child stays dormant until `build` has wired it, so no hook sees it half made.
    Node& BuildChild(std::string childName, const std::function<void(Node&)>& build);

    Node* Parent() const { return parent; }
    // Becomes the last child of `newParent`, keeping its local values or, if asked, its place in the world.
    void SetParent(Node& newParent, bool keepWorldPlace = false);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    // A copy, so it may be walked while children come and go.
    std::vector<Node*> Children() const;
    // The descendant at a path such as "Fit/Content", or null.
    Node* Find(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(parent->ChildCount() - 1); }
    // The names from the top of the tree down to this node, joined by "/".
    std::string Path() const;

    // Life.

    // The node's own switch, and whether all its ancestors' are on as well.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    void SetActive(bool value);
    // Changes whenever the node is activated or deactivated, so a holder can tell that it has been away meanwhile.
    uint32_t ActivityEpoch() const { return activityEpoch; }
    // The node goes at the end of the frame in which `delay` game seconds are over; until then it is alive.
    void Destroy(float delay = 0);
    bool IsDoomed() const { return doomed; }
    // Moves the node to the top of the tree and spares it when the scene changes.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return keptAcrossScenes; }
    // Carries out the destructions that are due. Only the frame loop calls this.
    static void DestroyDoomed();

    // The rectangle, in canvas units. Anchors are shares of the parent's rectangle, the pivot a share of this one;
    // all three start at the centre. With anchors apart the node stretches, and its size delta is what it adds.

    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Node& SetAnchoredPosition(Vec2 value);
    Vec2 SizeDelta() const { return sizeDelta; }
    Node& SetSizeDelta(Vec2 value);
    Vec2 Size() const { return Placed().size; }
    Node& SetSize(Vec2 value) { return SetSizeDelta(value - AnchorSpan()); }
    Vec2 Pivot() const { return pivot; }
    Node& SetPivot(Vec2 value);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    // Covers the parent's rectangle, less `margin` on each side.
    Node& Stretch(Vec2 margin = {});
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }

    // The transform. The local position is the pivot's, seen from the parent's pivot.

    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    Node& SetLocalPosition(Vec2 value) { return SetAnchoredPosition(value - AnchorPoint()); }
    Vec2 Scale() const { return scale; }
    Node& SetScale(Vec2 value);
    Node& SetScale(float value) { return SetScale({value, value}); }
    float Rotation() const { return rotation; }
    Node& SetRotation(float degrees);
    // A second scale, about the middle of the rectangle, by which a held button sinks without disturbing Scale.
    float PressScale() const { return pressScale; }
    Node& SetPressScale(float value);

    const Affine& ToCanvas() const { return Placed().toCanvas; }
    Vec2 CanvasPosition() const { return ToCanvas().origin; }
    Node& SetCanvasPosition(Vec2 value);
    // The upright rectangle that holds this node's on the canvas.
    Rect CanvasBounds() const;
    Vec2 CanvasScale() const { return parent ? parent->CanvasScale() * scale : scale; }

    Vec2 WorldPosition() const { return CanvasPosition() / kCanvasUnitsPerWorldUnit; }
    Node& SetWorldPosition(Vec2 value) { return SetCanvasPosition(value * kCanvasUnitsPerWorldUnit); }
    float WorldRotation() const { return parent ? parent->WorldRotation() + rotation : rotation; }
    Vec2 WorldToLocal(Vec2 point) const { return ToCanvas().Unapply(point * kCanvasUnitsPerWorldUnit); }
    Vec2 LocalToWorld(Vec2 point) const { return ToCanvas().Apply(point) / kCanvasUnitsPerWorldUnit; }

private:
    struct Placement {
        Vec2 size{};
        Affine toCanvas;
    };

    Component& Attach(std::unique_ptr<Component> component, uint8_t overriddenHooks);
    std::vector<Component*> ComponentsBelow(bool includeInactive) const;
    void CollectComponents(std::vector<Component*>& found, bool includeInactive) const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void DestroyNow();

    Vec2 AnchorSpan() const { return parent ? (anchorMax - anchorMin) * parent->Size() : Vec2{}; }
    Vec2 AnchorPoint() const;
    template <class T>
    Node& ChangePlacement(T& field, T value);
    void InvalidatePlacement();
    void Place() const;
    const Placement& Placed() const {
        if (placementIsStale) Place();
        return placement;
    }

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchoredPosition{};
    Vec2 sizeDelta{};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;
    float pressScale = 1;
    mutable Placement placement;
    mutable bool placementIsStale = true;

    uint32_t activityEpoch = 0;
    bool activeSelf = true;
    bool active = false;
    // Being built or being destroyed: inactive whatever its switch says.
    bool dormant = false;
    bool doomed = false;
    bool keptAcrossScenes = false;
};

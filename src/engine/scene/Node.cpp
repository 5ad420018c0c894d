/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, when they go and where their
 * rectangles lie on the canvas. Changes of switch, parent or dormancy pass through
 * RefreshActivity, which updates the subtree's flags and then lets Hooks act on the components it
 * collected. Remove and Destroy only queue, and DestroyDoomed carries the queue out. Geometry
 * setters mark cached placements stale, and Place works them out again on the next read, ancestors
 * first.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Lasting.h"
#include "engine/core/Time.h"

namespace {

// The queue between Remove or Destroy and DestroyDoomed. The number beside a node is the game time
// at which it is due.
struct DoomedObjects {
    std::vector<std::pair<Ref<Node>, double>> nodes;
    std::vector<Ref<Component>> components;
};

struct StageNode {
    Node node{""};
};

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Stage() {
    Node& stage = Lasting<StageNode>().node;
    // SpreadActivity needs an active parent to switch a node on, and the stage has none, so its
    // flag is set by hand.
    stage.active = true;
    stage.sizeDelta = kCanvasSize;
    return stage;
}

Component& Node::Attach(std::unique_ptr<Component> owned, uint8_t overriddenHooks) {
    Component& component = *components.emplace_back(std::move(owned));
    component.overriddenHooks = overriddenHooks;
    // The component is already in the list, so its hooks can find it through Get. On an inactive
    // node both calls do nothing, and RefreshActivity makes up for it later.
    Hooks::Create(component);
    Hooks::Reconcile(component);
    return component;
}

void Node::Remove(Component& component) {
    Lasting<DoomedObjects>().components.emplace_back(component);
}

std::vector<Component*> Node::ComponentsBelow(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(found, includeInactive);
    return found;
}

void Node::CollectComponents(std::vector<Component*>& found, bool includeInactive) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const auto& child : children) {
        // This asks for the child's own switch, not for IsActive, so a search below an inactive
        // node still finds what is switched on there.
        if (includeInactive || child->activeSelf) child->CollectComponents(found, includeInactive);
    }
}

Node& Node::AddChild(std::string childName, Vec2 position, Vec2 size) {
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent = this;
    child.active = active;
    child.anchoredPosition = position;
    child.sizeDelta = size;
    return child;
}

Node& Node::BuildChild(std::string childName, const std::function<void(Node&)>& build) {
    Node& child = AddChild(std::move(childName));
    child.dormant = true;
    // AddChild copied the parent's flag. Clearing it makes the refresh after `build` see a change
    // and wake the whole new subtree in one go.
    child.active = false;
    try {
        build(child);
    } catch (...) {
        child.Destroy();
        throw;
    }
    child.dormant = false;
    child.RefreshActivity();
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Ownership is taken out before the emptied slot is erased; otherwise the erase would delete
    // the node. The caller must hold on to the result.
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::SetParent(Node& newParent, bool keepWorldPlace) {
    if (!parent) throw std::logic_error(name + " is not in the tree");
    if (newParent.IsWithin(*this)) throw std::invalid_argument(Path() + " cannot become its own descendant");
    if (&newParent == parent) return MoveToFront();

    const Vec2 oldPosition = keepWorldPlace ? CanvasPosition() : Vec2{};
    // Worked out before the move, while the old ancestors still count. A canvas scale of 2 under a
    // parent of 4 becomes 0.5; if the new parent is flat on either axis, the local scale stays.
    if (keepWorldPlace) {
        const Vec2 parentScale = newParent.CanvasScale();
        if (parentScale.x != 0 && parentScale.y != 0) scale = CanvasScale() / parentScale;
        rotation = WorldRotation() - newParent.WorldRotation();
    }
    newParent.children.push_back(Detach());
    parent = &newParent;
    // The cached placement still refers to the old parent, and SetCanvasPosition invalidates only
    // if the anchored position changes.
    InvalidatePlacement();
    if (keepWorldPlace) SetCanvasPosition(oldPosition);
    RefreshActivity();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child of a matching name decides: "Fit/Content" looks for Content in the first
        // Fit and does not try a second one.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C; the others keep
    // their order.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

std::string Node::Path() const {
    return parent && parent != &Stage() ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // All flags are set before any hook runs. A hook may change the tree again; each step looks at the flags anew.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) Hooks::Create(*component);
    for (Component* component : affected) Hooks::Reconcile(*component);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = activeSelf && !dormant && parent && parent->active;
    // An unchanged node ends the descent, because the flags below it depend on its own.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    ++activityEpoch;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::KeepAcrossScenes() {
    keptAcrossScenes = true;
    if (parent != &Stage()) SetParent(Stage(), true);
}

void Node::Destroy(float delay) {
    if (doomed) return;
    // A delayed call leaves the flag clear, so a later call without delay can still bring the end
    // forward with a second entry.
    doomed = delay <= 0;
    Lasting<DoomedObjects>().nodes.emplace_back(this, Time::Now() + std::max(delay, 0.0f));
}

void Node::DestroyDoomed() {
    // The lists may grow while they are walked: destruction hooks destroy further objects.
    auto& [nodes, components] = Lasting<DoomedObjects>();
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = components[i];
        if (!component || component->destroyed) continue;
        Hooks::Destroy(*component);
        auto& siblings = component->node.components;
        // Searched for after the hooks, which may have added components and shifted the list.
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        DropAtFrameEnd(std::move(*place));
        siblings.erase(place);
    }
    components.clear();

    for (size_t i = 0; i < nodes.size(); ++i) {
        // A copy, since DestroyNow can grow the list and move its entries.
        const auto [node, due] = nodes[i];
        // A node that already went with an ancestor is no longer under the stage and is passed
        // over.
        if (node && due <= Time::Now() && node->IsWithin(Stage())) node->DestroyNow();
    }
    std::erase_if(nodes, [](const auto& entry) { return !entry.first || entry.second <= Time::Now(); });
}

void Node::DestroyNow() {
    // Being dormant switches the whole subtree off first, so every deactivation hook in it runs
    // before the first destruction hook.
    doomed = dormant = true;
    RefreshActivity();
    for (Component* component : ComponentsBelow(true)) {
        // An earlier hook may have rescued a descendant, by returning it to its pool for instance.
        if (component->node.IsWithin(*this)) Hooks::Destroy(*component);
    }
    DropAtFrameEnd(Detach());
}

template <class T>
Node& Node::ChangePlacement(T& field, T value) {
    if (field != value) {
        field = value;
        InvalidatePlacement();
    }
    return *this;
}

Node& Node::SetAnchoredPosition(Vec2 value) {
    return ChangePlacement(anchoredPosition, value);
}

Node& Node::SetSizeDelta(Vec2 value) {
    return ChangePlacement(sizeDelta, value);
}

Node& Node::SetPivot(Vec2 value) {
    return ChangePlacement(pivot, value);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    return ChangePlacement(anchorMin, min).ChangePlacement(anchorMax, max);
}

Node& Node::Stretch(Vec2 margin) {
    // With a margin of 10 in a parent 300 wide, the anchors span 300 and the size delta is -20,
    // which leaves 280.
    return SetAnchors({0, 0}, {1, 1}).SetAnchoredPosition({}).SetSizeDelta(-2.0f * margin);
}

Node& Node::SetScale(Vec2 value) {
    return ChangePlacement(scale, value);
}

Node& Node::SetRotation(float degrees) {
    return ChangePlacement(rotation, degrees);
}

Node& Node::SetPressScale(float value) {
    return ChangePlacement(pressScale, value);
}

Node& Node::SetCanvasPosition(Vec2 value) {
    return SetLocalPosition(parent ? parent->ToCanvas().Unapply(value) : value);
}

Rect Node::CanvasBounds() const {
    const Affine& toCanvas = ToCanvas();
    const Rect rect = LocalRect();
    const Vec2 centre = toCanvas.Apply(rect.Centre());
    // Half the box's extent: axes (0, 1) and (-1, 0) with a size of 100 by 50 give a reach of 25
    // by 50.
    const Vec2 reach = (glm::abs(toCanvas.xAxis * rect.Size().x) + glm::abs(toCanvas.yAxis * rect.Size().y)) / 2.0f;
    return {centre - reach, centre + reach};
}

Vec2 Node::AnchorPoint() const {
    if (!parent) return {};
    // The pivot picks the point between the anchors. With anchors 0 and 1, pivot 0 and a centred
    // parent pivot, a width of 200 gives -100, the parent's left edge.
    return (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->Size();
}

void Node::InvalidatePlacement() {
    // Placing a node places its ancestors first, so everything below a stale node is stale already.
    if (placementIsStale) return;
    placementIsStale = true;
    for (const auto& child : children) child->InvalidatePlacement();
}

void Node::Place() const {
    const Vec2 right = rotation == 0 ? Vec2{1, 0} : Direction(rotation);
    const Affine local{right * scale.x, Vec2{-right.y, right.x} * scale.y, LocalPosition()};
    // Asking the parent for its size and transform places it first if it is stale.
    placement = {AnchorSpan() + sizeDelta, parent ? parent->ToCanvas() * local : local};
    if (pressScale != 1) {
        const Vec2 middle = (0.5f - pivot) * placement.size;
        // The shift keeps the middle still: with the middle at 40 and a press scale of 0.9, 40 *
        // 0.9 + 4 is 40 again. Children inherit this through ToCanvas, but CanvasScale leaves it
        // out.
        placement.toCanvas = placement.toCanvas * Affine{{pressScale, 0}, {0, pressScale}, middle * (1 - pressScale)};
    }
    placementIsStale = false;
}

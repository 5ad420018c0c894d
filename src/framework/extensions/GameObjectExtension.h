#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// Shorthands on nodes and components. Each does nothing when it is handed null, as an empty Ref is, and gives back
// what it was handed, so that calls nest.

// The sorting layers from back to front; an unknown name is the first.
int SortingLayerOf(std::string_view name);

namespace GameObjectExtension {

Node* Active(Node* node);
Node* Inactive(Node* node);
Node* Layer(Node* node, int layer);
// The layers are "Default" and "UI".
Node* Layer(Node* node, std::string_view layerName);
// Lifts the node over everything that sorts lower, such as the tutorial's overlay; and puts it back.
Node* ChangeCanvasSorting(Node* node, std::string_view sortingLayer, int order);
Node* ChangeCanvasUnsorting(Node* node);

// The node's T, which is added if there is none.
template <class T>
T& GetComponentNotNull(Node* node) {
    if (!node) throw NullReferenceError("Null object can not get component!");
    T* component = node->Get<T>();
    return component ? *component : node->Add<T>();
}
template <class T>
Node* EnableBehaviour(Node* node, bool isEnable) {
    if (T* component = node ? node->Get<T>() : nullptr) component->SetEnabled(isEnable);
    return node;
}
template <class T>
Node* RemoveComponent(Node* node) {
    if (T* component = node ? node->Get<T>() : nullptr) node->Remove(*component);
    return node;
}

}  // namespace GameObjectExtension

// The same, on the node of a component, which is given as a pointer or a Ref.
namespace ComponentExtension {

inline Node* NodeOf(Component* component) {
    return component ? &component->node : nullptr;
}

auto Active(auto component) {
    GameObjectExtension::Active(NodeOf(component));
    return component;
}
auto Inactive(auto component) {
    GameObjectExtension::Inactive(NodeOf(component));
    return component;
}
auto Layer(auto component, auto numberOrName) {
    GameObjectExtension::Layer(NodeOf(component), numberOrName);
    return component;
}
auto ChangeCanvasSorting(auto component, std::string_view sortingLayer, int order) {
    GameObjectExtension::ChangeCanvasSorting(NodeOf(component), sortingLayer, order);
    return component;
}
auto ChangeCanvasUnsorting(auto component) {
    GameObjectExtension::ChangeCanvasUnsorting(NodeOf(component));
    return component;
}
template <class T>
auto RemoveComponent(auto component) {
    GameObjectExtension::RemoveComponent<T>(NodeOf(component));
    return component;
}

}  // namespace ComponentExtension

namespace BehaviourExtension {

auto Enable(auto behaviour) {
    if (behaviour) behaviour->SetEnabled(true);
    return behaviour;
}
auto Disable(auto behaviour) {
    if (behaviour) behaviour->SetEnabled(false);
    return behaviour;
}
template <class T>
auto EnableBehaviour(auto behaviour, bool isEnable) {
    GameObjectExtension::EnableBehaviour<T>(ComponentExtension::NodeOf(behaviour), isEnable);
    return behaviour;
}

}  // namespace BehaviourExtension

namespace ObjectExtension {

Node* Name(Node* node, std::string name);
Node* Destroy(Node* node, float defaultDelay = 0);
// Objects are copied from their template. Null for an empty one.
Node* Instantiate(const std::function<void(Node&)>& build, std::string name, Node& parent = Node::Stage());
Node* DontDestroyOnLoad(Node* node);

// The object as a T, or null when it is not one.
template <class T>
T* As(Object* object) {
    return dynamic_cast<T*>(object);
}

}  // namespace ObjectExtension

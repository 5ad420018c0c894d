/*
 * Applies one change to a node and returns the same pointer, apart from instantiating, which
 * returns the new child. Layer and sorting names are turned into numbers here, so the node is
 * given no names for them.
 */
#include "framework/extensions/GameObjectExtension.h"

int SortingLayerOf(std::string_view name) {
    return name == "Dialog" ? 1 : 0;
}

Node* GameObjectExtension::Active(Node* node) {
    if (node) node->SetActive(true);
    return node;
}

Node* GameObjectExtension::Inactive(Node* node) {
    if (node) node->SetActive(false);
    return node;
}

Node* GameObjectExtension::Layer(Node* node, int layer) {
    if (node) node->layer = layer;
    return node;
}

Node* GameObjectExtension::Layer(Node* node, std::string_view layerName) {
    // A name other than "UI", even a misspelt one, silently gives layer 0.
    return Layer(node, layerName == "UI" ? 1 : 0);
}

Node* GameObjectExtension::ChangeCanvasSorting(Node* node, std::string_view sortingLayer, int order) {
    if (node) node->sorting = {SortingLayerOf(sortingLayer), order};
    return node;
}

Node* GameObjectExtension::ChangeCanvasUnsorting(Node* node) {
    // Leaves the node with no sorting value at all, which is not the same as layer 0 with order 0.
    if (node) node->sorting.reset();
    return node;
}

Node* ObjectExtension::Name(Node* node, std::string name) {
    if (node) node->name = std::move(name);
    return node;
}

Node* ObjectExtension::Destroy(Node* node, float defaultDelay) {
    if (node) node->Destroy(defaultDelay);
    return node;
}

Node* ObjectExtension::Instantiate(const std::function<void(Node&)>& build, std::string name, Node& parent) {
    return build ? &parent.BuildChild(std::move(name), build) : nullptr;
}

Node* ObjectExtension::DontDestroyOnLoad(Node* node) {
    if (node) node->KeepAcrossScenes();
    return node;
}

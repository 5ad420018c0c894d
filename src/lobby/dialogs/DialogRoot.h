#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class Camera;
class Dialog;

// The home of all dialogs, which outlives every scene: the camera, and a node for each layer.
class DialogRoot : public Component {
public:
    static constexpr std::string_view kTemplatePath = "Dialog/DialogRoot";
    static constexpr int kLayerCount = 11;
    // The sorting layer "Dialog". Layer n sorts at ten times n in it, which leaves room to lift a node between layers.
    static constexpr int kSortingLayer = 1;
    static constexpr int kOrdersPerLayer = 10;

    static constexpr Sorting SortingAt(int order) { return {kSortingLayer, order}; }

    Ref<Camera> camera;
    // By layer number.
    std::vector<Ref<Node>> nodes;

    // The one root, made on first use.
    static DialogRoot& Init();
    // The node of that layer, or of the nearest one that exists.
    static Node& LayerNode(int layer);
    // Brings the dialog to the top of the layer.
    static void SetDialogLayer(Dialog& dialog, int layer);

    void OnCreated() override;
};

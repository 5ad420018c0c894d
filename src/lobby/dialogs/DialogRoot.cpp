/*
 * Makes the one dialog root on demand and gives access to its layers. Instantiating the template
 * runs OnCreated, which sets the reference that Init then returns.
 */
#include "lobby/dialogs/DialogRoot.h"

#include "engine/core/Lasting.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Templates.h"
#include "framework/ui/Dialog.h"

namespace {

Ref<DialogRoot>& TheRoot() {
    return Lasting<Ref<DialogRoot>>();
}

}  // namespace

DialogRoot& DialogRoot::Init() {
    if (!TheRoot()) Templates::Instantiate(kTemplatePath);
    return *TheRoot();
}

Node& DialogRoot::LayerNode(int layer) {
    const auto& layers = Init().nodes;
    // With 11 layers, 15 gives layer 10 and -3 gives layer 0.
    return *layers[std::clamp(layer, 0, static_cast<int>(layers.size()) - 1)];
}

void DialogRoot::SetDialogLayer(Dialog& dialog, int layer) {
    dialog.node.SetParent(LayerNode(layer));
    dialog.node.MoveToFront();
}

void DialogRoot::OnCreated() {
    // A second root removes itself and leaves the first in charge.
    if (TheRoot()) {
        node.Destroy();
        return;
    }
    TheRoot() = this;
    node.KeepAcrossScenes();
    camera = node.GetInChildren<Camera>();
    const auto layers = Ref<Node>(node.Find("Nodes"))->Children();
    nodes.assign(layers.begin(), layers.end());
}

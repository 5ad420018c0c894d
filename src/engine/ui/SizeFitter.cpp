#include "engine/ui/SizeFitter.h"

#include "engine/draw/Graphic.h"
#include "engine/ui/Layout.h"

namespace {

Vec2 WantedSize(const Node& node) {
    if (const auto* layout = node.Get<Layout>()) return layout->ContentSize();
    return node.graphic ? node.graphic->PreferredSize() : Vec2{};
}

}  // namespace

void SizeFitter::Fit() {
    // The height of a text or a grid depends on its width, so that comes first.
    if (axes != FitAxes::Height) node.SetSize({std::max(WantedSize(node).x, minSize.x), node.Size().y});
    if (axes != FitAxes::Width) node.SetSize({node.Size().x, std::max(WantedSize(node).y, minSize.y)});
}

void SizeFitter::OnLateFrame() {
    if (!node.Get<Layout>()) Layout::Refresh(node);
}

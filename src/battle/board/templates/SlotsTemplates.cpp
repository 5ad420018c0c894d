#include "battle/board/templates/SlotsTemplates.h"

#include "battle/board/slots/SlotsCell.h"
#include "battle/board/slots/VerticalSlotsLine.h"
#include "kit/Kit.h"

namespace {

constexpr Vec2 kReelWindow{66, 66};
// Faces hang from the foot of their strip, and the strip from the foot of its window.
constexpr Vec2 kFoot{0.5f, 0};

void BuildDiceSlotsCell(Node& root) {
    root.SetAnchor(kFoot).SetPivot(kFoot).SetSize(kReelWindow);
    root.Add<DiceSlotsCell>().img = kit::Icon(root, "img", {}, {}, 56);
}

}  // namespace

VerticalSlotsLine& BuildDiceReel(Node& parent) {
    Node& root = parent.AddChild("Reel", {0, 3});
    Node& window = kit::Picture(root, "Drum", {}, {"EffectsAtlas", "slots_drum"}, kReelWindow).node;
    window.clipsChildren = true;
    kit::Picture(root, "Frame", {}, {"EffectsAtlas", "slots_window"});

    auto& reel = root.Add<VerticalSlotsLine>();
    reel.content = window.AddChild("content", {}, kReelWindow).SetAnchor(kFoot).SetPivot(kFoot);
    reel.cellPrefab = BuildDiceSlotsCell;
    // It gets up to speed quickly, and lets the last few faces tick by.
    reel.curve = {{0, 0}, {0.05f, 0.04f}, {0.55f, 0.74f}, {0.8f, 0.96f}, {0.93f, 0.995f}, {1, 1}};
    return reel;
}

void BuildRandomBossCell(Node& root) {
    root.SetAnchor({0, 0.5f}).SetPivot({0, 0.5f}).SetSize({200, 230});
    auto& cell = root.Add<RandomBossCell>();
    cell.iconImg = kit::Icon(root, "iconImg", {0, 24}, {}, 170);
    cell.nameTxt = kit::Label(root, "nameTxt", {0, -88}, 190, {});
}

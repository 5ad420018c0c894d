#include "battle/board/templates/BoardTemplates.h"

#include <fmt/core.h>

#include "app/dice/DiceModule.h"
#include "battle/board/BarrelGo.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceDragMove.h"
#include "battle/board/DiceDragMoveImage.h"
#include "battle/board/DiceGo.h"
#include "battle/board/Muzzle.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Templates.h"
#include "kit/Kit.h"

namespace {

// A die and its pips are built this much larger than they show on the board.
constexpr float kDiceBuildScale = 1 / DiceGo::DICE_SCALE;
constexpr Vec2 kPlateSize = Vec2(96 * kDiceBuildScale);
// The plate's lower lip lifts the middle of its face.
constexpr Vec2 kFaceCentre{0, 4.5f * kDiceBuildScale};
constexpr float kPipPitch = 22.5f * kDiceBuildScale;
constexpr float kHeldDiceScale = 1.14f;

// In pitches from the middle of the face, in the order in which the pips fire.
std::vector<Vec2> PipPlaces(int pips) {
    switch (pips) {
        case 1: return {{0, 0}};
        case 2: return {{1, 1}, {-1, -1}};
        case 3: return {{1, 1}, {0, 0}, {-1, -1}};
        case 4: return {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        case 5: return {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {0, 0}};
        case 6: return {{-1, 1}, {1, 1}, {1, 0}, {1, -1}, {-1, -1}, {-1, 0}};
        default: return {{-0.56f, 1}, {0.56f, 1}, {1.1f, 0}, {0.56f, -1}, {-0.56f, -1}, {-1.1f, 0}, {0, 0}};
    }
}

void AddPips(Node& face, int pips) {
    const kit::Art pip{"HeroAtlas", pips == GameConfig::MAX_MERGE_LV ? "pip_max" : "pip"};
    for (Vec2 place : PipPlaces(pips)) {
        kit::Picture(face, "Pip", kFaceCentre + place * kPipPitch, pip, pip.sprite.Size() * kDiceBuildScale);
    }
}

void BuildBarrel(Node& root, int pips) {
    root.Add<BarrelGo>();
    AddPips(root, pips);
    for (Node* pip : root.Children()) pip->Add<Muzzle>();
}

Node& AddDiceEffectNode(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).SetScale(kDiceBuildScale);
}

void BuildDice(Node& root, DiceEnum kind) {
    // The whole of its station, so that a drop between two dice still finds one.
    root.SetSize(Vec2(kStationPitch * kDiceBuildScale));
    root.catchesPointer = true;
    auto& dice = root.Add<DiceGo>();
    root.Add<DiceDragMove>();

    dice.effectNodeBg = AddDiceEffectNode(root, "effectNodeBg");
    Node& content = root.AddChild("content", {}, kPlateSize);
    dice.content = content;
    dice.basePlateImg = kit::Picture(content, "BasePlate", {}, {}, kPlateSize);
    dice.effectNodeAvatar = AddDiceEffectNode(content, "effectNodeAvatar");
    dice.barrelNode = content.AddChild("barrelNode");
    // Other looks leave the pips showing, but a reel cannot be read through them.
    if (kind == DiceEnum::DICE_SLOTS) dice.effectNodeAvatar->MoveToFront();
    dice.effectNode = AddDiceEffectNode(root, "effectNode");
    dice.mask = kit::Picture(root, "mask", {}, {}, kPlateSize).node;
    dice.mask->SetActive(false);
}

kit::Art BoardArt(std::string_view part, const BoardLayout& layout) {
    const char* side = layout.isMine ? "mine" : layout.isRival ? "rival" : "friend";
    return {"BattleFieldAtlas", fmt::format("board_{}_{}", part, side)};
}

Vec2 StationPlace(int index, bool isMine) {
    const StationRowCol place(index);
    const Vec2 fromMiddle{place.col - DiceContent::kColumns / 2, DiceContent::kRows / 2 - place.row};
    return fromMiddle * Vec2{1, isMine ? 1 : -1} * kStationPitch;
}

}  // namespace

DiceContent& BuildBoard(Node& parent, const BoardLayout& layout) {
    const char* name = layout.isMine ? "MineBoard" : "OtherBoard";
    Node& tray = kit::Picture(parent, name, layout.centre, BoardArt("tray", layout), kBoardSize).node;
    // All sockets lie under all stations, so that none covers an effect of the die beside it.
    for (int i = 0; i < DiceContent::kStationCount; ++i) {
        kit::Picture(tray, "Socket", StationPlace(i, layout.isMine), BoardArt("station", layout));
    }
    for (int i = 0; i < DiceContent::kStationCount; ++i) {
        tray.AddChild(fmt::format("Station{}", i), StationPlace(i, layout.isMine), Vec2(kStationPitch))
            .Add<DiceStation>();
    }
    auto& board = tray.Add<DiceContent>();
    board.edgeStationIndex = layout.edgeStations;
    return board;
}

DiceDragMoveImage& BuildDragImage(Node& parent) {
    Node& root = parent.AddChild("DragImage").SetScale(DiceGo::DICE_SCALE * kHeldDiceScale);
    // It has nothing to show in the frame before it hides itself.
    root.alpha = 0;
    kit::Picture(root, "Shadow", {6, -22}, {"BattleFieldAtlas", "elm84"}, kPlateSize, kWhite.WithAlpha(0.6f));
    auto& image = root.Add<DiceDragMoveImage>();
    image.iconBasePlate = kit::Picture(root, "iconBasePlate", {}, {}, kPlateSize);
    image.barrelNode = root.AddChild("barrelNode");
    return image;
}

Image& AddDicePicture(Node& parent, Vec2 position, DiceEnum kind, int pips, float side) {
    Image& plate = kit::Picture(parent, "Die", position, DiceModule::Instance().GetSpriteOfDice(kind), kPlateSize);
    AddPips(plate.node.SetScale(side / kPlateSize.x), pips);
    return plate;
}

void RegisterBoardTemplates() {
    for (const DiceEnum kind : EnumValues<DiceEnum>()) {
        Templates::Register(fmt::format("PoolPrototype/Dice/DiceGo{}", ToInt(kind)),
                            [kind](Node& root) { BuildDice(root, kind); });
    }
    for (int pips = 1; pips <= GameConfig::MAX_MERGE_LV; ++pips) {
        Templates::Register(fmt::format("{}/{}", BarrelGo::kFolder, BarrelGo::NameOf(pips)),
                            [pips](Node& root) { BuildBarrel(root, pips); });
    }
}

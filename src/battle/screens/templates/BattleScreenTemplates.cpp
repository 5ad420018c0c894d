/*
 * Builds the node trees of the three battle dialogs: duel, co-op and practice. Each builder adds
 * its dialog to the root, takes a plan of the lower side and lets BuildBattleScreen raise what the
 * modes share, with the upper side mirrored from the same plan. It gets back the layers and fills
 * them with lanes, signs and banners, storing in the dialog the nodes that it will need. Order
 * matters: children added later lie in front of earlier ones, and many steps use nodes that
 * earlier ones made.
 */
#include "battle/screens/templates/BattleScreenTemplates.h"

#include "abilities/fields/MagicFieldManager.h"
#include "battle/board/DiceContent.h"
#include "battle/board/templates/BoardTemplates.h"
#include "battle/guard/PauseInBattle.h"
#include "battle/screens/BattleFieldDialog.h"
#include "battle/screens/BattleFieldPVEDialog.h"
#include "battle/screens/BossRoulette.h"
#include "battle/screens/PracticeFieldDialog.h"
#include "battle/screens/panels/FighterEView.h"
#include "battle/screens/panels/FighterMView.h"
#include "battle/screens/templates/BannerParts.h"
#include "battle/screens/templates/DamageTableParts.h"
#include "battle/screens/templates/LaneParts.h"
#include "battle/screens/templates/PanelParts.h"
#include "battle/shots/BulletManager.h"
#include "battle/shots/HUDManager.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/ui/LinearLayout.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"

namespace {

constexpr Vec2 kFieldCentre{0, 60};
constexpr LaneColours kOwnRoad{Color::Hex(0x7D86DE), Color::Hex(0x383B7E)};
constexpr LaneColours kRivalRoad{Color::Hex(0xC272AE), Color::Hex(0x4A2C62)};
constexpr LaneColours kSharedRoad{Color::Hex(0x63B9CC), Color::Hex(0x274A75)};

// Where a side lies, seen from the middle of the field.
struct SidePlan {
    std::vector<Vec2> lane;
    BoardLayout board;

    // Flips the side across the middle line, so a board centred at -295 goes to 295. The corners
    // keep their order: the first is still the portal's and the last the keep's. The rest of the
    // board is copied, isRival included, so a co-op partner's board is neither mine nor a rival's.
    SidePlan Mirrored() const {
        SidePlan upper = *this;
        for (Vec2& corner : upper.lane) corner.y = -corner.y;
        upper.board.centre.y = -board.centre.y;
        upper.board.isMine = false;
        return upper;
    }
};

SidePlan DuelPlan() {
    // The lane climbs on the left, crosses above the board and comes down on the right. It turns
    // 79.9 short of the middle, so this lane and its mirror image run about 160 apart there,
    // leaving room for the clock and the hearts.
    return {{{-325, -420}, {-325, -79.9f}, {325, -79.9f}, {325, -420}},
            {.centre = {0, -295}, .edgeStations = {0, 1, 2, 3, 4, 5, 9, 10, 14}}};
}

SidePlan CoopPlan() {
    // The last two corners lie on the middle line, where mirroring changes nothing, so the two
    // lanes join at (-325, 0) and end at the same point.
    return {{{-325, -463}, {-325, 0}, {325, 0}},
            {.centre = {0, -215}, .isRival = false, .edgeStations = {0, 1, 2, 3, 4, 5, 10}}};
}

// The layers of a battle screen that the modes fill, from back to front. All that moves lies between the first two,
// so that no crowd of viruses or numbers can hide the clock or the hearts.
struct ScreenLayers {
    Node& ground;
    Node& signs;
    // The screen's content itself, so what a mode adds to it comes in front of the field, the
    // header and the desk.
    Node& front;
    HUDManager& numbers;
};

FighterView& AddSide(Node& field, std::string name, const SidePlan& plan, Node& air) {
    Node& node = field.AddChild(std::move(name));
    auto& side = node.Add<FighterView>();
    side.btTree = node.Add<BehaviourTree>();
    side.pathTransf = node.AddChild("pathTransf");
    // The corners become children in the order of the lane, from the portal to the keep.
    for (const Vec2 corner : plan.lane) side.pathTransf->AddChild("Corner", corner);
    side.diceContent = BuildBoard(node, plan.board);
    // The effects hang in the air layer, in front of monsters and bullets, instead of under the
    // side. They are placed at the board's centre to line up with it.
    side.effectRoot = air.AddChild(node.name + "Effects", plan.board.centre);
    return side;
}

ScreenLayers BuildBattleScreen(Node& root, BattleScreen& screen, BattleMapView& map, const SidePlan& plan,
                               bool showsUpperSide = true) {
    Node& content = kit::Screen(root);
    root.Add<PauseInBattle>();
    AddPanelSlabs(content, showsUpperSide);
    Node& field = content.AddChild("Field", kFieldCentre);
    screen.mapView = map;
    auto& fields = root.Add<MagicFieldManager>();

    // The order of these calls is the order of the layers, from the ground up to the signs. The
    // node for the sides is made here but filled only further down, since AddSide also needs the
    // air layer.
    Node& ground = field.AddChild("Ground");
    map.effectRootBg = field.AddChild("effectRootBg");
    fields.containerLow = field.AddChild("containerLow");
    Node& sides = field.AddChild("Sides");
    map.monsterRoot = field.AddChild("monsterRoot");
    fields.containerHigh = field.AddChild("containerHigh");
    field.AddChild("Bullets").Add<BulletManager>();
    map.effectRoot = field.AddChild("effectRoot");
    Node& air = field.AddChild("Air");
    auto& numbers = field.AddChild("Numbers").Add<HUDManager>();
    Node& signs = field.AddChild("Signs");

    screen.upFighterView = AddSide(sides, "upFighterView", plan.Mirrored(), air);
    screen.downFighterView = AddSide(sides, "downFighterView", plan, air);
    // The header and the desk are built from the fighter views, which must exist by now.
    screen.upDetailView = AddHeader(content, *screen.upFighterView);
    screen.downDetailView = AddDesk(content, *screen.downFighterView);
    BuildDragImage(content);
    // The numbers live in the field, whose middle is 60 above the content's, so the edge has to be
    // converted: 500 in the content would be 440 here. Without an upper side, the caller sets the
    // ceiling.
    if (showsUpperSide) numbers.SetCeiling(kHeaderBottom - kFieldCentre.y);
    return {ground, signs, content, numbers};
}

// Returns the keep at its end.
Node& AddDuelLane(Node& ground, const SidePlan& plan) {
    // Mirrored clears isMine, so this one flag picks the colours, the name and the keep of an
    // upper or a lower lane.
    const bool isMine = plan.board.isMine;
    AddRoads(ground, {plan.lane}, isMine ? kOwnRoad : kRivalRoad);
    AddPortal(ground, plan.lane.front());
    return AddKeep(ground, isMine ? "downEndImg" : "upEndImg", plan.lane.back(), isMine ? "keep_blue" : "keep_red");
}

Node& AddHeartRack(Node& signs) {
    return signs.AddChild("Hearts", {290, 0});
}

// `side` is 1 for the upper side and -1 for the lower.
template <std::derived_from<FighterPVPView> View>
View& AddLives(Node& ground, Node& hearts, float side) {
    // The view sits on the ground and its hearts among the signs, so switching off the one does
    // not hide the other.
    Node& node = ground.AddChild(side > 0 ? "upEnvView" : "downEnvView");
    auto& view = node.Add<View>();
    view.monsterProgress = kit::Picture(node, "monsterProgress", {0, side * 45}, "round", {22, 6}, kit::kGold);
    view.monsterProgress->detailScale = 0.1f;
    view.monsterProgress->node.SetActive(false);
    Node& row = hearts.AddChild(side > 0 ? "Upper" : "Lower", {0, side * 19});
    for (size_t i = 0; i < view.HP.size(); ++i) {
        // The offset centres a row of three, at -46, 0 and 46.
        Node& place = kit::Icon(row, "Place", {(static_cast<float>(i) - 1) * 46, 0}, "heart_empty", 42).node;
        // HP holds the full heart, laid over an empty one that shows through when the full one is
        // switched off.
        view.HP[i] = kit::Icon(place, "Heart", {}, "heart", 42).node;
    }
    return view;
}

// Between the boards in a duel; in practice the damage table fills the upper half, so the draw covers the lane.
constexpr Vec2 kDuelRoulette{0, 140}, kPracticeRoulette{0, -170};

void AddRoundControls(const ScreenLayers& layers, RoundsScreen& screen, kit::Art exitIcon, Vec2 roulettePlace) {
    screen.surrenderBtn =
        kit::IconButton(layers.signs, "surrenderBtn", {-322, 0}, exitIcon, kit::kTool.Sized({72, 68}));
    const auto clock = kit::Pill(layers.signs, "Clock", {}, 200, "clock");
    clock.image.node.SetSize({68, 68});
    clock.text.size = kit::kHeading.size;
    // The boss picture is the pill's own icon, so the clock art gives way once imgBoss is given
    // another sprite.
    screen.imgBoss = clock.image;
    clock.text.node.name = "txtTime";
    screen.txtTime = clock.text;
    screen.startFlash = AddStartFlash(layers.front);
    screen.randomBoss = AddRoulette(layers.front, roulettePlace);
}

void BuildBattleFieldDialog(Node& root) {
    auto& dialog = root.Add<BattleFieldDialog>();
    const SidePlan plan = DuelPlan();
    const ScreenLayers layers = BuildBattleScreen(root, dialog, root.Add<BattleMapPVPView>(), plan);
    dialog.upEndImg = AddDuelLane(layers.ground, plan.Mirrored());
    dialog.downEndImg = AddDuelLane(layers.ground, plan);
    Node& hearts = AddHeartRack(layers.signs);
    dialog.upEnvView = AddLives<FighterPVPView>(layers.ground, hearts, 1);
    dialog.downEnvView = AddLives<FighterPVPView>(layers.ground, hearts, -1);
    AddRoundControls(layers, dialog, "flag", kDuelRoulette);
}

void BuildPracticeFieldDialog(Node& root) {
    auto& dialog = root.Add<PracticeFieldDialog>();
    const SidePlan plan = DuelPlan();
    // The false stands for an upper side that is not shown, which also leaves the ceiling of the
    // numbers to be set below. The upper views are built all the same.
    const ScreenLayers layers = BuildBattleScreen(root, dialog, root.Add<BattleMapPVPView>(), plan, false);
    AddDuelLane(layers.ground, plan);
    Node& hearts = AddHeartRack(layers.signs);
    dialog.upEnvView = AddLives<FighterPracticeView>(layers.ground, hearts, 1);
    dialog.downEnvView = AddLives<FighterPVPView>(layers.ground, hearts, -1);
    // Nobody plays the upper side, but abilities that reach across still need its board to be set up.
    dialog.upFighterView->node.alpha = 0;
    // Hiding the rack takes away both rows of hearts, the player's own as well.
    for (Node* unused : {&dialog.upDetailView->node, &dialog.upEnvView->node, &hearts}) unused->SetActive(false);
    AddDamageTable(layers.front);
    AddPlainDamageTable(layers.front);
    // The numbers have to stop below the damage table here, not below the header; the edge is
    // converted to the field in the same way.
    layers.numbers.SetCeiling(DamageTableBottom() - kFieldCentre.y);
    AddRoundControls(layers, dialog, "home", kPracticeRoulette);
}

void AddWaveSign(Node& signs, BattleFieldPVEDialog& dialog) {
    Node& sign = signs.AddChild("WaveSign", {0, 438});
    dialog.titleWaveTxt = kit::Ribbon(sign, {-122, -8}, 360, {}, kit::Hue::Teal);
    // Scaling the parent shrinks the text together with whatever hangs beside it.
    dialog.titleWaveTxt->node.Parent()->SetScale(0.8f);
    Node& boss = kit::Well(sign, "Boss", {198, 0}, {324, 80}).node;
    kit::Label(boss, "Note", {-82, 0}, 124, TextId::NextBoss, kit::kNote.Sized(24));
    Node& marks = boss.AddChild("Marks", {68, 0});
    // The layout places the marks in a row, so they are given no positions of their own.
    marks.Add<RowLayout>(2.0f);
    dialog.bossImg = kit::Icon(marks, "bossImg", {}, "clock", 64);
    dialog.addImg = kit::Icon(marks, "addImg", {}, "plus", 26);
    dialog.boss1Img = kit::Icon(marks, "boss1Img", {}, {"BattleFieldAtlas", "horde"}, 60);
}

void AddPieceSign(Node& signs, BattleFieldPVEDialog& dialog) {
    Node& sign = signs.AddChild("PieceSign", {250, -440});
    dialog.pieceNumTxt = kit::Pill(sign, "Pieces", {-28, 0}, 140, "piece").text;
    dialog.addPieceNumTxt = kit::Label(sign, "addPieceNumTxt", {50, 1}, 64, {}, kit::kBody.Left().Tinted(kit::kMint));
}

void BuildBattleFieldPVEDialog(Node& root) {
    auto& dialog = root.Add<BattleFieldPVEDialog>();
    auto& map = root.Add<BattleMapPVEView>();
    const SidePlan plan = CoopPlan(), upper = plan.Mirrored();
    const ScreenLayers layers = BuildBattleScreen(root, dialog, map, plan);
    // The map shares the manager's two containers, which exist only once BuildBattleScreen has
    // run.
    map.magicFieldRootBg = root.Require<MagicFieldManager>().containerLow;
    map.magicFieldRoot = root.Require<MagicFieldManager>().containerHigh;
    // The lanes have the stretch along the middle line in common, so they go into one call with
    // one pair of colours.
    AddRoads(layers.ground, {plan.lane, upper.lane}, kSharedRoad);
    AddPortal(layers.ground, plan.lane.front());
    AddPortal(layers.ground, upper.lane.front());
    // One keep serves both lanes, since their last corners coincide.
    AddKeep(layers.ground, "Keep", plan.lane.back(), "keep_teal");
    dialog.upEnvView = layers.signs.AddChild("upEnvView").Add<FighterPVEView>();
    dialog.downEnvView = layers.signs.AddChild("downEnvView").Add<FighterPVEView>();
    AddWaveSign(layers.signs, dialog);
    AddPieceSign(layers.signs, dialog);
    AddCoopBanners(layers.front, dialog);
}

}  // namespace

void RegisterBattleScreenTemplates() {
    // Only the builder functions are handed over here. Each adds its dialog component to the root
    // that it is given.
    DialogManager::Register<BattleFieldDialog>(BuildBattleFieldDialog);
    DialogManager::Register<BattleFieldPVEDialog>(BuildBattleFieldPVEDialog);
    DialogManager::Register<PracticeFieldDialog>(BuildPracticeFieldDialog);
}

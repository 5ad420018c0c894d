/*
 * Builds the tutorial's illustrations from kit widgets under a parent that the caller supplies.
 * Small helpers make the pieces that recur, such as a virus, a sign, a duellist or a legend card,
 * and the public functions arrange them around the middle of a tray or a plain node. Movement is
 * set up once, through looping animators and the kit's Bob and Pulse, so the caller has nothing to
 * drive. CoopLegend alone hands widgets back, by storing them in the dialog passed to it.
 */
#include "lobby/guide/templates/GuidePictures.h"

#include <fmt/core.h>

#include "app/config/GameConfig.h"
#include "battle/board/templates/BoardTemplates.h"
#include "battle/screens/templates/LaneParts.h"
#include "engine/animation/Animator.h"
#include "kit/Kit.h"
#include "lobby/guide/GuideDialog.h"

namespace GuidePictures {

namespace {

Node& AddVirus(Node& parent, Vec2 position, std::string_view kind) {
    return kit::Icon(parent, "Virus", position, {"VirusAtlas", kind}, 88).node;
}

void AddSign(Node& parent, Vec2 position, TextId name, kit::Hue hue) {
    Image& sign = kit::Card(parent, "Sign", position, {176, 58}, hue);
    sign.detailScale = 0.7f;
    kit::Label(sign.node, "Name", {0, 4}, 152, name);
    // A sign at x = -146 gets -1: its arrow sits at -108, beyond the card's edge at -88, and is
    // mirrored and bobs to the left. A sign at x = 0 would count as one on the right.
    const float towardsEdge = position.x < 0 ? -1 : 1;
    Node& arrow = kit::Icon(sign.node, "Arrow", {towardsEdge * 108, 0}, "arrow", 48).node.SetScale({towardsEdge, 1});
    arrow.Add<kit::Bob>(Vec2{towardsEdge * 8, 0}, 0.8f);
}

// `side` is -1 on the left and 1 on the right; the two face each other.
void AddDuellist(Node& picture, float side, kit::Art mascot, TextId name, int hearts) {
    constexpr int kHearts = 3;
    Node& corner = picture.AddChild("Duellist", {side * 190, 0});
    // The shift of 14 is towards the rival, and only the right mascot is mirrored, since its scale
    // becomes -1.
    kit::Icon(corner, "Mascot", {-side * 14, 50}, mascot, 220).node.SetScale({-side, 1});
    kit::Label(corner, "Name", {0, -82}, 200, name, kit::kHeading);
    for (int i = 0; i < kHearts; ++i) {
        // Taking 1 from the index centres the row at -62, 0 and 62, which holds only for three
        // hearts. With `hearts` = 1 the first is full and the other two are empty.
        kit::Icon(corner, "Heart", {static_cast<float>(i - 1) * 62, -138}, i < hearts ? "heart" : "heart_empty", 58);
    }
}

// Columns 0, 1 and 2 land at x = -236, 0 and 236, which leaves 12 between cards 224 wide. What
// comes back is the well inside the card, so callers place a sign relative to the well.
Node& AddLegendEntry(Node& legend, int column, TextId meaning) {
    Node& card = kit::Tray(legend, "Entry", {static_cast<float>(column - 1) * 236, 0}, {224, 206}).node;
    kit::Paragraph(card, "Meaning", {0, -52}, {192, 72}, meaning, kit::kBody.Sized(24));
    return kit::Well(card, "Sign", {0, 40}, {192, 92}).node;
}

}  // namespace

void Siege(Node& parent, Vec2 position) {
    constexpr Vec2 kRoad[] = {{-262, 60}, {262, 60}};
    // The order sets both the place and the pips: fire has 1 pip at x = -130, ice 2 at 0, electric
    // 3 at 130.
    constexpr std::pair<DiceEnum, std::string_view> kFoes[] = {
        {DiceEnum::DICE_FIRE, "fast"}, {DiceEnum::DICE_ICE, "tiny"}, {DiceEnum::DICE_ELECT, "normal"}};
    Node& picture = kit::Tray(parent, "Siege", position, {670, 350}).node;
    AddRoads(picture, {kRoad}, {Color::Hex(0x7D86DE), Color::Hex(0x2B2D66)});
    AddPortal(picture, kRoad[0]);
    AddKeep(picture, "Keep", kRoad[1], "keep_blue").SetScale(1.3f);
    for (int pips = 1; const auto& [kind, virus] : kFoes) {
        const float x = static_cast<float>(pips - 2) * 130;
        Node& shot = kit::Icon(picture, "Shot", {}, "sparkle", 44).node;
        Node& target = AddVirus(picture, {x, 68}, virus);
        AddDicePicture(picture, {x, -88}, kind, pips, 108);
        // More pips mean a shorter pass: 0.8 s for one, 0.6 s for two, 0.5 s for three. One
        // animator moves the shot and squeezes the virus, so the squeeze from 0.65 to 0.75 stays
        // in step with the shot's arrival at 0.7.
        shot.Add<Animator>()
            .AddState("Fire", 1.2f / static_cast<float>(pips + 1) + 0.2f)
            .Position(shot, {{0, {x, -80}}, {0.7f, {x, 60}}})
            .Scale(target, {{0.65f, 1}, {0.75f, 0.82f}, {1, 1}})
            .Loop();
        ++pips;
    }
}

void Duel(Node& parent, Vec2 position) {
    Node& picture = kit::Tray(parent, "Duel", position, {670, 390}).node;
    AddDuellist(picture, -1, "mascot_blue", TextId::GuideYou, 3);
    AddDuellist(picture, 1, "mascot_red", TextId::GuideRival, 1);
    kit::Label(picture, "Versus", {0, -100}, 120, TextId::Versus, kit::kDisplay.Tinted(kit::kGold))
        .node.Add<kit::Pulse>();
}

void LaneSigns(Node& parent) {
    Node& virus = AddVirus(parent, {}, "normal");
    // The times suit the lengths of the three legs, 340 up, 650 across and 310 down, so the pace
    // stays nearly even at about 240 to 270 a second. The scale is 0 at both ends, which hides the
    // jump back to the start.
    virus.Add<Animator>()
        .AddState("Crawl", 5)
        .Position(virus, {{0, {-325, -360}}, {0.26f, {-325, -20}}, {0.74f, {325, -20}}, {1, {325, -330}}})
        .Scale(virus, {{0, 0}, {0.04f, 0.85f}, {0.96f, 0.85f}, {1, 0}})
        .Loop();
    AddSign(parent, {-146, -346}, TextId::GuidePortal, kit::Hue::Pink);
    AddSign(parent, {146, -346}, TextId::GuideYourKeep, kit::Hue::Blue);
}

void Chest(Node& parent, Vec2 position) {
    Node& picture = parent.AddChild("Chest", position);
    kit::Rays(picture, {}, 520);
    kit::Icon(picture, "Piece", {0, 20}, "piece", 150).node.Add<kit::Pulse>();
    // The count is read from the config, so the picture follows a change of the chest's price.
    kit::Label(picture, "Count", {0, -96}, 200, fmt::format("+{}", GameConfig::Box_Price), kit::kDisplay);
    kit::Sparkles(picture, {}, {340, 260});
}

void Partners(Node& parent, Vec2 position) {
    Node& picture = kit::Tray(parent, "Partners", position, {670, 390}).node;
    kit::Rays(picture, {}, 400, kit::kAqua);
    AddKeep(picture, "Keep", {0, -10}, "keep_teal").SetScale(1.6f);
    kit::Icon(picture, "Player", {-190, 0}, "mascot_happy", 230).node.SetScale({-1, 1});
    kit::Icon(picture, "Partner", {190, 0}, "mascot_green", 230);
}

// The wave, boss and piece widgets start with empty text or art. They get their content through
// the dialog's fields, so a widget added here needs a field there too.
void CoopLegend(Node& parent, Vec2 position, GuideDialog& dialog) {
    Node& legend = parent.AddChild("Legend", position);
    Node& wave = AddLegendEntry(legend, 0, TextId::GuideCoopWave);
    dialog.pveWaveTxt = kit::Label(wave, "pveWaveTxt", {}, 170, {}, kit::kHeading.Tinted(kit::kAqua));
    dialog.pveBossImg = kit::Icon(AddLegendEntry(legend, 1, TextId::GuideCoopBoss), "pveBossImg", {}, {}, 84);
    Node& pieces = AddLegendEntry(legend, 2, TextId::GuideCoopPieces);
    // Moved 30 to the left to leave room for the added count, which runs from 28 to 88 in a well
    // that ends at 96.
    dialog.pvePieceTxt = kit::Amount(pieces, "Pieces", {-30, 0}, "piece", {}, kit::kHeading).text;
    dialog.addPieceNumTxt = kit::Label(pieces, "addPieceNumTxt", {28, 0}, 60, {}, kit::kBody.Left().Tinted(kit::kMint));
}

}  // namespace GuidePictures

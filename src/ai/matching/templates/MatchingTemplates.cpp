/*
 * Builds the node tree of the matching dialog and registers its builder with the DialogManager.
 * The builder adds the dialog component first and then fills its references while it creates the
 * nodes. The duel and the co-op search are two complete looks made by the same functions from
 * different style records, and the player's card and the cancel button are shared by both.
 */
#include "ai/matching/templates/MatchingTemplates.h"

#include "ai/matching/MatchingDialog.h"
#include "ai/matching/MatchingRadar.h"
#include "app/dice/DiceGroup.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/widgets/UIPlayerLvView.h"

namespace {

constexpr Vec2 kRadarCentre{0, 222};
// Measured from the centre of the dish, about 180 away from it in each case. MatchingRadar takes a
// blip's direction from this position, so the places must lie around the origin.
constexpr Vec2 kBlipPlaces[] = {{168, 62}, {150, -104}, {22, -182}, {-132, -124}, {-178, 30}, {-96, 154}, {66, 168}};

// All that differs between the two searches; the layout itself is in AddRadar and AddMatchingLook.
struct MatchingLook {
    const char* name;
    TextId title, status;
    kit::Hue hue;
    Color light;
    // Whoever is being looked for shows as the shadow of this one.
    const char* stranger;
};

constexpr MatchingLook kDuelSearch{
    "duelLook", TextId::LoadingDuelTitle, TextId::MatchingDuel, kit::Hue::Orange, kit::kRose, "mascot_red"};
constexpr MatchingLook kCoopSearch{
    "coopLook", TextId::LoadingCoopTitle, TextId::MatchingCoop, kit::Hue::Teal, kit::kAqua, "mascot_green"};

void AddRadar(Node& parent, const MatchingLook& style) {
    Node& dish = kit::Picture(parent, "Radar", kRadarCentre, {"MainUIAtlas", "radar"}).node;
    auto& radar = dish.Add<MatchingRadar>();
    // Turned by 90, the beam starts out pointing up, as it points right at 0.
    radar.beam = kit::Picture(dish, "beam", {}, {"MainUIAtlas", "radar_sweep"}, {}, style.light).node.SetRotation(90);
    for (const Vec2 place : kBlipPlaces) {
        Image& blip = kit::Icon(dish, "Blip", place, {}, 72);
        // A blip has no die yet and stays invisible until the beam first passes it, when Flash
        // sets both its sprite and its alpha.
        blip.node.alpha = 0;
        radar.blips.emplace_back(blip);
    }

    kit::Glow(dish, {}, 400, style.light);
    Node& stranger = dish.AddChild("Stranger");
    // The pulse sits on the parent, so the shadow and the question mark beat together.
    stranger.Add<kit::Pulse>();
    Image& shadow = kit::Icon(stranger, "Shadow", {14, 12}, style.stranger, 220);
    shadow.color = Color::Hex(0x030208);
    kit::Label(stranger, "Mark", {0, 0}, 120, "?", kit::kDisplay.Sized(104).Tinted(kit::kGold));
}

// Everything hangs below one node, which is returned so that the dialog can hold each look as a
// whole.
Node& AddMatchingLook(Node& content, const MatchingLook& style) {
    Node& look = content.AddChild(style.name);
    kit::Rays(look, kRadarCentre, 1100, style.light.WithAlpha(0.45f));
    kit::Ribbon(look, {0, 578}, 440, style.title, style.hue);
    AddRadar(look, style);
    kit::Label(look, "Status", {0, -112}, 660, style.status, kit::kTitle.Sized(40)).node.Add<kit::Pulse>(0.03f);
    return look;
}

void AddOwnCard(Node& content, MatchingDialog& dialog) {
    constexpr float kDeckPitch = 118;
    Node& card = kit::Tray(content, "OwnCard", {0, -318}, {670, 272}).node;
    dialog.playerLvView = AddPlayerLvView(card, {-268, 74}, 80);
    dialog.nicknameTxt = kit::HoldsNames(kit::Label(card, "nicknameTxt", {-214, 74}, 320, {}, kit::kHeading.Left()));
    dialog.grailTxt = kit::Pill(card, "grail", {222, 74}, 170, "trophy").text;
    Node& well = kit::Well(card, "Deck", {0, -46}, {622, 136}).node;
    for (int slot = 0; slot < DiceGroup::kSize; ++slot) {
        // Centres the row whatever its size. Five slots would lie at -236, -118, 0, 118 and 236;
        // the float division also centres an even number.
        const float x = kDeckPitch * (static_cast<float>(slot) - (DiceGroup::kSize - 1) / 2.0f);
        Image& die = kit::Icon(well, "Die", {x, -3}, {}, 104);
        // The last value grows with the slot, so that the dice do not bob in step.
        die.node.Add<kit::Bob>(Vec2{0, 7}, 0.9f + 0.08f * static_cast<float>(slot));
        // Added in slot order, so an index into deckImgs is the place in the deck, counted from
        // the left.
        dialog.deckImgs.emplace_back(die);
    }
}

void BuildMatchingDialog(Node& root) {
    auto& dialog = root.Add<MatchingDialog>();
    Node& content = kit::Screen(root);
    dialog.duelLook = AddMatchingLook(content, kDuelSearch);
    dialog.coopLook = AddMatchingLook(content, kCoopSearch);
    dialog.SetBattleType(BattleType::PVP_NORMAL);
    AddOwnCard(content, dialog);
    dialog.cancelBtn = kit::Button(content, "cancelBtn", {0, -552}, kit::kDanger, TextId::Cancel);
    dialog.backBtns = {dialog.cancelBtn};
}

}  // namespace

void RegisterMatchingTemplates() {
    DialogManager::Register<MatchingDialog>(BuildMatchingDialog);
}

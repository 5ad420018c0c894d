/*
 * Builds the panels at the top and bottom of a battle screen and wires their parts into the views
 * that drive them. The header shows a side's deck as plain badges, while the desk wraps the same
 * badge in buttons and adds the balance and the buy button. Both panels write a level view and a
 * nickname text into the `FighterView` they are given, so each needs a side of its own. The slabs
 * behind them are separate, so that a screen can put its lanes in between.
 */
#include "battle/screens/templates/PanelParts.h"

#include "app/dice/DiceGroup.h"
#include "battle/screens/panels/FighterEView.h"
#include "battle/screens/panels/FighterMView.h"
#include "battle/screens/panels/UIBattleDiceUpgradeView.h"
#include "battle/screens/panels/UIBattleMDiceUpgradeView.h"
#include "battle/screens/views/FighterView.h"
#include "kit/Kit.h"
#include "lobby/widgets/UIPlayerLvView.h"

namespace {

// Overwrites both references in `side`, so a second tag for the same side would leave the first
// one without an owner.
void AddNameTag(Node& panel, Vec2 position, float nameWidth, FighterView& side) {
    side.playerLvView = AddPlayerLvView(panel, position, 60);
    side.txtNickname =
        kit::HoldsNames(kit::Label(panel, "txtNickname", position + Vec2{38, 0}, nameWidth, {}, kit::kBody.Left()),
                        FighterView::kLeastNameSize);
}

// Used by the header and by the desk's buttons, which differ only in size and in how far below the
// die the level sits.
UIBattleDiceUpgradeView& AddDeckBadge(Node& parent, std::string name, Vec2 position, float side, float levelY) {
    Node& node = parent.AddChild(std::move(name), position);
    auto& badge = node.Add<UIBattleDiceUpgradeView>();
    badge.diceImg = kit::Icon(node, "diceImg", {}, {}, side);
    // The player's levels are written in the colour of the die, against which they would be lost.
    kit::Picture(node, "Tag", {0, levelY}, {"BattleFieldAtlas", "tag"});
    badge.upgradeLvTxt = kit::Label(node, "upgradeLvTxt", {0, levelY}, 52, {}, kit::kSmall.Sized(20));
    badge.upgradeLvTxt->shadow = 0;
    return badge;
}

UIBattleMDiceUpgradeView& AddPowerUpButton(Node& desk, int index) {
    constexpr Vec2 kSize{134, 138};
    // Index 2 lies in the middle. The step of 143 leaves a gap of 9 between buttons 134 wide, and
    // index 0 comes to x -286.
    const Vec2 position{static_cast<float>(index - 2) * 143, -590};
    Button& button = kit::Button(desk, fmt::format("upgrade{}", index), position, {kit::Hue::Indigo, kSize});
    button.image->detailScale = 0.9f;
    Node& face = button.node;
    auto& view = face.Add<UIBattleMDiceUpgradeView>();
    view.upgradeBtn = button;
    // Takes the sprite, size and detail scale of the button, so that the shade covers its outline
    // exactly. A change to the button's scale must come before this.
    view.mask = kit::Picture(face, "mask", {}, button.image->sprite, kSize, kit::kInk.WithAlpha(0.55f));
    view.mask->detailScale = button.image->detailScale;
    view.view = AddDeckBadge(face, "view", {0, 27}, 74, -34);
    const auto cost = kit::Amount(face, "Cost", {0, -38}, "sp", {}, kit::kBody.Sized(25));
    view.costSpImg = cost.icon;
    view.costSpTxt = cost.text;
    view.upgradeIcon = kit::Icon(face, "upgradeIcon", {48, 44}, "upgrade", 44).node;
    view.upgradeIcon->Add<kit::Bob>(Vec2{0, 9}, 0.7f);
    // The arrow and the hand start hidden, since a new button has nothing to point out yet.
    view.upgradeIcon->SetActive(false);
    view.handGo = kit::Hand(face, "handGo", {14, 50}).SetScale(0.6f);
    view.handGo->SetActive(false);
    return view;
}

void AddBuyButton(Node& desk, FighterMView& view) {
    // Sits on the raised middle part of the slabs, above the row of power-up buttons.
    view.btnBuy = kit::Button(desk, "btnBuy", {0, -467}, kit::kConfirm.Sized({236, 98}));
    Node& face = view.btnBuy->node;
    kit::Icon(face, "Die", {-68, 6}, "die", 60).node.SetRotation(10);
    view.spPriceTxt = kit::Amount(face, "Price", {32, 5}, "sp", {}, kit::kHeading).text;
}

}  // namespace

// The order matters, because the seam has to cover the edge where the first two slabs meet.
void AddPanelSlabs(Node& parent, bool hasHeader) {
    const kit::Art slab{"BattleFieldAtlas", "slab"};
    constexpr float kHeaderHeight = 200;
    kit::Picture(parent, "BuySlab", {0, -480}, slab, {272, 148});
    kit::Picture(parent, "DeskSlab", {0, -592}, slab, {790, 300});
    // Joins the two into one shape.
    kit::Picture(parent, "Seam", {0, -452}, "solid", {264, 28}, Color::Hex(0x221F4D));
    if (hasHeader)
        kit::Picture(parent, "HeaderSlab", {0, kHeaderBottom + kHeaderHeight / 2}, slab, {790, kHeaderHeight})
            .node.SetScale({1, -1});
}

FighterEView& AddHeader(Node& parent, FighterView& side) {
    Node& header = parent.AddChild("Header");
    auto& view = header.Add<FighterEView>();
    AddNameTag(header, {-330, 614}, 240, side);
    // Badges are appended in deck order, so an index into `upgradeViews` is also an index into the
    // deck.
    for (int i = 0; i < DiceGroup::kSize; ++i) {
        const Vec2 position{14 + static_cast<float>(i) * 78, 620};
        view.upgradeViews.emplace_back(AddDeckBadge(header, fmt::format("entry{}", i), position, 70, -45));
    }
    return view;
}

FighterMView& AddDesk(Node& parent, FighterView& side) {
    Node& desk = parent.AddChild("Desk");
    auto& view = desk.Add<FighterMView>();
    AddNameTag(desk, {-330, -485}, 164, side);
    view.spBalanceTxt = kit::Pill(desk, "Balance", {254, -485}, 196, "sp").text;
    // Replaces the size that the pill gave its text with that of a heading.
    view.spBalanceTxt->size = kit::kHeading.size;
    AddBuyButton(desk, view);
    // Here too the place in the list is the deck index, counted from the left.
    for (int i = 0; i < DiceGroup::kSize; ++i) view.upgradeViews.emplace_back(AddPowerUpButton(desk, i));
    view.hand = kit::Hand(desk, "hand", {100, -446}).SetScale(0.62f);
    return view;
}

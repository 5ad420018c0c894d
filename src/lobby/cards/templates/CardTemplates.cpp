/*
 * Builds the node trees of the dice card, its three dialogs and two small badges, and stores the
 * nodes in the fields through which the components reach them. The Add helpers each build one part
 * and return its pieces for the caller to assign. Texts and pictures that depend on the die are
 * left empty here for the components to fill. RegisterCardTemplates hands the builders over, and
 * has to run before a card or dialog is asked for.
 */
#include "lobby/cards/templates/CardTemplates.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/ui/LinearLayout.h"
#include "kit/Kit.h"
#include "lobby/cards/DiceBaseLvUpDialog.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/cards/DiceInfoDialog.h"
#include "lobby/cards/RewardDiceDialog.h"
#include "lobby/cards/UpgradeableHint.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/shell/templates/ShellTemplates.h"
#include "lobby/widgets/BetterSlider.h"
#include "lobby/widgets/ButtonLongPress.h"

namespace {

// A card's origin is the middle of its picture; its frame reaches further down, around the chips.
constexpr Vec2 kCardFrameAt{0, -24};
// At 190 high about y -24, the frame spans 71 to -119. That takes in the chip bar, which ends at
// -99, while the card's own 140 end at -70.
constexpr Vec2 kCardFrameSize{152, 190};

// The pieces of a chip bar that a card keeps hold of: the bar itself, the mark at its left end,
// and the light with the animation that drives it.
struct ChipBarParts {
    kit::BarParts<BetterSlider> bar;
    Image& mark;
    Image& gleam;
    Animator& gleaming;
};

ChipBarParts AddChipBar(Node& card, std::string name) {
    const auto bar = kit::Bar<BetterSlider>(card, std::move(name), {0, -84}, {124, 30}, kit::Hue::Blue);
    Node& groove = bar.slider.node;
    Image& gleam = kit::Picture(groove, "Gleam", {}, "glow", {170, 70}, kit::kMint);
    gleam.blend = Blend::Additive;
    auto& gleaming = gleam.node.Add<Animator>();
    // The light goes from nothing to half opacity and back to nothing, so the loop joins up
    // without a jump.
    gleaming.AddState("Gleam", 1.1f).Alpha(gleam.node, {{0, 0}, {0.5f, 0.5f}, {1, 0}}).Loop();
    // The gleam was added after the label and would shine over it, so the label is brought forward
    // again.
    bar.label.node.MoveToFront();
    return {bar, kit::Icon(groove, "Mark", {-58, 3}, {"MainUIAtlas", "elm44"}, 34), gleam, gleaming};
}

void BuildDiceCard(Node& root) {
    auto& card = root.SetSize({128, 140}).Add<DiceDisplayGo>();
    // DisPlayDiceDragMove recognises a card under the pointer by this tag. Without it, no card
    // would accept a drop.
    root.tag = DiceDisplayGo::kTag;
    card.imgBG = kit::Card(root, "imgBG", kCardFrameAt, kCardFrameSize);
    card.imgOpenBG = kit::Card(root, "imgOpenBG", kCardFrameAt, kCardFrameSize);
    kit::Picture(root, "Shadow", {0, -44}, "glow", {120, 36}, kit::kInk.WithAlpha(0.6f));
    // DisPlayDiceTip borrows this picture and puts it back at DiceDisplayGo::kPictureIndex. Adding
    // or removing a piece above this line shifts the picture's place among its siblings, so the
    // constant must change with it.
    card.imgDice = kit::Icon(root, "imgDice", {}, {}, 168);
    card.imgLock = kit::Icon(root, "imgLock", {0, -82}, "lock", 44).node;
    const auto level = kit::Badge(root, "sptLv", {44, -42}, 44, kit::Hue::Slate);
    card.sptLv = level.image;
    card.txtLv = level.text;

    const ChipBarParts held = AddChipBar(root, "progress");
    card.progress = held.bar.slider.node;
    card.sld = held.bar.slider;
    card.imgSldForeBG = held.bar.fill;
    card.txtNum = held.bar.label;
    card.upMark = held.mark;
    card.upAnimation = held.mark.node.Add<kit::Bob>(Vec2{0, 6}, 0.6f);
    card.imgLight1 = held.gleam;
    card.light1 = held.gleaming;

    // AddChipBar fixes the position, so this second bar lies exactly over the first, and showing
    // both would draw one on top of the other.
    const ChipBarParts won = AddChipBar(root, "openProgress");
    card.openProgress = won.bar.slider.node;
    card.sldOpen = won.bar.slider;
    card.imgSldOpenForeBG = won.bar.fill;
    card.txtOpenNum = won.bar.label;
    card.upOpenMark = won.mark;
    card.imgLight2 = won.gleam;
    card.light2 = won.gleaming;

    card.txtGetNum = kit::Label(root, "flag", {70, 56}, 80, {}, kit::kSmall.Right().Tinted(kit::kGold));
    // The label's own node serves as the flag, so switching the flag switches the number with it.
    card.flag = card.txtGetNum->node;
    card.newObject = AddNewTag(root, "newObject", {-48, 62});
    card.newLabel = AddNewTag(root, "newLabel", {-44, 60});
}

// The pieces of one row. Callers keep what they need: rows 1 and 4 take only the value, as they
// have no increase to show.
struct StatParts {
    Image& marker;
    Text& title;
    Text& value;
    Text& increase;
};

// The rows of the detail dialog are numbered from 1, two to a line.
StatParts AddStat(Node& panel, int row, kit::Caption title) {
    // Odd rows go left and even rows right, and the integer division moves down a line after every
    // second row. Row 5 gives (5 - 1) / 2 = 2, so it lies at x -158 and y 130 - 216 = -86.
    const Vec2 position{row % 2 == 1 ? -158 : 158, 130 - 108 * ((row - 1) / 2)};
    Node& well = kit::Well(panel, fmt::format("Row{}", row), position, {304, 98}).node;
    Image& marker = kit::Picture(well, "Marker", {0, -18}, {}, {284, 40});
    // Tiling repeats the arrows, so the marker can be fitted to the space between value and
    // increase without stretching them.
    marker.tiled = true;
    marker.node.SetActive(false);
    return {marker, kit::Label(well, "Title", {-134, 24}, 268, std::move(title), kit::kNote.Left()),
            kit::Label(well, fmt::format("txtVal{}", row), {-134, -18}, 160, {}, kit::kBody.Sized(32).Left()),
            kit::Label(well, fmt::format("txtInc{}", row), {134, -18}, 104, {}, kit::kBody.Right().Tinted(kit::kMint))};
}

void AddStats(DiceInfoDialog& dialog, Node& panel) {
    dialog.txtVal1 = AddStat(panel, 1, TextId::StatType).value;
    const StatParts attack = AddStat(panel, 2, TextId::StatAttack);
    const StatParts interval = AddStat(panel, 3, TextId::StatInterval);
    dialog.txtVal4 = AddStat(panel, 4, TextId::StatTarget).value;
    // The captions of rows 5 and 6 depend on the ability, so they start empty and their titles are
    // kept along with the numbers.
    const StatParts first = AddStat(panel, 5, {});
    const StatParts second = AddStat(panel, 6, {});
    dialog.txtVal2 = attack.value;
    dialog.txtInc2 = attack.increase;
    dialog.txtVal3 = interval.value;
    dialog.txtInc3 = interval.increase;
    dialog.txtTitle5 = first.title;
    dialog.txtVal5 = first.value;
    dialog.txtInc5 = first.increase;
    dialog.txtTitle6 = second.title;
    dialog.txtVal6 = second.value;
    dialog.txtInc6 = second.increase;
    // The same order as in IncreaseTexts and ValueTexts, so that one index reaches the marker,
    // value and increase of one row: index 2 means row 5 in all three.
    dialog.vfxs = {attack.marker, interval.marker, first.marker, second.marker};
    dialog.textures = {kit::Art("MainUIAtlas", "march_power").sprite, kit::Art("MainUIAtlas", "march_level").sprite};
}

// The position is left empty because the row's layout places the button.
ButtonLongPress& AddPreviewButton(Node& row, std::string name, kit::Art icon, TextId caption) {
    return kit::Button(row, std::move(name), {}, kit::kCancel.Sized({296, 70}), icon, caption)
        .node.Add<ButtonLongPress>();
}

// The lowest edge of a row's buttons, in the panel's space.
float FootOfRow(const Node& row) {
    // Starting from the row's own y, a row without buttons gives that y as its foot.
    float foot = row.LocalPosition().y;
    for (const Node* button : row.Children()) {
        foot = std::min(foot, row.LocalPosition().y + button->LocalPosition().y - button->Size().y / 2);
    }
    return foot;
}

// Hangs what lies on the panel from its top edge, and what hangs below it from its foot, so that each stays in place
// when the panel's height changes.
void PinToEdges(Node& panel) {
    constexpr Vec2 kMiddle{0.5f, 0.5f}, kTopEdge{0.5f, 1}, kFoot{0.5f, 0};
    for (Node* child : panel.Children()) {
        // A child whose anchors were already set to something else keeps them.
        if (child->AnchorMin() != kMiddle || child->AnchorMax() != kMiddle) continue;
        const Vec2 position = child->LocalPosition();
        // The position is read before the anchor changes and written back after, so that the child
        // stays where it was laid out. In a panel 1000 high the limit is -500, so the action
        // buttons at -400 still hang from the top edge.
        child->SetAnchor(position.y < -panel.Size().y / 2 ? kFoot : kTopEdge).SetLocalPosition(position);
    }
}

void BuildDiceInfoDialog(Node& root) {
    auto& dialog = root.Add<DiceInfoDialog>();
    dialog.isPlayOpenAnimation = dialog.isPlayCloseAnimation = true;
    Node& panel = kit::Panel(root, {690, DiceInfoDialog::kPanelHeight}, {}, kit::Hue::Slate);
    dialog.panel = panel;
    dialog.txtDiceName = kit::TitleOf(panel);
    dialog.btnClose = kit::CloseButton(panel);
    dialog.backBtns = {dialog.btnClose};
    kit::Glow(panel, {-206, 346}, 280, kit::kViolet.WithAlpha(0.45f));
    dialog.disPlayRoot = panel.AddChild("disPlayRoot", {-206, 346}).SetScale(1.5f);
    dialog.txtDiceRare = kit::Label(panel, "txtDiceRare", {-84, 408}, 380, {}, kit::kBody.Left());
    dialog.txtDiceDesc = kit::Paragraph(panel, "txtDiceDesc", {114, 288}, {396, 184}, {}, kit::kBody.Sized(26).Left());
    AddStats(dialog, panel);
    AddBalancePanel(panel);

    dialog.crit = panel.AddChild("crit", {0, -172});
    // The number ends at x 110 and its increase begins at 126, so the gap of 16 between them stays
    // the same however many digits they have.
    dialog.txtCrit = kit::Label(*dialog.crit, "txtCrit", {110, 0}, 400, {}, kit::kBody.Right().Tinted(kit::kGold));
    dialog.txtCritInc = kit::Label(*dialog.crit, "txtCritInc", {126, 0}, 160, {}, kit::kBody.Left().Tinted(kit::kMint));

    kit::Label(panel, "Hint", {0, -222}, 600, TextId::HoldToPreview, kit::kNote.Sized(21));
    Node& previews = panel.AddChild("Previews", {0, -280});
    previews.Add<RowLayout>(20.0f);
    dialog.btnBaseLv = AddPreviewButton(previews, "btnBaseLv", "upgrade", TextId::PreviewLevel);
    dialog.btnPowerUp = AddPreviewButton(previews, "btnPowerUp", "sp", TextId::PreviewPowerUp);

    Node& actions = panel.AddChild("Actions", {0, -400});
    actions.Add<RowLayout>(20.0f);
    const auto upgrade =
        kit::PriceButton(actions, "btnUpLv", {}, kit::kConfirm.Sized({296, 116}), "gold", TextId::UpgradeDie);
    dialog.btnUpLv = upgrade.button;
    dialog.txtCost = upgrade.price;
    dialog.btnUse = kit::Button(actions, "btnUse", {}, kit::kNeutral.Sized({296, 116}), TextId::UseDie);
    // Measured once both rows have their buttons. With the buttons centred on their rows, the
    // previews end at -280 - 35 = -315 and the actions at -400 - 58 = -458, which makes a band of
    // 143.
    dialog.actionsBand = FootOfRow(previews) - FootOfRow(actions);
    // Comes last, because it only reaches the children that the panel has by now.
    PinToEdges(panel);
}

// The stage on which a die is presented: a banner over turning rays.
Node& AddCelebration(Node& root, TextId title, kit::Hue hue, Color light) {
    // Require looks the dialog up on the root, so the caller must add its own dialog before
    // calling this.
    root.Require<Dialog>().isPlayOpenAnimation = root.Require<Dialog>().isPlayCloseAnimation = true;
    Node& content = kit::Overlay(root, kit::kShade.WithAlpha(0.96f));
    kit::Rays(content, {0, 150}, 820, light);
    kit::Sparkles(content, {0, 150}, {520, 480});
    kit::Ribbon(content, {0, 460}, 460, title, hue);
    return content;
}

void BuildDiceBaseLvUpDialog(Node& root) {
    auto& dialog = root.Add<DiceBaseLvUpDialog>();
    Node& content = AddCelebration(root, TextId::DieUpgraded, kit::Hue::Green, kit::kMint);
    dialog.diceDisplayView = kit::Icon(content, "diceDisplayView", {0, 160}, {}, 240);
    dialog.diceDisplayView->node.Add<kit::Pulse>();
    dialog.nameTxt = kit::Label(content, "nameTxt", {0, -50}, 600, {}, kit::kTitle);
    dialog.baseLvOldTxt = kit::Badge(content, "OldLevel", {-130, -190}, 96, kit::Hue::Slate).text;
    // The old badge ends at x -82 and the larger new one starts at 58, so the arrow sits a little
    // left of the centre to lie between them.
    kit::Icon(content, "Arrow", {-14, -190}, "arrow_right", 64).node.Add<kit::Bob>(Vec2{10, 0}, 0.6f);
    dialog.baseLvNewTxt = kit::Badge(content, "NewLevel", {124, -190}, 132, kit::Hue::Green).text;
    dialog.okBtn = kit::Button(content, "okBtn", {0, -400}, kit::kConfirm, TextId::Ok);
    dialog.backBtns = {dialog.okBtn};
}

void BuildRewardDiceDialog(Node& root) {
    auto& dialog = root.Add<RewardDiceDialog>();
    Node& content = AddCelebration(root, TextId::YouGot, kit::Hue::Orange, kit::kGold);
    dialog.singleDiceShowGo = content;
    // An empty node that Present gives to a pooled card as its place. The scale belongs to the
    // node and not to the card, whose width of 128 comes out at about 269 here.
    dialog.singleDiceDisplayNode = content.AddChild("singleDiceDisplayNode", {0, 190}).SetScale(2.1f);
    dialog.singleDiceNameText = kit::Label(content, "singleDiceNameText", {0, -150}, 600, {}, kit::kTitle);
    dialog.singleOkBtn = kit::Button(content, "singleOkBtn", {0, -340}, kit::kConfirm, TextId::Ok);
    dialog.backBtns = {dialog.singleOkBtn};
}

}  // namespace

Node& AddNewTag(Node& parent, std::string name, Vec2 position) {
    Image& tag =
        kit::Picture(parent, std::move(name), position, kit::SpriteOf(kit::Shape::Button, kit::Hue::Red), {72, 36});
    tag.detailScale = 0.42f;
    kit::Label(tag.node, "Text", {0, 2}, 60, TextId::NewDie, kit::kSmall.Sized(19));
    // The text is a child of the tag, so both tilt together.
    return tag.node.SetRotation(8);
}

void AddUpgradeableHint(Node& tab, Vec2 position) {
    auto& hint = tab.AddChild("UpgradeableHint", position).Add<UpgradeableHint>();
    const auto badge = kit::Badge(hint.node, "imgHint", {}, 46, kit::Hue::Red);
    hint.imgHint = badge.image;
    hint.txtNum = badge.text;
    // Only the badge is switched off and not the hint's own node, so the component stays active
    // and SwitchShowStatus can bring the badge back once there is something to count.
    badge.node.SetActive(false);
}

void RegisterCardTemplates() {
    // Two pools share one builder, so their cards have the same parts. RewardDiceDialog pops from
    // the one named kTypeName.
    for (const std::string_view pool : {DiceDisplayGo::kPool, DiceDisplayGo::kTypeName}) {
        Templates::Register(fmt::format("{}/{}", DiceDisplayGo::kFolder, pool), BuildDiceCard);
    }
    DialogManager::Register<DiceInfoDialog>(BuildDiceInfoDialog);
    DialogManager::Register<DiceBaseLvUpDialog>(BuildDiceBaseLvUpDialog);
    DialogManager::Register<RewardDiceDialog>(BuildRewardDiceDialog);
}

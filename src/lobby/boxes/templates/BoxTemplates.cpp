/*
 * Builds in code the node trees of two dialogs, the one that offers a chest and the one that opens
 * it. Helpers add parts to a parent node and store references to them in the dialog's fields, so
 * the dialog classes work on what is laid out here. Siblings added later lie over earlier ones,
 * which makes the order of the calls matter. The reward dialog's animator states show one scene at
 * a time and call back at set moments. RegisterBoxTemplates hands both builders to DialogManager.
 */
#include "lobby/boxes/templates/BoxTemplates.h"

#include "app/sound/SoundManager.h"
#include "app/util/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/SizeFitter.h"
#include "kit/Kit.h"
#include "lobby/boxes/RewardDialog.h"
#include "lobby/boxes/TreasureBoxDialog.h"
#include "lobby/cards/templates/CardTemplates.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/shell/UserBalancePanel.h"
#include "lobby/shell/templates/ShellTemplates.h"

namespace {

// Makes one well, names it after its index and files it under that index. The tip button sits 14
// units in from the upper right corner, so a slot of 300 by 76 puts it at (136, 24). It starts
// hidden, and the slot offers no list until the button is switched on.
void AddChestSlot(TreasureBoxDialog& dialog, Node& parent, int index, Vec2 size) {
    Node& slot = *(dialog.items[index] = kit::Well(parent, std::to_string(index), {}, size).node);
    dialog.btnTips[index] = kit::IconButton(slot, "btnTip", size / 2.0f - 14.0f, "info", kit::kNeutral.Sized({52, 52}));
    dialog.btnTips[index]->node.SetActive(false);
}

void AddChestContents(TreasureBoxDialog& dialog, Node& panel) {
    // Indexed by the rarity's number, so the order must follow RareEnum, and a rarity beyond these
    // four would read past the end.
    constexpr kit::Hue kRarityHues[] = {kit::Hue::Slate, kit::Hue::Blue, kit::Hue::Purple, kit::Hue::Yellow};
    AddChestSlot(dialog, panel, 0, {300, 76});
    Node& gold = dialog.items[0]->SetAnchoredPosition({0, 30});
    dialog.txtNums[0] = kit::Amount(gold, "txtNum", {}, "gold", {}, kit::kHeading).text;

    Node& row = panel.AddChild("Dice", {0, -126});
    row.Add<RowLayout>(10.0f);
    for (const RareEnum rarity : EnumValues<RareEnum>()) {
        // Slot 0 is the gold, so a rarity lands one higher: rarity 2 fills slot 3 but still takes
        // hue 2.
        const int index = 1 + ToInt(rarity);
        AddChestSlot(dialog, row, index, {140, 196});
        Node& slot = *dialog.items[index];
        Image& back = kit::Card(slot, "Card", {0, 42}, {76, 88}, kRarityHues[ToInt(rarity)]);
        back.detailScale = 0.6f;
        kit::Icon(back.node.SetRotation(6), "Die", {0, 3}, "die", 48);
        dialog.txtNums[index] = kit::Label(slot, "txtNum", {0, -32}, 124, {});
        kit::Label(slot, "Rare", {0, -70}, 124, Utils::GetRareText(rarity),
                   kit::kSmall.Tinted(Utils::GetRareTextColor(rarity)));
        // AddChestSlot made the button before the card and the labels were added, so without this
        // they would lie over it.
        dialog.btnTips[index]->node.MoveToFront();
    }
}

// The mask goes in before the panel, so that the list lies over it and a tap beside the list lands
// on the mask.
void AddChestTip(TreasureBoxDialog& dialog, Node& panel) {
    dialog.tipMask = kit::Tappable(panel.AddChild("tipMask", {}, 2.0f * kCanvasSize));
    dialog.tipMask->node.SetActive(false);
    Node& tip = *(dialog.tipPanel = kit::Picture(panel, "tipPanel", {}, "panel").node);
    // It stands over its button, clear of the other slots.
    tip.SetPivot({0, -0.08f}).SetScale(1.5f).SetActive(false);
    // The column and the two fitters let the panel grow with its content. The grid puts four cells
    // of 56 in a row, so six dice take two rows.
    tip.Add<ColumnLayout>(4.0f).padding = {22, 22, 18, 26};
    tip.Add<SizeFitter>();
    dialog.tipPanelTitleText = kit::Label(tip, "tipPanelTitleText", {}, 210, TextId::OneOfThese, kit::kNote);
    dialog.diceContent = tip.AddChild("diceContent");
    dialog.diceContent->Add<GridLayout>(Vec2{56, 56}, Vec2{}, 4).alignsShortRow = true;
    dialog.diceContent->Add<SizeFitter>();
}

void BuildTreasureBoxDialog(Node& root) {
    constexpr Vec2 kChestAt{0, 236}, kButtonAt{0, -350};
    auto& dialog = root.Add<TreasureBoxDialog>();
    dialog.isPlayOpenAnimation = dialog.isPlayCloseAnimation = true;
    Node& panel = kit::Panel(root, {660, 900}, {});
    dialog.titleText = kit::TitleOf(panel);
    dialog.closeBtn = kit::CloseButton(panel, "closeBtn");
    // Sent behind everything else in the panel, including the title and the close button that were
    // added earlier.
    kit::Rays(panel, kChestAt, 400).SetSiblingIndex(0);
    dialog.imgBox = kit::Icon(panel, "imgBox", kChestAt, {}, 280);
    dialog.imgBox->node.Add<kit::Bob>(Vec2{0, 8});
    kit::Sparkles(panel, kChestAt, {340, 220});
    AddChestContents(dialog, panel);

    dialog.piecesNoEnoughNote =
        kit::Label(panel, "piecesNoEnoughNote", {0, -258}, 590, TextId::NotEnoughPieces, kit::kNote.Tinted(kit::kGold))
            .node;
    dialog.okBtn = kit::Button(panel, "okBtn", kButtonAt, kit::kConfirm.Sized({340, 112}));
    // A chest that may not be put back, as a task's gift, hides its close button: then the key opens it.
    dialog.backBtns = {dialog.closeBtn, dialog.okBtn};
    // The price and the co-op caption share one spot on the button, so no more than one of them
    // may be active. The price starts out shown.
    const auto price = kit::Amount(dialog.okBtn->node, "bottomGo", {0, 5}, "gold", {}, kit::kTitle);
    dialog.bottomGo = price.node;
    dialog.priceImg = price.icon;
    dialog.priceText = price.text;
    dialog.toCoModeGo =
        kit::Amount(dialog.okBtn->node, "toCoModeGo", {0, 5}, "piece", TextId::PlayCoop, kit::kHeading).node;
    dialog.toCoModeGo->SetActive(false);
    dialog.balance = AddBalancePanel(panel).node;
    // Added last, so that its mask also covers the buttons and the balance.
    AddChestTip(dialog, panel);
}

// The chest sinks from the middle to the foot of the screen, and the dice fly up out of it.
constexpr Vec2 kClosedChestAt{0, -20}, kOpenChestAt{0, -400}, kRevealAt{0, 210};
// The size at which a revealed card settles; the OutBack ease carries it a little beyond this
// first.
constexpr float kRevealScale = 2.2f;

Button& AddScreenButton(Node& parent, std::string name) {
    Button& button = kit::Tappable(parent.AddChild(std::move(name), {}, kCanvasSize));
    // A button as large as the canvas would pull its edges into view if it shrank on a press.
    button.pressedScale = 1;
    return button;
}

// Sets up a burst of `count` pieces that waits for Play(). The direction is a range of degrees: 50
// to 130 makes a fountain, 0 to 360 goes all round. Gravity stops a piece shot straight up at 1250
// after about 0.83 seconds, some 520 units higher, and then it falls.
ParticleSystem& AddSpray(Node& parent, Vec2 position, kit::Art piece, int count, Spread direction) {
    auto& spray = parent.AddChild("Spray", position).Add<ParticleSystem>(piece.sprite);
    spray.playsOnActivation = false;
    spray.bursts = {{0, count}};
    spray.direction = direction;
    spray.speed = {500, 1250};
    spray.gravity = {0, -1500};
    spray.lifetime = {0.9f, 1.4f};
    spray.size = {26, 54};
    spray.spin = {-360, 360};
    // Pieces reach full size in the first tenth of their life and shrink to nothing in the last
    // fifth, so they don't vanish abruptly.
    spray.sizeOverLife = {{0, 0.4f}, {0.1f, 1}, {0.8f, 1}, {1, 0}};
    return spray;
}

// The parts of a reveal scene that the animator's tracks and callbacks work on. It holds
// references only, so it may go out of scope once the states are built.
struct RevealStage {
    Node& root;
    Node& light;
    Node& captions;
    ParticleSystem& spray;
};

// Fills `view` with the parts the dialog needs and returns those the animator needs. The suffix
// keeps the node names of the plain and the legend scene apart.
RevealStage AddRevealStage(Node& content, RewardDialog::RevealView& view, const std::string& suffix, Color light,
                           int sparks) {
    Node& root = content.AddChild("Reveal" + suffix);
    // Goes in first, so that btnShowAll, added last, lies over it and gets its own taps.
    view.btnNextSingle = AddScreenButton(root, "btnNextSingle" + suffix);
    Node& rays = root.AddChild("Light", kRevealAt - Vec2{0, 50});
    kit::Rays(rays, {}, 900, light);
    ParticleSystem& spray = AddSpray(root, kRevealAt, "sparkle", sparks, {0, 360});
    spray.colors = {kWhite, light};
    view.itemRoot = root.AddChild("itemRoot" + suffix);
    Node& captions = root.AddChild("Captions");
    view.txtName = kit::Label(captions, "txtName" + suffix, {0, 520}, 680, {}, kit::kDisplay);
    view.txtRare = kit::Label(captions, "txtRare" + suffix, {0, 440}, 400, {}, kit::kHeading);
    view.txtNum = kit::Label(captions, "txtNum" + suffix, {0, -120}, 400, {}, kit::kDisplay.Tinted(kit::kGold));
    view.btnShowAll =
        kit::Button(root, "btnShowAll" + suffix, {264, -596}, kit::kCancel.Sized({180, 76}), TextId::SkipReveal);
    return {root, rays, captions, spray};
}

Node& AddSummary(RewardDialog& dialog, Node& content) {
    constexpr Vec2 kSlotSize{166, 280};
    Node& summary = content.AddChild("Summary");
    kit::Rays(summary, {0, 60}, 1100, kit::kGold.WithAlpha(0.5f));
    dialog.txtTitle = kit::Ribbon(summary, {0, 460}, 460, {});
    dialog.allContent = summary.AddChild("allContent", {0, 50}, {720, RewardDialog::HEIGHT});
    dialog.allContent->Add<GridLayout>(Vec2{178, RewardDialog::HEIGHT}, Vec2{}, RewardDialog::kColumns).alignsShortRow =
        true;
    // Slot 0 is for the gold and slots 1 to kMaxKinds are for the dice, hence the `<=`. A slot's
    // place in `items` equals its node's name.
    for (int index = 0; index <= TreasureBoxBean::kMaxKinds; ++index) {
        Node& slot = kit::Card(*dialog.allContent, std::to_string(index), {}, kSlotSize).node;
        dialog.items.emplace_back(slot);
        if (index == 0) kit::Icon(slot, "Gold", {0, 27}, {"MainUIAtlas", "coin03"}, 136);
        if (index > 0) {
            // The plates go in before the two labels at the same heights, so that the text lies on
            // them.
            for (const float y : {108.0f, -54.0f})
                kit::Picture(slot, "Plate", {0, y}, "pill", {148, 34}).detailScale = 0.65f;
            kit::Label(slot, "Rare", {0, 108}, 144, {}, kit::kSmall);
            kit::Label(slot, "DiceName", {0, -54}, 144, {}, kit::kSmall);
            AddNewTag(slot, "New", {-48, 76});
        }
        kit::Label(slot, "txtNum", {0, -96}, 144, {}, kit::kHeading);
    }
    dialog.btnOK = kit::Button(summary, "btnOK", {0, -420}, kit::kConfirm.Sized({300, 108}), TextId::Ok);
    return summary;
}

void BuildRewardDialog(Node& root) {
    auto& dialog = root.Add<RewardDialog>();
    Node& content = kit::Screen(root);
    Node& waiting = content.AddChild("Waiting");
    dialog.btnBox = AddScreenButton(waiting, "btnBox");
    kit::Rays(waiting, kClosedChestAt, 900);
    kit::Sparkles(waiting, kClosedChestAt, {520, 420});
    dialog.txtBoxName = kit::Ribbon(waiting, {0, 400}, 520, {});
    kit::Label(waiting, "Hint", {0, -400}, 600, TextId::TapToOpen, kit::kHeading).node.Add<kit::Pulse>();

    // Added after the waiting scene and before the reveals, so the cards pass in front of the
    // chest.
    Node& chest = *(dialog.boxRoot = content.AddChild("boxRoot", kClosedChestAt));
    dialog.imgBox = kit::Icon(chest, "imgBox", {}, {}, 420);
    const RevealStage single = AddRevealStage(content, dialog.single, "", kit::kSky, 18);
    const RevealStage legend = AddRevealStage(content, dialog.legend, "Legend", kit::kGold, 70);
    // AddRevealStage gives both buttons the same caption, so the legend's is replaced once the
    // button exists.
    kit::LabelOf(*dialog.legend.btnShowAll).SetText(MultiLanguageUtil::Get(TextId::NextReveal));
    Node& summary = AddSummary(dialog, content);
    // Only the page of what the chest gave has a way out.
    dialog.backBtns = {dialog.btnOK};
    ParticleSystem& coins = AddSpray(content, kClosedChestAt, "gold", 26, {50, 130});
    // Last in the content, so that it covers every scene when it lights up.
    Node& flash = kit::Picture(content, "Flash", {}, {}, kCanvasSize).node;

    auto& animator = *(dialog.boxAni = content.Add<Animator>());
    // Starts a state with the tracks common to all: one of the four scenes is on, the chest is
    // hidden on the summary alone, and the flash is clear. As each state sets all of these, it
    // doesn't matter which state came before. A new scene has to join this list.
    const auto addState = [&](std::string name, float seconds, Node& scene) -> AnimationState& {
        AnimationState& state = animator.AddState(std::move(name), seconds);
        for (Node* part : {&waiting, &single.root, &legend.root, &summary}) state.Active(*part, {{0, part == &scene}});
        return state.Active(chest, {{0, &scene != &summary}}).Alpha(flash, {{0, 0}});
    };
    // The chest rests for 0.55 seconds, shakes until 0.94 and rests again until the loop restarts
    // at 1.3.
    addState("BoxShake", 1.3f, waiting)
        .Rotation(chest, {{0.55f, 0}, {0.62f, 6}, {0.7f, -6}, {0.78f, 4}, {0.86f, -2}, {0.94f, 0}})
        .Scale(chest, {{0.55f, 1}, {0.66f, 1.06f}, {0.94f, 1}})
        .Loop();
    const auto burst = [&dialog, &coins] {
        dialog.OpenLid();
        coins.Play();
    };
    // The chest shakes, squashes, stretches and sinks to its open place. The lid opens at 0.54,
    // just before the flash peaks at 0.55, so the glare covers the change.
    addState("BoxShake2", RewardDialog::kBurstSeconds, waiting)
        .Rotation(chest, {{0, 0}, {0.08f, 8}, {0.16f, -9}, {0.24f, 10}, {0.32f, -11}, {0.4f, 9}, {0.48f, 0}})
        .ScaleXY(chest, {{0, {1, 1}}, {0.5f, {1.2f, 0.76f}}, {0.6f, {0.9f, 1.25f}}, {1, {0.8f, 0.8f}, Ease::OutQuad}})
        .Position(chest, {{0.65f, kClosedChestAt}, {1, kOpenChestAt, Ease::InOutSine}})
        .Alpha(flash, {{0.48f, 0}, {0.55f, 0.8f}, {0.85f, 0}})
        .Call(0.54f, {&dialog, burst});

    // A die flies out face down, and turns over at the top.
    const auto addReveal = [&](std::string name, float seconds, const RevealStage& stage, Node& card, float glare) {
        // Captures the spray itself. A reference to `stage` would point at a local of this
        // builder, which is gone by the time the callback runs.
        const auto sparkle = [&spray = stage.spray] {
            spray.Play();
            SoundManager::GetAudioCell("UI/Card_Reveal").Play();
        };
        // The card starts at kOpenChestAt, where BoxShake2 leaves the chest, so those two
        // positions belong together. Its width shrinks to 0 at 0.45, when it stands edge on; the
        // sparkle and the sound come at that moment, and then it widens to its final size.
        addState(std::move(name), seconds, stage.root)
            .ScaleXY(chest, {{0, {0.9f, 0.68f}}, {0.2f, {0.74f, 0.9f}}, {0.5f, {0.8f, 0.8f}}})
            .Position(card, {{0, kOpenChestAt}, {0.5f, kRevealAt, Ease::OutBack}})
            .ScaleXY(card, {{0, {0.3f, 0.3f}},
                            {0.25f, {1.2f, 1.4f}},
                            {0.45f, {0, 1.9f}},
                            {0.8f, {kRevealScale, kRevealScale}, Ease::OutBack}})
            .Scale(stage.light, {{0.45f, 0}, {0.8f, 1, Ease::OutBack}})
            .Alpha(stage.captions, {{0.5f, 0}, {0.7f, 1}})
            .Alpha(flash, {{0.42f, 0}, {0.48f, glare}, {0.9f, 0}})
            .Call(0.45f, {&dialog, sparkle});
    };
    // A glare of 0 keeps the flash dark for an ordinary die; a legend's reaches 0.9.
    addReveal("ShowSingleItem", 0.6f, single, *dialog.single.itemRoot, 0);
    // Both names get the same animation on the same stage, so a change here affects the two alike.
    for (const char* name : {"ShowLegend", "Legend"}) addReveal(name, 1.4f, legend, *dialog.legend.itemRoot, 0.9f);
    addState("ShowAll", 0.35f, summary).Scale(*dialog.allContent, {{0, 0.5f}, {1, 1, Ease::OutBack}});
}

}  // namespace

// The builders sit in the unnamed namespace, so other files reach them only through this
// registration.
void RegisterBoxTemplates() {
    DialogManager::Register<TreasureBoxDialog>(BuildTreasureBoxDialog);
    DialogManager::Register<RewardDialog>(BuildRewardDialog);
}

/*
 * Builds the node tree of the lobby's battle page and hands its buttons, labels and images to the
 * components that drive them. BuildBattlePage adds MainDialog_View2 first, and the helpers then
 * fill its fields, or those of smaller components such as PotionBoxButton, while they create the
 * nodes. Nothing here reacts to taps or reads the player's records; texts that depend on them
 * start empty. The order of the calls is the order of the children, so the scenery goes in before
 * the controls.
 */
#include "lobby/battlepage/templates/BattlePageTemplates.h"

#include "engine/draw/Shine.h"
#include "engine/ui/LinearLayout.h"
#include "kit/Kit.h"
#include "lobby/battlepage/BuffButtons.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/battlepage/PotionBoxButton.h"
#include "lobby/battlepage/TrainButton.h"
#include "lobby/pass/templates/PassTemplates.h"
#include "lobby/tasks/templates/TaskTemplates.h"

namespace {

// Heights in the root's space, listed from the top of the page to the bottom. All but kWallY place
// a row of controls; kWallY is the top edge of the keep's wall.
constexpr float kPassY = 400, kSideButtonY = 196, kWallY = -24, kDeckY = -138, kChestY = -280, kBattleY = -438;
constexpr kit::ButtonStyle kBattleStyle{kit::Hue::Yellow, {332, 168}};

// A small square button that floats beside the scene.
Button& AddSideButton(Node& holder, std::string name, kit::Hue hue, kit::Art icon, TextId caption) {
    Button& button = kit::Button(holder, std::move(name), {}, {hue, {104, 100}});
    kit::Icon(button.node, "Icon", {0, 12}, icon, 66);
    kit::Label(button.node, "Label", {0, -30}, 96, caption, kit::kSmall);
    return button;
}

void AddPracticeButton(Node& root) {
    Node& holder = root.AddChild("Practice", {308, kSideButtonY});
    // The component sits on the holder and not on the button's node, so that switching the button
    // off leaves the component's own node active.
    holder.Add<TrainButton>().trainBtn =
        AddSideButton(holder, "trainBtn", kit::Hue::Teal, {"LobbyAtlas", "target"}, TextId::HomePractice);
}

// The bonus has two parts: a side button of its own, and the marks laid on the duel button. The
// duel button must therefore exist before this runs.
void AddDuelBonus(Node& root, Button& duel) {
    Node& holder = root.AddChild("DuelBonus", {-308, kSideButtonY});
    auto& bonus = holder.Add<PVPBuffButton>();
    bonus.btnBuff = AddSideButton(holder, "btnBuff", kit::Hue::Purple, "gift", TextId::HomeBonus);
    kit::Icon(bonus.btnBuff->node, "Video", {40, 38}, "video", 42).node.Add<kit::Pulse>(0.14f);

    bonus.battleImg = duel.image;
    bonus.buffIngImg = kit::Card(duel.node, "buffIngImg", {62, 82}, {190, 44}, kit::Hue::Purple);
    bonus.buffIngImg->detailScale = 0.7f;
    kit::Icon(bonus.buffIngImg->node, "Icon", {-76, 4}, "gift", 50);
    kit::Label(bonus.buffIngImg->node, "Label", {18, 3}, 130, TextId::HomeBonusPending, kit::kSmall);
    // The sparkles fill nine tenths of the button, about 299 by 151, which keeps them inside its
    // edges.
    bonus.extraHint = kit::Sparkles(duel.node, {}, kBattleStyle.size * 0.9f);
}

void AddDeckRow(MainDialog_View2& page) {
    Node& shelf = kit::Picture(page.node, "Deck", {0, kDeckY}, {"LobbyAtlas", "deck_shelf"}).node;
    // The row is as large as the shelf's picture and starts without children; the page keeps only
    // this root to put the dice under.
    page.diceItemRoot = shelf.AddChild("deckRow", {}, shelf.Size());
    page.diceItemRoot->Add<RowLayout>(10.0f);
}

void AddPieceChest(MainDialog_View2& page) {
    // The groove's width follows PotionBoxButton::MAX, so changing that limit also changes the
    // space the bar takes on the chest.
    constexpr Vec2 kGrooveSize{PotionBoxButton::MAX + 8, 32};
    auto& chest = kit::Picture(page.node, "btnBox", {-130, kChestY}, {}, {414, 104}).node.Add<PotionBoxButton>();
    Node& face = chest.node;
    // The face must become a button before the next line, which takes its image from page.btnBox.
    page.btnBox = kit::Tappable(face);
    chest.imgBox = page.btnBox->image;
    chest.uiShiny = face.Add<Shine>();
    kit::Icon(face, "Chest", {-140, 8}, {"ItemAtlas", "5"}, 116).node.Add<kit::Bob>(Vec2{0, 4}, 1.8f);
    kit::Label(face, "Title", {62, 25}, 240, TextId::HomePieceChest, kit::kBody.Sized(26));

    const auto groove = kit::Groove(face, "Pieces", {68, -13}, kGrooveSize, kit::Hue::Teal);
    chest.imgPiecesProgress = groove.fill;
    chest.textPieces = groove.label;
    // The bar starts with no width but with the full height of its track, so only the width is
    // left to set as pieces come in.
    groove.fill.node.SetSize({0, groove.track.Size().y});
    page.boxPieceImg = kit::Icon(face, "boxPieceImg", {-58, -11}, "piece", 48);
    // The chest is 414 wide about -130 and so ends at 77; the task button is 250 wide about 214
    // and starts at 89, which leaves a gap of 12.
    AddTaskButton(page.node, {214, kChestY}, {250, 104}, face);
}

// The page moves the button about its `home`, so it gets a parent that brings that home into line.
Button& AddBattleButton(Node& root, std::string name, Vec2 home, kit::Hue hue, kit::Art emblem, TextId title) {
    // The parent takes up the difference between the row and the home. With a home.y of -100 it
    // stands at -338, and the button at -100 inside it ends up at -438. The name is read here
    // before the next line moves it away.
    Node& place = root.AddChild(name + "Place", {0, kBattleY - home.y});
    Button& button = kit::Button(place, std::move(name), home, kBattleStyle.Coloured(hue));
    kit::Icon(button.node, "Emblem", {-102, 30}, emblem, 84);
    kit::Label(button.node, "Title", {46, 30}, 196, title, kit::kDisplay.Sized(58));
    return button;
}

Node& AddGuideHand(Button& button, std::string name) {
    Node& hand = kit::Hand(button.node, std::move(name), {84, 10});
    // The hand stays hidden until the page, which receives it as a field, switches it on.
    hand.SetActive(false);
    return hand;
}

void AddDuelButton(MainDialog_View2& page) {
    // Set before anything else, as the rest of the function, the bonus and the guide hand all
    // reach the button through this field.
    page.btnPVP = AddBattleButton(page.node, "btnPVP", MainDialog_View2::kPvpHome, kit::Hue::Yellow, "swords",
                                  TextId::HomeBattle);
    Node& face = page.btnPVP->node;
    auto& shine = face.Add<Shine>();
    shine.playOnActivation = true;
    shine.pauseSeconds = 3;
    shine.brightness = 0.35f;
    kit::Amount(face, "Note", {0, -36}, "trophy", TextId::HomeBattleNote);
    AddDuelBonus(page.node, *page.btnPVP);
    page.pvpGuideHand = AddGuideHand(*page.btnPVP, "pvpGuideHand");
}

// Without a ticket the refills cover the count, and the countdown to tomorrow's tickets sits on the button's top edge.
void AddTicketRefills(MainDialog_View2& page, Node& face) {
    // Two buttons of 146, centred at -73 and 73, meet in the middle and span 292 of the battle
    // button's 332.
    constexpr Vec2 kRefillSize{146, 64};
    page.pveCDImg = kit::Picture(face, "pveCDImg", {10, 82}, "pill", {270, 42});
    // Drawn height over the sprite's own height: a sprite 84 tall would give 0.5. The picture must
    // already have its sprite.
    page.pveCDImg->detailScale = 42 / page.pveCDImg->sprite.Size().y;
    Node& wait = page.pveCDImg->node;
    page.pveCDNameTxt = kit::Amount(wait, "Tickets", {-82, 0}, "ticket", {}, kit::kSmall.Tinted(kit::kRose)).text;
    kit::Icon(wait, "Clock", {-10, 0}, "clock", 30);
    page.pveCDTxt = kit::Label(wait, "pveCDTxt", {10, 0}, 112, {}, kit::kSmall.Left());

    page.pveAdBtn =
        kit::Button(face, "pveAdBtn", {-73, -38}, {kit::Hue::Yellow, kRefillSize}, "video", TextId::HomeOneTicket);
    page.pveAdBtn->node.Add<PVEBuffButton>().btnBuff = page.pveAdBtn;
    const auto refill = kit::PriceButton(face, "pveDiamondBtn", {73, -38}, kit::kConfirm.Sized(kRefillSize), "diamond");
    page.pveDiamondBtn = refill.button;
    page.pveDiamondNumTxt = refill.price;
}

void AddCoopButton(MainDialog_View2& page) {
    page.pveBtn = AddBattleButton(page.node, "pveBtn", MainDialog_View2::kPveHome, kit::Hue::Blue,
                                  {"LobbyAtlas", "partners"}, TextId::HomeCoop);
    Node& face = page.pveBtn->node;
    page.pveNumTxt = kit::Amount(face, "pveNum", {0, -36}, "ticket", {}, kit::kHeading).text;
    // Comes after the count, so that the refills are later children and can lie over it.
    AddTicketRefills(page, face);
    page.pveGuideHand = AddGuideHand(*page.pveBtn, "pveGuideHand");
}

}  // namespace

void BuildBattlePage(Node& root) {
    // The component has to exist first, because most helpers take it by reference and reach the
    // root through its node.
    auto& page = root.Add<MainDialog_View2>();
    AddKeepScene(root, {0, kWallY});
    AddPassTrack(page, {0, kPassY});
    AddPracticeButton(root);
    AddDeckRow(page);
    AddPieceChest(page);
    AddDuelButton(page);
    AddCoopButton(page);
}

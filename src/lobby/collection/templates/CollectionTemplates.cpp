/*
 * Builds the node tree of the collection page and wires it to the page's components.
 * BuildCollectionPage adds the view and the adapter first, so that the helpers can store the nodes
 * they make in the view's fields and bind buttons to its methods. The tabs and the body hang
 * separately from the top edge, and the body holds the deck tray and the three panels that the
 * view switches between.
 */
#include "lobby/collection/templates/CollectionTemplates.h"

#include <fmt/core.h>

#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/SizeFitter.h"
#include "kit/Kit.h"
#include "lobby/cards/DisPlayDiceTip.h"
#include "lobby/collection/MainDialog_View1.h"
#include "lobby/collection/View1Adapter.h"
#include "lobby/shell/templates/ShellTemplates.h"
#include "lobby/widgets/ToggleMenu.h"

namespace {

constexpr float kGridWidth = 700;

// A part of the page that hangs from its top edge.
Node& AddHanging(Node& page, std::string name, float height) {
    // With anchor and pivot both at the top, y is the distance from the page's top edge whatever
    // the height: the adapter's -120 puts the part's top 120 units down.
    return page.AddChild(std::move(name), {}, {kCanvasSize.x, height}).SetAnchor({0.5f, 1}).SetPivot({0.5f, 1});
}

void AddDeckTabs(MainDialog_View1& view, Node& menu) {
    view.toggleMenu1 = menu.AddChild("toggleMenu1", {-196, -8}).Add<ToggleMenu>();
    kit::Button(view.toggleMenu1->node, "Heading", {}, kit::kNeutral.Sized({310, 68}), "die", TextId::BattleDeck);
    view.toggleMenu2 = menu.AddChild("toggleMenu2", {210, -8}).Add<ToggleMenu>();
    for (int deck = 1; deck <= 3; ++deck) {
        // The decks sit at x -96, 0 and 96, and a width of 88 leaves gaps of 8. Labels count from
        // 1, while SelectDeck gets an index from 0, so the buttons must be added in deck order.
        kit::Button(view.toggleMenu2->node, fmt::format("Deck{}", deck), {(deck - 2) * 96, 0},
                    kit::kTool.Sized({88, 68}), std::to_string(deck));
    }
}

Node& AddGridHeading(Node& list, TextId title) {
    Node& heading = list.AddChild("Heading", {}, {kGridWidth, 56});
    kit::Label(heading, "Text", {}, 260, title, kit::kBody.Tinted(kit::kLilac));
    // Each rule runs from 141 to 331 units off the middle, which clears the 260 wide label and
    // stays inside the 700 wide grid.
    for (const float x : {-236.0f, 236.0f})
        kit::Picture(heading, "Rule", {x, 0}, {}, {190, 4}, kit::kLilac.WithAlpha(0.3f));
    return heading;
}

Node& AddCardGrid(Node& list, std::string name) {
    Node& grid = list.AddChild(std::move(name), {}, {kGridWidth, 0});
    // A card's frame hangs below its middle.
    grid.Add<GridLayout>(Vec2{172, 206}, Vec2{}, 4).padding = {.top = -24, .bottom = 24};
    grid.Add<SizeFitter>(FitAxes::Height);
    return grid;
}

DisPlayDiceTip& AddCardTip(MainDialog_View1& view, Node& list) {
    constexpr Vec2 kButtonSize{164, 70};
    constexpr float kPictureY = DisPlayDiceTip::kDrop * kCanvasUnitsPerWorldUnit;
    Node& root = list.AddChild("disPlayTip");
    // Keeps the tip out of the column, which would otherwise give it a row of its own between the
    // grids and the bottom padding.
    root.Add<IgnoreLayout>();
    root.SetActive(false);
    auto& tip = root.Add<DisPlayDiceTip>();
    Button& plate = kit::Tappable(kit::Card(root, "Plate", {0, -38}, {196, 332}, kit::Hue::White).node);
    plate.pressedScale = 1;
    plate.onClick.Add({&view, &MainDialog_View1::HideTip});
    tip.imgBG = root.AddChild("imgBG", {0, kPictureY + 4});
    // btnInfo and btnUpLv share one spot, so they must not show together.
    tip.btnInfo = kit::Button(root, "btnInfo", {0, -68}, kit::kNeutral.Sized(kButtonSize), TextId::DieInfo);
    tip.btnUpLv = kit::Button(root, "btnUpLv", {0, -68}, kit::kConfirm.Sized(kButtonSize), TextId::UpgradeDie);
    tip.btnUse = kit::Button(root, "btnUse", {0, -144}, kit::kPrimary.Sized(kButtonSize), TextId::UseDie);
    return tip;
}

Node& AddCollectionList(MainDialog_View1& view, Node& body) {
    // Below the last row there is room for a tip.
    constexpr float kRoomForTip = 140;
    view.scrollRect = kit::ScrollList(body, "scrollRect", {0, -127}, {kCanvasSize.x, 760}, 0);
    Node& list = *(view.content = view.scrollRect->content);
    list.Require<ColumnLayout>().padding.bottom = kRoomForTip;
    Button& background = kit::Tappable(list);
    background.pressedScale = 1;
    background.onClick.Add({&view, &MainDialog_View1::OnClickBg});

    AddGridHeading(list, TextId::DiceFound);
    view.UnlockRoot = AddCardGrid(list, "UnlockRoot");
    view.lockedHeading = AddGridHeading(list, TextId::DiceNotFound);
    view.LockRoot = AddCardGrid(list, "LockRoot");
    // Comes after both grids so that the tip is drawn over their cards.
    view.disPlayTip = AddCardTip(view, list);
    return view.scrollRect->node;
}

Node& AddCriticalStrip(MainDialog_View1& view, Node& body) {
    Node& strip = kit::Well(body, "Critical", {0, 292}, {kGridWidth, 64}).node;
    AddGlobalCrtText(strip, {}, 480);
    view.btnRateTips = kit::IconButton(strip, "btnRateTips", {314, 0}, "help", kit::kTool.Sized({60, 60}));
    return strip;
}

// The tutorial counts on the order of this panel's children.
Node& AddPlacementPanel(MainDialog_View1& view, Node& body) {
    Node& panel = body.AddChild("Placement");
    Node& hint = panel.AddChild("Hint", {0, 230});
    kit::Icon(hint, "Arrow", {0, 56}, "upgrade", 64).node.Add<kit::Bob>(Vec2{0, 12}, 0.7f);
    kit::Paragraph(hint, "Text", {0, -30}, {620, 90}, TextId::PlaceDieHint);
    view.btnCancel = kit::Button(panel, "btnCancel", {0, -400}, kit::kCancel, TextId::Cancel);
    // Has to stay the third child, because AmendCanvas fetches the stand as Child(2).
    Node& stand = panel.AddChild("Stand", {0, -40});
    kit::Rays(stand, {}, 420, kit::kSky.WithAlpha(0.6f));
    view.dragDiceItemRoot = stand.AddChild("dragDiceItemRoot").SetScale(1.3f);
    // IsPlacing reads this flag, so the page starts out browsing.
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildCollectionPage(Node& page) {
    auto& view = page.Add<MainDialog_View1>();
    auto& adapter = page.Add<View1Adapter>();
    adapter.menu = AddHanging(page, "menu", 80);
    AddDeckTabs(view, *adapter.menu);

    // Offsets in the body count from its middle, 507 units from either end. The list, 760 high at
    // -127, ends exactly at the bottom edge, and its top at 253 stays below the critical strip,
    // which ends at 260.
    Node& body = *(adapter.content = AddHanging(page, "content", 1014));
    view.diceItemRoot = kit::Tray(body, "diceItemRoot", {0, 416}, {716, 160}).node;
    view.diceItemRoot->Add<RowLayout>(8.0f);
    // The placement panel must be last, as the view treats the last entry as the placing mode.
    view.contents = {AddCollectionList(view, body), AddCriticalStrip(view, body), AddPlacementPanel(view, body)};
}

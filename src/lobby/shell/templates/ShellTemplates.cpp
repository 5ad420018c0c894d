/*
 * Builds the lobby's node trees in code and stores the widgets in the fields of the components
 * that run them. The builders of the main dialog and the level change dialog are handed to
 * DialogManager as functions, while the other public helpers add small views to nodes that their
 * callers supply. Within a builder the order of calls matters: it sets the order of siblings, and
 * some steps read fields that earlier ones have filled.
 */
#include "lobby/shell/templates/ShellTemplates.h"

#include "engine/ui/LinearLayout.h"
#include "kit/Kit.h"
#include "lobby/battlepage/templates/BattlePageTemplates.h"
#include "lobby/cards/templates/CardTemplates.h"
#include "lobby/collection/templates/CollectionTemplates.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/pass/templates/PassTemplates.h"
#include "lobby/shell/BottomMenu.h"
#include "lobby/shell/MainDialog.h"
#include "lobby/shell/MainDialog_View0.h"
#include "lobby/shell/PlayerLvChangeDialog.h"
#include "lobby/shell/UIGlobalCrtText.h"
#include "lobby/shell/UIPlayerLvGrailView.h"
#include "lobby/shell/UITopView.h"
#include "lobby/shell/URSettingButton.h"
#include "lobby/shell/UserBalancePanel.h"
#include "lobby/shops/templates/ShopTemplates.h"
#include "lobby/widgets/PageView.h"
#include "lobby/widgets/UIPlayerLvView.h"

namespace {

constexpr Vec2 kBarSize{kCanvasSize.x, 120};
// The distance from the middle of the screen to the centre of a bar flush with its edge. On a
// canvas 1280 high it is (1280 - 120) / 2 = 580, so the bar spans 520 to 640.
constexpr float kBarY = (kCanvasSize.y - kBarSize.y) / 2;

void BuildShopFrame(Node& page) {
    // Both bars' heights, 240 in all, are left out of the shops' area.
    Node& content = page.AddChild("Shops", {}, kCanvasSize - Vec2{0, 2 * kBarSize.y});
    // Anchor and pivot both lie on the top edge, so a change in height extends the content
    // downwards.
    page.Add<MainDialog_View0>().content = content.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1});
    BuildShopPage(content);
}

PageView& AddPages(Node& content) {
    // The width of the content, the three pages and their offsets of one canvas to the left, none
    // and one to the right belong together: a further page means changing them all.
    ScrollView& scroll = kit::HorizontalScroll(content, "Pages", {}, kCanvasSize, 3 * kCanvasSize.x);
    BuildShopFrame(scroll.content->AddChild("ShopPage", {-kCanvasSize.x, 0}, kCanvasSize));
    BuildCollectionPage(scroll.content->AddChild("CollectionPage", {}, kCanvasSize));
    BuildBattlePage(scroll.content->AddChild("BattlePage", {kCanvasSize.x, 0}, kCanvasSize));
    // The scroll is put on the battle page before PageView is added, so the component meets it
    // already in place.
    scroll.SetHorizontalPosition(PageView::PosList[BottomMenu::kBattlePage]);
    return scroll.node.Add<PageView>();
}

// `side` is 1 for the top of the screen and -1 for its bottom.
Node& AddEdgeBar(Node& content, std::string name, float side) {
    Node& bar = content.AddChild(std::move(name), {0, side * kBarY}, kBarSize);
    bar.catchesPointer = true;
    // The plate is 12 higher than the bar and moved 6 towards the middle of the screen, so the
    // outer edges meet and the surplus hangs over the page. For the top bar it reaches from -72 to
    // 60, against the bar's -60 to 60. A side of -1 also turns the picture upside down for the
    // bottom.
    kit::Picture(bar, "Plate", {0, -side * 6}, {"LobbyAtlas", "edge_bar"}, {kBarSize.x, 132}).node.SetScale({1, side});
    return bar;
}

void AddNamePlate(UITopView& top) {
    Node& plate = top.node.AddChild("btnPlayer", {-224, 2}, {286, 100});
    top.btnPlayer = kit::Tappable(plate);
    top.nicknameTxt =
        kit::HoldsNames(kit::Label(plate, "nicknameTxt", {-42, 23}, 176, {}, kit::kBody.Sized(26).Left()));
    // One call makes both the slider and the label on it, which become the trophy progress and the
    // trophy count.
    const auto bar = kit::Bar(plate, "grailSld", {56, -20}, {160, 34}, kit::Hue::Yellow);
    top.grailSld = bar.slider;
    top.grailNumTxt = bar.label;
    top.grailImg = kit::Icon(plate, "grailImg", {-24, -19}, "trophy", 46);
    top.playerLvTxt = kit::Badge(plate, "Level", {-96, 0}, 86, kit::Hue::Blue).text;
    top.redDotImg = kit::RedDot(plate, "redDotImg", {-66, 32});
}

Node& AddTopBar(Node& content) {
    auto& top = AddEdgeBar(content, "TopBar", 1).Add<UITopView>();
    AddNamePlate(top);
    top.goldTxt = kit::Pill(top.node, "Gold", {24, 2}, 172, "gold").text;
    top.diamondTxt = kit::Pill(top.node, "Diamonds", {202, 2}, 146, "diamond").text;
    return top.node;
}

URSettingButton& AddCornerMenu(Node& content) {
    constexpr kit::ButtonStyle kEntry{kit::Hue::Indigo, {290, 84}};
    // A tap anywhere beside the panel closes it.
    Node& shade = kit::Picture(content, "urSettingPanel", {}, {}, kCanvasSize, kit::kShade.WithAlpha(0.45f)).node;
    // The closer fills the whole shade and is added before the panel, so the panel and its entries
    // lie in front of it.
    Button& closer = kit::Tappable(shade.AddChild("urSettingCloseBtn").Stretch());
    Node& panel = kit::Picture(shade, "Panel", {196, 388}, "panel", {342, 336}).node;
    // Without this, a tap on a bare spot of the panel would reach the closer behind and shut the
    // menu.
    panel.catchesPointer = true;

    // The component has to sit on the icon button's own node, because its OnStarted requires a
    // Button there. The panel is no child of that node, so hiding it leaves the component at work.
    auto& menu = kit::IconButton(content, "btnMenu", {326, kBarY + 2}, "menu").node.Add<URSettingButton>();
    menu.urSettingPanel = shade;
    menu.urSettingCloseBtn = closer;
    menu.signinBtn =
        kit::Button(panel, "signinBtn", {0, 100}, kEntry.Coloured(kit::Hue::Green), "calendar", TextId::MenuSignIn);
    menu.settingBtn =
        kit::Button(panel, "settingBtn", {0, 6}, kEntry.Coloured(kit::Hue::Blue), "gear", TextId::MenuSettings);
    menu.playBtn =
        kit::Button(panel, "playBtn", {0, -88}, kEntry.Coloured(kit::Hue::Purple), "help", TextId::MenuHowToPlay);
    // Both dots show the same state: the first on the corner button, visible with the panel shut,
    // the second on the sign-in entry inside.
    menu.signinRedPoints = {kit::RedDot(menu.node, "RedDot", {28, 30}).node,
                            kit::RedDot(menu.signinBtn->node, "RedDot", {134, 32}).node};
    return menu;
}

void AddTab(BottomMenu& menu, std::string name, kit::Art icon, TextId title) {
    // Reads menu.normalSize, which therefore has to be set before the first tab is added.
    Node& tab = kit::Picture(menu.node, std::move(name), {}, {"MainUIAtlas", "btn14"}, menu.normalSize).node;
    // The icon grows with the tab.
    kit::Icon(tab, "Icon", {}, icon, 0).node.Stretch({40, 24}).SetAnchoredPosition({0, 17});
    // Anchored to the lower edge, so the title keeps its distance from it when the tab grows.
    kit::Label(tab, "Label", {0, 29}, 170, title, kit::kBody.Sized(26)).node.SetAnchor({0.5f, 0});
    menu.tbs.emplace_back(kit::Tappable(tab));
}

Node& AddBottomBar(Node& content, PageView& pages) {
    Node& bar = AddEdgeBar(content, "BottomBar", -1);
    auto& menu = bar.AddChild("Tabs", {0, 2}, kBarSize).Add<BottomMenu>();
    // Tabs are lined up along the bottom, so the selected one, 134 high against 110, rises 24
    // above its neighbours.
    menu.node.Add<RowLayout>(6.0f).alignment = {0.5f, 0};
    menu.pageView = pages;
    menu.normalSize = {214, 110};
    menu.selectedSize = {298, 134};
    // The order has to follow the pages from left to right, because the tabs are found by page
    // index, as with kCollectionPage below.
    AddTab(menu, "tabShop", {"LobbyAtlas", "stall"}, TextId::TabShop);
    AddTab(menu, "tabDice", {"LobbyAtlas", "dice_pair"}, TextId::TabDice);
    AddTab(menu, "tabBattle", "swords", TextId::TabBattle);
    AddUpgradeableHint(menu.tbs[BottomMenu::kCollectionPage]->node, {66, 34});
    return bar;
}

// Things start in this order, and the bottom menu needs the pages to have started.
void BuildMainDialog(Node& root) {
    auto& lobby = root.Add<MainDialog>();
    lobby.isDestroyOnClose = false;
    Node& content = kit::Screen(root);
    // Found by name, so this link depends on a node called Backdrop under the root.
    lobby.blueBG = root.Find("Backdrop");
    PageView& pages = AddPages(content);
    lobby.bottom = AddBottomBar(content, pages);
    lobby.top = AddTopBar(content);
    // The menu's panel is no dialog: the lobby answers the back key for it, and only while it shows.
    lobby.backBtns = {AddCornerMenu(content).urSettingCloseBtn};
}

Node& AddLevelLook(Node& panel, std::string name, const char* mascot, TextId remark) {
    // The look has the panel's size and centre, so an offset such as kBadgeAt means the same spot
    // in either.
    Node& look = panel.AddChild(std::move(name), {}, panel.Size());
    kit::Icon(look, "Mascot", {-196, 30}, mascot, 170).node.Add<kit::Bob>(Vec2{0, 8}, 1.2f);
    kit::Paragraph(look, {0, -110}, remark);
    return look;
}

void BuildPlayerLvChangeDialog(Node& root) {
    constexpr Vec2 kBadgeAt{0, 90};
    auto& dialog = root.Add<PlayerLvChangeDialog>();
    dialog.isPlayOpenAnimation = dialog.isPlayCloseAnimation = true;
    Node& panel = kit::Panel(root, {620, 620}, {}, kit::Hue::Purple);
    dialog.titleTxt = kit::TitleOf(panel);
    dialog.upLook = AddLevelLook(panel, "upLook", "mascot_happy", TextId::LevelUpRemark);
    // Moved to the first place among the children, so that the rays are drawn behind the mascot
    // and the remark.
    kit::Rays(*dialog.upLook, kBadgeAt, 440).SetSiblingIndex(0);
    kit::Sparkles(*dialog.upLook, kBadgeAt, {340, 240});
    dialog.downLook = AddLevelLook(panel, "downLook", "mascot_sad", TextId::LevelDownRemark);
    // The badge belongs to the panel and not to a look, so one badge serves both, and being added
    // later it lies over them.
    dialog.playerLvView = AddPlayerLvView(panel, kBadgeAt, 190);
    dialog.playerLvView->node.Add<kit::Pulse>();
    dialog.okBtn = kit::Button(panel, "okBtn", {0, -222}, kit::kConfirm, TextId::Ok);
    dialog.backBtns = {dialog.okBtn};
}

}  // namespace

UserBalancePanel& AddBalancePanel(Node& dialogPanel) {
    // The strip's centre is 54 below the panel's lower edge, and half its height is 48, which
    // leaves a gap of 6. Under a panel 620 high that gives y = -310 - 54 = -364.
    const Vec2 position{0, -dialogPanel.Size().y / 2 - 54};
    Node& strip = kit::Picture(dialogPanel, "Balance", position, "panel", {460, 96}).node;
    auto& panel = strip.Add<UserBalancePanel>();
    panel.goldTxt = kit::Pill(strip, "Gold", {-96, 6}, 196, "gold").text;
    panel.diamondTxt = kit::Pill(strip, "Diamonds", {114, 6}, 172, "diamond").text;
    return panel;
}

UIGlobalCrtText& AddGlobalCrtText(Node& parent, Vec2 position, float width) {
    Text& label = kit::Label(parent, "globalCrtText", position, width, {}, kit::kBody.Tinted(kit::kGold));
    // The view shares the label's node, so moving or hiding that node affects both at once.
    auto& view = label.node.Add<UIGlobalCrtText>();
    view.globalCrtText = label;
    return view;
}

UIPlayerLvGrailView& AddPlayerLvGrailView(Node& root) {
    // Overwrites whatever size the caller's node had.
    auto& view = root.SetSize({120, 130}).Add<UIPlayerLvGrailView>();
    view.lvView = AddPlayerLvView(root, {0, 22}, 84);
    view.numTxt = kit::Amount(root, "Trophies", {0, -44}, "trophy", {}, kit::kSmall).text;
    return view;
}

// Has to run before either dialog is opened, since opening by type relies on the builder
// registered here. The pass track's templates come along in the same call.
void RegisterShellTemplates() {
    DialogManager::Register<MainDialog>(BuildMainDialog);
    DialogManager::Register<PlayerLvChangeDialog>(BuildPlayerLvChangeDialog);
    RegisterPassTemplates();
}

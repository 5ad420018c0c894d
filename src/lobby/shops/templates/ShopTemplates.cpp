/*
 * Builds the shop page and the dialog that sells dice chips. Each of the three shops is a stall
 * made by AddStall, whose shelf starts empty: the shop component gets the shelf and a builder
 * function for one ware, and the builder wires the parts it creates into the ware's own component.
 * Sizes and positions are worked out from the shared ware constants, so a change to these moves
 * all three shops.
 */
#include "lobby/shops/templates/ShopTemplates.h"

#include "engine/ui/GridLayout.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/shell/templates/ShellTemplates.h"
#include "lobby/shops/BoxShop.h"
#include "lobby/shops/CoinsShop.h"
#include "lobby/shops/DailyShop.h"
#include "lobby/shops/DailyShopItem.h"
#include "lobby/shops/DiceBuyDialog.h"

namespace {

// Three wares and the two gaps between them take 3 * 216 + 2 * 12 = 672, which must stay within a
// stall's width of 710.
constexpr Vec2 kWareSize{216, 268};
constexpr float kWareGap = 12;
constexpr Vec2 kWarePicture{0, 14}, kWarePrice{0, -92};
constexpr float kPictureSide = 150;

struct StallLook {
    const char* name;
    TextId title;
    const char* awning;
    kit::Hue hue;
    int rows;
    // Extra room between the awning and the wares.
    float counterHeight = 0;
};

// Both nodes belong to the scene tree. The struct only hands them to the function that adds the
// shop.
struct Stall {
    Node& node;
    Node& shelf;
};

// A market stall: a sign on an awning, over a shelf of three wares a row.
Stall AddStall(Node& list, const StallLook& look) {
    constexpr float kWidth = 710, kRoofHeight = 132, kFoot = 24;
    // There is one gap fewer than there are rows, so two rows take 2 * (268 + 12) - 12 = 548. With
    // a counter of 76 the daily stall is then 132 + 76 + 548 + 24 = 780 high.
    const float shelfHeight = static_cast<float>(look.rows) * (kWareSize.y + kWareGap) - kWareGap;
    const float height = kRoofHeight + look.counterHeight + shelfHeight + kFoot;
    const float top = height / 2;

    Node& stall = list.AddChild(look.name, {}, {kWidth, height});
    // The tray reaches the stall's bottom edge but ends 40 below its top, so the awning stands out
    // above it.
    kit::Tray(stall, "Tray", {0, -20}, {kWidth, height - 40});
    kit::Picture(stall, "Awning", {0, top - 74}, {"MainUIAtlas", look.awning});
    kit::Ribbon(stall, {0, top - 52}, 400, look.title, look.hue);
    // Positions count from the stall's centre. In the daily stall the shelf's centre is at 24 +
    // 274 - 390 = -92, which leaves the foot of 24 below it and the roof and counter, 208
    // together, above it.
    Node& shelf = stall.AddChild("Shelf", {0, kFoot + shelfHeight / 2 - top}, {kWidth, shelfHeight});
    shelf.Add<GridLayout>(kWareSize, Vec2{kWareGap, kWareGap}, 3);
    return {stall, shelf};
}

// Gives the root the size of a ware and lays the card over all of it. Callers hang the ware's
// parts on the returned card's node.
Image& AddWareCard(Node& root, kit::Hue hue) {
    Image& card = kit::Card(root.SetSize(kWareSize), "Card", {}, kWareSize, hue);
    kit::Glow(card.node, kWarePicture, 210, kWhite.WithAlpha(0.4f));
    return card;
}

Text& AddWareName(Node& card) {
    return kit::Label(card, "Name", {0, 103}, kWareSize.x - 28, {}, kit::kBody.Sized(26));
}

void BuildDailyOffer(Node& root) {
    auto& item = root.Add<DailyShopItem>();
    // The whole offer is the button. Its price is only a picture with an amount on it, unlike the
    // price buttons of the other two shops.
    item.button = kit::Tappable(root);
    item.bgImg = AddWareCard(root, kit::Hue::Slate);
    Node& card = item.bgImg->node;
    item.nameText = AddWareName(card);
    // A little smaller than a chest's picture, to leave the count under it room.
    constexpr float kOfferSide = 0.88f * kPictureSide;
    // The side is 0.88 * 150 = 132 and the centre is at 14 + 16 = 30, so the picture ends at -36,
    // just above the centre of the count.
    item.giftImg = kit::Icon(card, "giftImg", kWarePicture + Vec2{0, 16}, {}, kOfferSide);
    item.numText = kit::Label(card, "numText", {0, -44}, 150, {}, kit::kHeading);
    Node& tag = kit::Picture(card, "Tag", kWarePrice, "pill", {184, 50}).node;
    const auto price = kit::Amount(tag, "Price", {0, 1}, "gold");
    item.priceImg = price.icon;
    item.priceText = price.text;
    // Hangs on the root beside the card and not on the card, so a change to the card's node does
    // not reach it.
    item.soldMark = kit::Icon(root, "soldMark", kWarePicture, "tick", 120).node;
}

kit::PriceButtonParts AddDiamondPrice(Node& card) {
    return kit::PriceButton(card, "btnBuy", kWarePrice + Vec2{0, 4}, kit::kConfirm.Sized({188, 66}), "diamond");
}

// A tap anywhere on a ware's card is a tap on its price.
void PassTapsOn(Node& root, Button& price) {
    // The tap is forwarded as a click of the price button, so the shop has to listen to that
    // button alone.
    kit::Tappable(root).onClick.Add({&price, &Button::Click});
}

void BuildChestWare(Node& root) {
    auto& item = root.Add<BoxShopItem>();
    Node& card = AddWareCard(root, kit::Hue::Indigo).node;
    item.txtName = AddWareName(card);
    item.imgBox = kit::Icon(card, "imgBox", kWarePicture + Vec2{0, 6}, {}, kPictureSide);
    item.imgBox->node.Add<kit::Bob>(Vec2{0, 5});
    const auto price = AddDiamondPrice(card);
    item.btnBuy = price.button;
    item.txtPrice = price.price;
    PassTapsOn(root, price.button);
}

void BuildGoldWare(Node& root) {
    auto& item = root.Add<CoinsShopItem>();
    Node& card = AddWareCard(root, kit::Hue::Indigo).node;
    item.imgBox = kit::Icon(card, "imgBox", kWarePicture + Vec2{0, 12}, {}, kPictureSide);
    item.num = kit::Label(card, "num", {0, 100}, kWareSize.x - 28, {}, kit::kHeading.Tinted(kit::kGold));
    const auto price = AddDiamondPrice(card);
    item.btnBuy = price.button;
    item.txtPrice = price.price;
    PassTapsOn(root, price.button);
}

void AddDailyShop(Node& list) {
    const Stall stall = AddStall(list, {"DailyShop", TextId::DailyShopTitle, "awning_daily", kit::Hue::Orange, 2, 76});
    auto& shop = stall.node.Add<DailyShop>();
    shop.content = stall.shelf;
    // Only the function is handed over here. The offers themselves are not built by this template.
    shop.itemPrefab = BuildDailyOffer;

    // Anchored to the middle of the stall's top edge, so -162 is measured down from there. That
    // puts its centre in the extra room of 76 between the roof, which ends at 132, and the shelf,
    // which begins at 208.
    Node& counter = stall.node.AddChild("Counter", {0, -162}).SetAnchor({0.5f, 1});
    kit::Icon(counter, "Clock", {-308, 0}, "clock", 48);
    shop.nextText = kit::Label(counter, "nextText", {-274, 0}, 360, {}, kit::kNote.Sized(26).Left());
    constexpr Vec2 kRestockAt{222, 0};
    constexpr kit::ButtonStyle kRestock = kit::kNeutral.Sized({228, 68});
    shop.resetBtn = kit::Button(counter, "resetBtn", kRestockAt, kRestock, "video", TextId::Restock);
    // Has the same place and size as resetBtn, so the two must not be shown together. It cannot be
    // tapped, and its label starts empty because the shop writes the waiting time there.
    Button& waiting = kit::Button(counter, "resetBtnGrey", kRestockAt, kRestock.Coloured(kit::Hue::Grey), "video", {});
    waiting.interactable = false;
    shop.resetBtnGrey = waiting.node;
    shop.resetNextTimeText = kit::LabelOf(waiting);
}

void AddBoxShop(Node& list) {
    const Stall stall = AddStall(list, {"BoxShop", TextId::BoxShopTitle, "awning_chests", kit::Hue::Blue, 2});
    auto& shop = stall.node.Add<BoxShop>();
    shop.content = stall.shelf;
    shop.boxShopItem = BuildChestWare;
}

// The only stall with a single row, which makes it 132 + 268 + 24 = 424 high.
void AddCoinsShop(Node& list) {
    const Stall stall = AddStall(list, {"CoinsShop", TextId::CoinsShopTitle, "awning_gold", kit::Hue::Yellow, 1});
    auto& shop = stall.node.Add<CoinsShop>();
    shop.content = stall.shelf;
    shop.coinsShopItem = BuildGoldWare;
}

// Sets every Ref that DiceBuyDialog declares. The title, pictures, count and price that are left
// empty here are filled by DiceBuyDialog::SetData.
void BuildDiceBuyDialog(Node& root) {
    auto& dialog = root.Add<DiceBuyDialog>();
    dialog.isPlayOpenAnimation = dialog.isPlayCloseAnimation = true;
    Node& panel = kit::Panel(root, {580, 660}, {});
    dialog.titleText = kit::TitleOf(panel);
    dialog.closeBtn = kit::CloseButton(panel, "closeBtn");
    dialog.backBtns = {dialog.closeBtn};

    constexpr Vec2 kCardAt{0, 84};
    kit::Rays(panel, kCardAt, 440, kit::kViolet);
    dialog.diceBGImg = kit::Picture(panel, "diceBGImg", kCardAt, {}, {216, 264});
    dialog.diceImg = kit::Icon(dialog.diceBGImg->node, "diceImg", {0, 32}, {}, 156);
    dialog.diceCountText = kit::Label(dialog.diceBGImg->node, "diceCountText", {0, -82}, 180, {}, kit::kTitle);
    kit::Sparkles(panel, kCardAt, {380, 280});
    kit::Label(panel, "Note", {0, -102}, 500, TextId::BuyChipsNote, kit::kNote);

    // The currency picture stays open because an offer may cost gold or diamonds.
    const auto buy =
        kit::PriceButton(panel, "buyBtn", {0, -216}, kit::kConfirm.Sized({300, 124}), {}, TextId::BuyChips);
    dialog.buyBtn = buy.button;
    dialog.priceImg = buy.currency;
    dialog.priceText = buy.price;
    AddBalancePanel(panel);
}

}  // namespace

void BuildShopPage(Node& content) {
    Node& list = *kit::ScrollList(content, "Shops", {}, content.Size(), 26).content;
    AddDailyShop(list);
    AddBoxShop(list);
    AddCoinsShop(list);
}

// Must run before the first DiceBuyDialog is opened. The shops need no registration, since
// BuildShopPage puts them straight into a page.
void RegisterShopTemplates() {
    DialogManager::Register<DiceBuyDialog>(BuildDiceBuyDialog);
}

/*
 * Builds the nodes of the pass strip in code and hands their parts to the components that drive
 * them. AddPassTrack makes the scrolling strip and fills in the fields of the battle page,
 * including the builder for single gift cards. RegisterPassTemplates enters the two rising amounts
 * under the paths by which RewardRise looks for its pools.
 */
#include "lobby/pass/templates/PassTemplates.h"

#include "kit/Kit.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/dialogs/DialogRoot.h"
#include "lobby/pass/PassRewardNode.h"
#include "lobby/pass/RewardRise.h"

namespace {

constexpr Vec2 kStripSize{718, 268};
// One view's width more than the travel, so that the strip has moved by exactly kPassTravel when
// it is scrolled to its end.
constexpr float kStripLength = MainDialog_View2::kPassTravel + kStripSize.x;
constexpr float kRoadY = -5, kRowOffset = 72;
constexpr Vec2 kGiftCardSize{212, 98};

// The gold picture is just a start, as RewardRise::SetData replaces it before each showing.
void BuildRewardRise(Node& root) {
    auto& rise = root.Add<RewardRise>();
    const auto amount = kit::Amount(root, "figure", {}, {"MainUIAtlas", "elm27"}, {}, kit::kTitle);
    rise.figure = amount.node;
    rise.img = amount.icon;
    rise.textNumber = amount.text;
}

void BuildPassRise(Node& root) {
    BuildRewardRise(root);
    // It rises out of the strip, whose edge must not cut it off.
    root.sorting = DialogRoot::SortingAt(1);
}

// What hangs under variable is punched and greyed by a claim, and what hangs under boxBody also
// pulses. The post, the tick and the trophy tag are children of the root, so they stay still and
// keep their colours.
void BuildPassNode(Node& root) {
    auto& gift = root.SetSize(kGiftCardSize).Add<PassRewardNode>();
    gift.btn = kit::Tappable(root);
    // Puts the post on the road for a card at the height of the normal row: the row is at -5 + 72
    // = 67, and 67 - 72 = -5 is kRoadY again.
    gift.imgDivide = kit::Picture(root, "imgDivide", {0, -kRowOffset}, {"MainUIAtlas", "elm72"});
    gift.variable = root.AddChild("variable");
    Node& body = *(gift.boxBody = gift.variable->AddChild("boxBody"));
    gift.imgButton = kit::Picture(body, "imgButton", {}, {"MainUIAtlas", "btn11"}, kGiftCardSize);
    gift.maskImg = kit::Picture(body, "maskImg", {0, 3}, {"MainUIAtlas", "gift_gleam"});

    gift.img = kit::Icon(body, "img", {-52, 0}, {}, 66);
    gift.txtNum = kit::Label(body, "txtNum", {40, 0}, 108, {}, kit::kHeading.Sized(38));
    gift.imgPotion = kit::Icon(body, "imgPotion", {-58, 0}, {}, 68);
    gift.potionNameTxt = kit::Label(body, "potionNameTxt", {39, 0}, 114, {}, kit::kBody);
    gift.potionNameTxt->outline = 0.16f;
    gift.boxImg = kit::Icon(body, "boxImg", {0, 5}, {}, 100);
    gift.imgGot = kit::Icon(root, "imgGot", {88, -24}, "tick", 58);
    gift.grailTag = kit::Picture(root, "grailTag", {-84, 48}, {"MainUIAtlas", "trophy_tag"}).node;
    gift.txtGrail = kit::Label(*gift.grailTag, "txtGrail", {14, 0}, 54, {}, kit::kSmall.Sized(20));
}

// A node that lies along the road, placed from the strip's left end.
Node& AlongRoad(Node& node) {
    // With both anchor and pivot at the left, x counts from the strip's start, and a node that is
    // made wider grows to the right.
    return node.SetAnchor({0, 0.5f}).SetPivot({0, 0.5f});
}

Node& AddTrophyBar(Node& strip, std::string name, kit::Hue hue) {
    Image& bar = kit::Picture(strip, std::move(name), {0, kRoadY}, kit::SpriteOf(kit::Shape::Bar, hue), {24, 20});
    bar.detailScale = 20.0f / 24;
    return AlongRoad(bar.node);
}

void AddMarkers(MainDialog_View2& page, Node& strip) {
    // The markers lie over the nodes' posts. The record's points back at the end of its bar from beyond it, where the
    // present count can never cover it.
    Node& record = *(page.maxGrail = strip.AddChild("maxGrail", {0, kRoadY}).SetAnchor({0, 0.5f}));
    // The picture is shifted by 64 within its parent, so that the parent's own x can stand for the
    // record itself.
    Node& best = kit::Picture(record, "Marker", {64, 0}, {"MainUIAtlas", "marker_best"}).node;
    kit::Label(best, "Caption", {-27, 1}, 46, TextId::PassBest, kit::kNote.Sized(18));
    page.txtMaxGrail = kit::Label(best, "txtMaxGrail", {26, 1}, 54, {}, kit::kSmall);

    page.imgProgress = kit::Picture(strip, "imgProgress", {0, kRoadY}, {"MainUIAtlas", "marker_now"});
    Node& now = page.imgProgress->node.SetAnchor({0, 0.5f});
    kit::Icon(now, "Icon", {-30, 1}, "trophy", 40);
    page.txtCurGrail = kit::Label(now, "txtCurGrail", {15, 1}, 56, {}, kit::kSmall.Sized(24));
}

Node& AddRow(Node& strip, std::string name, float y, TextId title, kit::Art emblem, Color tint) {
    Node& row = AlongRoad(strip.AddChild(std::move(name), {0, y}));
    kit::Icon(row, "Emblem", {52, 2}, emblem, 66);
    kit::Label(row, "Title", {92, 0}, 166, title, kit::kBody.Left().Tinted(tint));
    return row;
}

void AddRoadsEnd(Node& strip) {
    // Measured from the strip's right end. As the strip is kPassTravel + 718 long, this comes to
    // kPassTravel - 30 from its left end.
    Node& end = strip.AddChild("RoadsEnd", {-kStripSize.x - 30, 0}).SetAnchor({1, 0.5f});
    kit::Glow(end, {0, 60}, 300, kit::kGold.WithAlpha(0.5f));
    kit::Icon(end, "Crown", {0, 70}, {"ResultAtlas", "crown"}, 130);
    kit::Label(end, "Title", {0, -76}, 260, TextId::PassEnd, kit::kHeading.Tinted(kit::kGold));
}

}  // namespace

void AddPassTrack(MainDialog_View2& page, Vec2 position) {
    Node& tray = kit::Picture(page.node, "PassTrack", position, {"LobbyAtlas", "pass_tray"}).node;
    page.passScroll = kit::HorizontalScroll(tray, "passScroll", {}, kStripSize, kStripLength);
    Node& strip = *(page.passNodeContent = page.passScroll->content);
    // The page gets the builder and not a finished node, so it can make as many cards as it needs.
    page.nodeItem = BuildPassNode;

    Image& road = kit::Picture(strip, "Road", {0, kRoadY}, "groove", {kStripLength + 60, 28});
    // Scales the groove by its height: a sprite 56 high would get 28 / 56 = 0.5.
    road.detailScale = 28 / road.sprite.Size().y;
    page.rectMaxGrail = AddTrophyBar(strip, "rectMaxGrail", kit::Hue::Slate);
    page.rectGrail = AddTrophyBar(strip, "rectGrail", kit::Hue::Yellow);
    page.contentNormalNode =
        AddRow(strip, "NormalRow", kRoadY + kRowOffset, TextId::PassNormalRow, "trophy", kit::kGold);
    page.contentVipNode =
        AddRow(strip, "VipRow", kRoadY - kRowOffset, TextId::PassVipRow, {"ResultAtlas", "crown"}, kit::kViolet);
    AddRoadsEnd(strip);
    // Comes last because later children are drawn over earlier ones, and the markers must cover
    // the rows with their posts.
    AddMarkers(page, strip);
}

// Both names must stay equal to folder and pool name in RewardRise, or Take finds no template. The
// pass has its own pool because its figures carry a sorting that the shop's do not.
void RegisterPassTemplates() {
    Templates::Register(fmt::format("{}/{}", RewardRise::kFolder, RewardRise::kPassPool), BuildPassRise);
    Templates::Register(fmt::format("{}/{}", RewardRise::kFolder, RewardRise::kShopPool), BuildRewardRise);
}

/*
 * Builds the node trees of the two result dialogs, one for a duel and one for a co-op run, and
 * registers both builders with DialogManager. Each builder adds the dialog component, lays a
 * curtain over the battle and fills it with shared parts such as player cards, ribbons and an OK
 * button. It stores the nodes in the dialog's fields, through which the dialog later fills in
 * texts and switches parts on. Parts that depend on the outcome or come later start inactive, and
 * their entrance animations wait until they are shown. Sibling order matters throughout, as later
 * children draw over earlier ones.
 */
#include "lobby/results/templates/ResultTemplates.h"

#include "app/dice/DiceGroup.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/results/PVESettlementDialog.h"
#include "lobby/results/SettleMentDialog.h"
#include "lobby/results/UISettlePlayerView.h"
#include "lobby/widgets/UIPlayerLvView.h"

namespace {

constexpr Vec2 kResultButtonPosition{0, -560};

// Each of these plays when the node comes to show, after `delay` seconds.

void PopIn(Node& node, float delay, float fromScale = 0) {
    // The clip holds the wait as well as the 0.35 s of motion, and its key times are fractions of
    // the whole. A delay of 0.45 gives a clip of 0.8 s whose motion starts at 0.5625, and the node
    // is opaque at about 0.78, halfway through the motion.
    const float seconds = delay + 0.35f, start = delay / seconds;
    node.Add<Animator>()
        .AddState("In", seconds)
        .Scale(node, {{start, fromScale}, {1, 1, Ease::OutBack}})
        .Alpha(node, {{start, 0}, {(start + 1) / 2, 1}});
}

// The node's position at the time of the call becomes the end of the slide, so place the node
// before calling this. A positive `fromX` brings it in from the right, a negative one from the
// left.
void SlideIn(Node& node, float delay, float fromX) {
    const float seconds = delay + 0.4f;
    const Vec2 home = node.AnchoredPosition();
    node.Add<Animator>()
        .AddState("In", seconds)
        .Position(node, {{delay / seconds, home + Vec2{fromX, 0}}, {1, home, Ease::OutBack}});
}

// Fades in over the settled battle, and returns the dialog's content.
Node& AddCurtain(Node& root) {
    constexpr Color kNight = Color::Hex(0x181340);
    Node& content = kit::Overlay(root, kNight);
    // Both keys have the same hue and differ only in alpha, so the fade passes through no other
    // colour.
    root.Add<Animator>().AddState("In", 0.3f).Tint(root, {{0, kNight.WithAlpha(0)}, {1, kNight}});
    return content;
}

// Both callers give the parent its rays before anything else, and the sibling index below counts
// on that.
void AddConfetti(Node& parent, Vec2 position) {
    Node& node = parent.AddChild("Confetti", position);
    // Over the light, but behind the words.
    node.SetSiblingIndex(1);
    auto& confetti = node.Add<ParticleSystem>(kit::Art("solid").sprite);
    // Once the headline has popped up to its size.
    confetti.bursts = {{0.3f, 70}};
    confetti.shapeSize = {240, 60};
    confetti.direction = {10, 170};
    confetti.speed = {350, 1000};
    confetti.drag = 1.8f;
    confetti.gravity = {0, -520};
    confetti.lifetime = {1.8f, 3};
    confetti.size = {11, 19};
    confetti.spin = {-400, 400};
    confetti.colors = {kit::kGold, kit::kMint, kit::kSky, kit::kRose, kit::kViolet};
    // White leaves a piece's own colour as it is. One that lives 2 s keeps it for 1.4 s and fades
    // over the rest.
    confetti.colorOverLife = {{0.7f, kWhite}, {1, kWhite.WithAlpha(0)}};
}

UISettlePlayerView& AddPlayerCard(Node& parent, std::string name, float y, kit::Hue hue, float comesFromX) {
    Image& face = kit::Card(parent, std::move(name), {0, y}, {684, 226}, hue);
    face.detailScale = 1.3f;
    Node& card = face.node;
    auto& view = card.Add<UISettlePlayerView>();
    view.playerLvView = AddPlayerLvView(card, {-290, 64}, 68);
    view.nicknameTxt = kit::HoldsNames(kit::Label(card, "nicknameTxt", {-246, 64}, 262, {}, kit::kHeading.Left()));
    kit::Label(card, "WinRate", {84, 82}, 110, TextId::WinRateNote, kit::kSmall.Sized(19));
    view.winSclTxt = kit::Label(card, "winSclTxt", {84, 52}, 110, {}, kit::kBody);
    view.grailTxt = kit::Pill(card, "Trophies", {240, 64}, 160, "trophy").text;
    Node& deck = kit::Well(card, "Deck", {0, -32}, {644, 116}).node;
    for (int i = 0; i < DiceGroup::kSize; ++i) {
        // Index 2 stands in the middle, which centres a deck of five: x runs from -248 to 248.
        Image& die = kit::Icon(deck, "Die", {static_cast<float>(i - 2) * 124, 0}, {}, 98);
        // The views go in by deck index, because UISettlePlayerView::Show pairs them with the
        // fighter's dice in that order.
        view.itemViews.emplace_back(die.node.Add<UISettleDiceItemView>())->diceImg = die;
    }
    // An empty node near the card's upper left corner. The card reaches 113 above its centre, so
    // 130 lets a marker overlap the top edge.
    view.winLosePos = card.AddChild("winLosePos", {-236, 130});
    SlideIn(card, 0, comesFromX);
    return view;
}

Node& AddMarker(Node& parent, std::string name, std::string_view emblem, TextId word, kit::Hue hue) {
    Node& marker = parent.AddChild(std::move(name));
    // Hidden until the outcome is known. Showing it is also what starts the animation below.
    marker.SetActive(false);
    Node& tag = kit::Card(marker, "Tag", {14, 0}, {170, 58}, hue).node;
    kit::Label(tag, "Word", {22, 4}, 104, word, kit::kHeading.Sized(30));
    kit::Icon(marker, "Emblem", {-56, 10}, {"ResultAtlas", emblem}, 92).node.SetRotation(12);
    // It shrinks onto the card from 2.5 times its size. The wait of 0.45 s outlasts the 0.4 s that
    // a card takes to slide in.
    PopIn(marker, 0.45f, 2.5f);
    return marker;
}

// Both headlines use the same position, so only one of them can be shown at a time.
Node& AddHeadline(Node& parent, std::string name, kit::Art mascot, TextId words, kit::Hue hue, Color light) {
    Node& headline = parent.AddChild(std::move(name), {0, 488});
    headline.SetActive(false);
    kit::Rays(headline, {0, 30}, 760, light);
    kit::Icon(headline, "Mascot", {0, 60}, mascot, 220).node.Add<kit::Bob>(Vec2{0, 8}, 1.2f);
    Text& title = kit::Ribbon(headline, {0, -70}, 440, words, hue);
    // Ribbon returns its text, so the banner has to be reached through the text's parent. Scaling
    // that enlarges both.
    title.node.Parent()->SetScale(1.1f);
    PopIn(headline, 0);
    return headline;
}

// Fills `amounts` with the labels of trophies, gold, pieces and, if there is a fourth, diamonds.
Node& AddRewardRow(Node& page, std::string name, TextId title, kit::Hue hue,
                   std::initializer_list<Ref<Text>*> amounts) {
    static constexpr const char* kCurrencies[] = {"trophy", "gold", "piece", "diamond"};
    // The number of children gives the row's place, so rows must be added from top to bottom and
    // nothing else may be put directly on the page before the last one. The third row finds 2
    // children, sits at y -276 and pops in after 0.56 s.
    const auto line = static_cast<float>(page.ChildCount());
    Node& card = kit::Card(page, std::move(name), {0, -line * 138}, {684, 126}, hue).node;
    kit::Label(card, "Title", {-318, 6}, 176, title, kit::kHeading.Sized(30).Left());
    // The order of `amounts` must match kCurrencies, which has no name for a fifth. Four columns
    // stand at x -72, 42, 156 and 270.
    for (int column = 0; Ref<Text> * amount : amounts) {
        const float x = -72 + 114 * static_cast<float>(column);
        const char* currency = kCurrencies[column++];
        kit::Icon(card, currency, {x, 26}, currency, 52);
        *amount = kit::Label(card, fmt::format("{}Txt", currency), {x, -20}, 108, {}, kit::kHeading.Sized(30));
    }
    PopIn(card, 0.3f + 0.13f * line, 0.6f);
    return card;
}

void AddRewardPage(Node& content, SettleMentDialog& d) {
    using kit::Hue;
    Node& page = content.AddChild("rewardView", {0, 14});
    // The rows themselves stay active, so showing the page is enough to start their staggered
    // entrances.
    page.SetActive(false);
    d.rewardView = page;
    AddRewardRow(page, "rewardBaseView", TextId::RewardBase, Hue::Indigo,
                 {&d.rewardBaseGrailTxt, &d.rewardBaseGoldTxt, &d.rewardBaseBoxPieceTxt});
    d.rewardSVView = AddRewardRow(page, "rewardSVView", TextId::RewardStreak, Hue::Indigo,
                                  {&d.rewardSVGrailTxt, &d.rewardSVGoldTxt, &d.rewardSVBoxPieceTxt});
    // The title moves up from y 6 to 28 to make room for the number of wins below it. It is found
    // by the name that AddRewardRow gives it.
    d.rewardSVView->Find("Title")->SetAnchoredPosition({-318, 28});
    d.svNumTxt = kit::Amount(*d.rewardSVView, "Streak", {-280, -16}, "swords").text;
    d.rewardAdView =
        AddRewardRow(page, "rewardAdView", TextId::RewardAd, Hue::Indigo,
                     {&d.rewardAdGrailTxt, &d.rewardAdGoldTxt, &d.rewardAdBoxPieceTxt, &d.rewardAdDiamondTxt});
    Node& totals = AddRewardRow(
        page, "rewardTotalView", TextId::RewardTotal, Hue::Purple,
        {&d.rewardTotalGrailTxt, &d.rewardTotalGoldTxt, &d.rewardTotalBoxPieceTxt, &d.rewardTotalDiamondTxt});
    kit::Sparkles(totals, {}, {700, 130});
}

void BuildSettleMentDialog(Node& root) {
    auto& dialog = root.Add<SettleMentDialog>();
    Node& content = AddCurtain(root);
    Image& pattern = kit::Picture(content, "scrollAniBG", {}, "dots", kCanvasSize, kit::kGold.WithAlpha(0.1f));
    // The pattern repeats over the whole canvas, so its drift uncovers no edge.
    pattern.tiled = true;
    pattern.scrollSpeed = {0.15f, 0.15f};
    dialog.scrollAniBG = pattern.node;
    dialog.resultContentBG =
        kit::Picture(content, "resultContentBG", {0, -110}, "glow", {1500, 1100}, Color::Hex(0x5B3FD0, 0.45f));
    dialog.victoryTitle =
        AddHeadline(content, "victoryTitle", "mascot_happy", TextId::Victory, kit::Hue::Yellow, kit::kGold);
    // As a child of the victory headline the confetti stays hidden with it, so a defeat shows
    // none.
    AddConfetti(*dialog.victoryTitle, {0, -160});
    dialog.defeatTitle =
        AddHeadline(content, "defeatTitle", "mascot_sad", TextId::Defeat, kit::Hue::Slate, kit::kLilac.WithAlpha(0.3f));

    // It slides up until the player's card stands where the rival's did.
    Node& result = content.AddChild("resultContent", {0, -191});
    dialog.resultContent = result;
    dialog.playerUpView = AddPlayerCard(result, "playerUpView", 381, kit::Hue::Red, 760);
    // The two cards stand 381 + 29 = 410 apart, which is how far the result has to rise. Moving
    // either card changes that distance.
    dialog.playerDownView = AddPlayerCard(result, "playerDownView", -29, kit::Hue::Blue, -760);
    // Halfway between the cards: (381 - 29) / 2 = 176.
    dialog.vsImg = result.AddChild("vsImg", {0, 176});
    Node& burst = kit::Picture(*dialog.vsImg, "Burst", {}, {"ResultAtlas", "versus"}).node;
    kit::Label(burst, "Word", {0, 2}, 120, TextId::Versus, kit::kDisplay.Sized(52));
    // The animation drives the inner picture and leaves the scale and alpha of vsImg itself alone.
    PopIn(burst, 0.25f);
    // The markers come after the cards, so that they draw over the card they are pinned to.
    dialog.winView = AddMarker(result, "winView", "crown", TextId::WinMarker, kit::Hue::Yellow);
    dialog.loseView = AddMarker(result, "loseView", "broken_shield", TextId::LoseMarker, kit::Hue::Slate);

    AddRewardPage(content, dialog);
    // The button hangs on the content and not on a page, so it stays in place when the rewards
    // take over from the result.
    dialog.btnOK = kit::Button(content, "btnOK", kResultButtonPosition, kit::kPrimary, TextId::Ok);
    dialog.backBtns = {dialog.btnOK};
}

Node& AddCelebration(Node& content) {
    Node& party = content.AddChild("celebrateContent", {0, 60});
    kit::Rays(party, {0, 60}, 1100, kit::kAqua);
    kit::Picture(party, "Left", {-140, 80}, "mascot_happy").node.Add<kit::Bob>(Vec2{0, 46}, 0.42f);
    // The negative x scale mirrors this mascot, and its different timing keeps the two from
    // bobbing in step.
    kit::Picture(party, "Right", {140, 80}, "mascot_green").node.SetScale({-1, 1}).Add<kit::Bob>(Vec2{0, 46}, 0.56f);
    kit::Ribbon(party, {0, -130}, 520, TextId::CoopCelebration, kit::Hue::Teal).node.Parent()->SetScale(1.2f);
    AddConfetti(party, {0, 100});
    PopIn(party, 0);
    return party;
}

void BuildPVESettlementDialog(Node& root) {
    auto& dialog = root.Add<PVESettlementDialog>();
    Node& content = AddCurtain(root);
    dialog.celebrateContent = AddCelebration(content);

    Node& result = content.AddChild("resultContent");
    // The celebration is active from the start and has the screen first. The entrances of the
    // prize and the cards wait until this node is shown.
    result.SetActive(false);
    dialog.resultContent = result;
    Node& prize = result.AddChild("Prize", {0, 320});
    kit::Rays(prize, {0, 30}, 720, kit::kAqua);
    kit::Icon(prize, "Piece", {0, 56}, "piece", 150).node.Add<kit::Bob>();
    kit::Sparkles(prize, {0, 40}, {380, 220});
    dialog.pieceTxt = kit::Label(prize, "pieceTxt", {0, -66}, 400, {}, kit::kDisplay.Sized(80).Tinted(kit::kGold));
    kit::Label(prize, "Note", {0, -132}, 400, TextId::CoopPiecesWon, kit::kNote.Sized(28));
    PopIn(prize, 0.15f);
    dialog.waveTxt = kit::Ribbon(result, {0, 556}, 440, {}, kit::Hue::Teal);
    dialog.waveTxt->node.Parent()->SetScale(1.15f);
    dialog.playerUpView = AddPlayerCard(result, "playerUpView", 10, kit::Hue::Teal, 760);
    dialog.playerDownView = AddPlayerCard(result, "playerDownView", -290, kit::Hue::Blue, -760);
    // The shield sits halfway between the two cards, at (10 - 290) / 2 = -140, and pops in as they
    // arrive.
    PopIn(kit::Icon(result, "Bond", {0, -140}, "shield", 96).node, 0.3f);
    dialog.btnOK = kit::Button(content, "btnOK", kResultButtonPosition, kit::kPrimary, TextId::Ok);
    dialog.backBtns = {dialog.btnOK};
}

}  // namespace

// This has to run before either dialog is first opened, since DialogManager learns here how to
// build them.
void RegisterResultTemplates() {
    DialogManager::Register<SettleMentDialog>(BuildSettleMentDialog);
    DialogManager::Register<PVESettlementDialog>(BuildPVESettlementDialog);
}

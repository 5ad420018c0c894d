// The help's four pieces of advice.
#include "app/config/GameConfig.h"
#include "battle/board/templates/BoardTemplates.h"
#include "kit/Kit.h"
#include "lobby/guide/HowToPlayDialog.h"
#include "lobby/guide/templates/GuideTemplates.h"

namespace {

void DrawMergeAdvice(Node& picture) {
    // Two fire dice of one pip below and an electric die of two pips above show the rule: a merge
    // adds a pip and can change the kind.
    for (const float x : {-40.0f, 40.0f}) AddDicePicture(picture, {x, -42}, DiceEnum::DICE_FIRE, 1, 64);
    kit::Glow(picture, {0, 36}, 160, kit::kGold.WithAlpha(0.5f));
    AddDicePicture(picture, {0, 36}, DiceEnum::DICE_ELECT, 2, 80).node.Add<kit::Pulse>();
}

void DrawPowerUpAdvice(Node& picture) {
    AddDicePicture(picture, {-10, 18}, DiceEnum::DICE_WIND, 5);
    kit::Icon(picture, "Arrow", {44, 36}, "upgrade", 60).node.Add<kit::Bob>(Vec2{0, 9}, 0.8f);
    // Shows the first price in the list, so UPGRADE_COST must not be empty.
    kit::Amount(picture, "Cost", {0, -56}, "sp", std::to_string(GameConfig::UPGRADE_COST.front()));
}

void DrawDeckAdvice(Node& picture) {
    using enum DiceEnum;
    // Five dice at steps of 72 degrees close a full circle of radius 52, beginning at 90 degrees.
    // Another kind in the list would need a smaller step, or it would land on the first die.
    for (float degrees = 0; const DiceEnum kind : {DICE_FIRE, DICE_ICE, DICE_POISON, DICE_ELECT, DICE_WIND}) {
        AddDicePicture(picture, Direction(90 + degrees) * 52.0f - Vec2{0, 4}, kind, 1, 54);
        degrees += 72;
    }
}

void DrawUpgradeAdvice(Node& picture) {
    AddDicePicture(picture, {-8, 14}, DiceEnum::DICE_ICE, 1, 100);
    kit::Icon(picture, "Gold", {42, -42}, "gold", 64);
    kit::Sparkles(picture, {}, {130, 130});
}

// `draw` is a plain function pointer, which lets the whole table be constexpr.
struct Advice {
    const char* name;
    HowToPlayItem::PlayType type;
    TextId title, words;
    void (*draw)(Node& picture);
};

// The order here is the order on the panel, from top to bottom.
constexpr Advice kAdvice[] = {
    {"Merge", HowToPlayItem::PlayType::MERGE, TextId::AdviceMergeTitle, TextId::AdviceMerge, DrawMergeAdvice},
    {"PowerUp", HowToPlayItem::PlayType::NONE, TextId::AdvicePowerUpTitle, TextId::AdvicePowerUp, DrawPowerUpAdvice},
    {"Deck", HowToPlayItem::PlayType::ARRAY, TextId::AdviceDeckTitle, TextId::AdviceDeck, DrawDeckAdvice},
    {"Upgrade", HowToPlayItem::PlayType::UPGRADE, TextId::AdviceUpgradeTitle, TextId::AdviceUpgrade,
     DrawUpgradeAdvice}};

void AddAdvice(Node& panel, float y, const Advice& advice) {
    Node& card = kit::Card(panel, advice.name, {0, y}, {620, 226}).node;
    auto& item = card.Add<HowToPlayItem>();
    item.type = advice.type;
    advice.draw(kit::Well(card, "Picture", {-202, 4}, {180, 180}).node);
    kit::Label(card, "Title", {-94, 74}, 380, advice.title, kit::kHeading.Sized(31).Left().Tinted(kit::kGold));
    const bool hasButton = advice.type != HowToPlayItem::PlayType::NONE;
    // The paragraph's top edge stays at 48 for either height. With 72 it ends at -24, just above
    // the button, whose top is at -25; with 132 it runs down to -84 and fills the space that the
    // button would take.
    const float height = hasButton ? 72 : 132;
    kit::Paragraph(card, "Words", {98, 48 - height / 2}, {384, height}, advice.words, kit::kBody.Sized(24).Left());
    // For PlayType::NONE the item's confirmBtn is never assigned, so code that goes through the
    // items must allow for one without a button.
    if (!hasButton) return;
    const TextId caption = advice.type == HowToPlayItem::PlayType::MERGE ? TextId::AdviceShowMe : TextId::AdviceGo;
    item.confirmBtn = kit::Button(card, "confirmBtn", {200, -58}, kit::kConfirm.Sized({180, 66}), caption);
}

}  // namespace

void BuildHowToPlayDialog(Node& root) {
    auto& dialog = root.Add<HowToPlayDialog>();
    dialog.isPlayOpenAnimation = dialog.isPlayCloseAnimation = true;
    Node& panel = kit::Panel(root, {690, 1060}, TextId::HowToPlayTitle, kit::Hue::Blue);
    dialog.closeBtn = kit::CloseButton(panel, "closeBtn");
    dialog.backBtns = {dialog.closeBtn};
    // The cards land at 342, 104, -134 and -372, with gaps of 12. The last ends at -485 and the
    // panel at -530, so a fifth piece of advice needs a taller panel or a smaller step.
    for (float y = 342; const Advice& advice : kAdvice) {
        AddAdvice(panel, y, advice);
        y -= 238;
    }
}

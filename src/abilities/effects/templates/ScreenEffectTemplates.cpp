// What is announced over a board or the whole screen, a virus's end, and the lobby's flying winnings.

#include "abilities/effects/ParticleTarget.h"
#include "abilities/effects/kinds/CollectEffects.h"
#include "abilities/effects/templates/EffectKit.h"
#include "engine/animation/Animator.h"

using namespace fx;

namespace {

void BuildFlush(Effect_IO_Blood& flush) {
    // It hangs from the middle of the battlefield, which is not quite that of the screen.
    flush.img = kit::Picture(flush.node, "img", {0, -60}, EffectSprite("flush"), kCanvasSize);
}

void BuildFarewell(Effect_IO_DeInit& farewell) {
    AddAnimation(farewell.node, "Look", Look::Once(0.4f, {Spray("puff", 22, 5, 38, kit::kLilac)}));
    farewell.img = kit::Picture(farewell.node, "img", {}, {});
}

void BuildPrize(ExpressionEffect& prize, std::string_view symbol, TextId words, kit::Hue hue, Color light) {
    // Set first, because the look and the animator's state below both take their length from it
    // and so end together.
    prize.showTime = 2;
    AddAnimation(prize.node, "Look",
                 Look::Once(prize.showTime, {Layer("rays", 420).Light(light).Spin(70).Passing(),
                                             Spray("star", 34, 12, 230, kGold).During(0, 0.5f).Spin(200)}),
                 {0, 40});
    // The symbol and the ribbon hang from one node, so a single scale track moves both.
    Node& banner = prize.node.AddChild("Banner");
    kit::Icon(banner, "Symbol", {0, 56}, EffectSprite(symbol), 120);
    kit::Ribbon(banner, {0, -40}, 420, words, hue);
    // The keys are fractions of the 2 seconds: full size at 0.3 seconds, a slow swell to 1.05
    // until 1.76, then gone at 2.
    prize.node.Add<Animator>()
        .AddState("Show", prize.showTime)
        .Scale(banner, {{0, 0}, {0.15f, 1, Ease::OutBack}, {0.88f, 1.05f}, {1, 0, Ease::InBack}});
}

template <class T>
void RegisterPrize(std::string_view symbol, TextId words, kit::Hue hue, Color light) {
    // The builder outlives this call, so it captures by copy. The symbol is copied as a view, not
    // as text, so it must point to text that lives on, as the string literals below do.
    RegisterTemplate(T::kTypeName, [=](Node& root) { BuildPrize(root.Add<T>(), symbol, words, hue, light); });
}

void BuildWinnings(Effect_UI_Collect& winnings, kit::Art picture) {
    winnings.showTime = 2;
    // The opening flash takes just the first 0.5 of the 2 seconds; the rest belongs to the flying
    // pieces.
    AddAnimation(winnings.node, "Look", Look::Once(0.5f, {Flash(320, kGold), Spray("twinkle", 30, 8, 170, kCream)}));

    Node& node = winnings.node.AddChild("Pieces");
    auto& pieces = node.Add<ParticleSystem>(picture.sprite);
    // Ten pieces in all: six at once and four more 0.06 seconds later, before the target's wait of
    // 0.33 is over.
    pieces.bursts = {{0, 6}, {0.06f, 4}};
    pieces.speed = {350, 800};
    pieces.drag = 6;
    // Tied to showTime, so that a piece from the first burst lasts as long as the effect.
    pieces.lifetime = winnings.showTime;
    pieces.size = {48, 62};
    pieces.rotation = {-20, 20};
    // With a lifetime of 2 seconds, a piece is full size by 0.24, starts to shrink at 1 and is
    // down to 0.7 of its size at 1.5. It isn't scaled to nothing.
    pieces.sizeOverLife = {{0, 0.2f}, {0.12f, 1, Ease::OutBack}, {0.5f, 1}, {0.75f, 0.7f}};

    winnings.particleTarget = node.Add<ParticleTarget>();
    winnings.particleTarget->particleSys = pieces;
    winnings.particleTarget->waitTime = 0.33f;
}

}  // namespace

void RegisterScreenEffectTemplates() {
    using kit::Hue;
    Register(BuildFlush);
    Register(BuildFarewell);
    // The numbers of the symbols don't follow those of the classes: the first class takes sl_icn_3
    // and SlotsResult3 takes sl_icn_4. Symbol, words and colours belong together, so move them as
    // a set.
    RegisterPrize<Effect_IO_DiceContent_SlotsResult>("sl_icn_3", TextId::EffectPrizeCritical, Hue::Red, kBlood);
    RegisterPrize<Effect_IO_DiceContent_SlotsResult1>("sl_icn_1", TextId::EffectPrizeSpeed, Hue::Orange, kGold);
    RegisterPrize<Effect_IO_DiceContent_SlotsResult2>("sl_icn_2", TextId::EffectPrizeGrowth, Hue::Green, kMint);
    RegisterPrize<Effect_IO_DiceContent_SlotsResult3>("sl_icn_4", TextId::EffectPrizeStrike, Hue::Purple, kMagic);
    Register<Effect_UI_Collect_BoxPiece>([](Effect_UI_Collect_BoxPiece& pieces) { BuildWinnings(pieces, "piece"); });
    Register<Effect_UI_Collect_Grail>([](Effect_UI_Collect_Grail& trophies) { BuildWinnings(trophies, "trophy"); });
}

/*
 * Runs two sorts of aura made of several animations, and a clock that can be mirrored. Effect_BD
 * scatters its pieces and draws lots for which of them play in each activation; RowAuraEffect
 * grows its rows on demand and keeps the copies for later.
 */
#include "abilities/effects/kinds/AuraEffects.h"

#include "battle/core/BattleModule.h"
#include "engine/core/Random.h"

namespace {

constexpr float kAuraPieceChance = 0.8f;
constexpr int kAuraPieceReach = 20;

void PlaceAuraPiece(Node& piece) {
    const auto draw = [] { return Random::Cosmetic().Range(-kAuraPieceReach, kAuraPieceReach); };
    piece.SetLocalPosition(Vec2{draw(), draw()});
}

}  // namespace

void Effect_BD::OnCreated() {
    for (EffectAnimation* animation : node.GetAllInChildren<EffectAnimation>()) {
        animations.emplace_back(animation);
        animation->SetOnAniLoopOne({animation, [animation] { PlaceAuraPiece(animation->node); }});
        animation->node.SetActive(false);
        PlaceAuraPiece(animation->node);
    }
}

void Effect_BD::OnActivated() {
    ExpressionEffect::OnActivated();
    for (EffectAnimation* animation : animations) {
        animation->node.SetActive(Random::Cosmetic().Value() < kAuraPieceChance);
    }
}

void RowAuraEffect::Show(Node& parent, int showNum) {
    if (showNum == oldShowNum) return;
    oldShowNum = showNum;
    ShowInLocalPos(parent);

    for (auto& [prefab, items] : rows) {
        while (std::ssize(items) < showNum) {
            auto& copy = node.AddChild(prefab->node.name).Add<EffectAnimation>(prefab->look);
            // The size is read before the new copy joins, so the third copy starts 0.2 s after its
            // model's own delay.
            copy.delay = prefab->delay + kOffset * static_cast<float>(items.size());
            items.emplace_back(copy);
        }
        // Surplus copies are only hidden, ready for when the number rises again.
        for (int i = 0; i < std::ssize(items); ++i) items[i]->node.SetActive(i < showNum);
    }
}

void RowAuraEffect::OnRecycle() {
    // Otherwise a reused aura asked for the same number as in its last life would return early
    // from Show and never appear.
    oldShowNum = 0;
    ExpressionEffect::OnRecycle();
}

void Effect_BD_Time::OnShow() {
    img->SetScale({BattleModule::Is(BattleType::TEAMWORK_NORMAL) ? -1 : 1, img->Scale().y});
}

/*
 * Shows an amount that floats up and fades. Take gets a figure from a pool, SetData gives it a
 * picture, colour and number, and switching it on makes OnActivated play the flight. Parent,
 * position and data therefore go in before the switch.
 */
#include "lobby/pass/RewardRise.h"

#include "app/resources/TPAtlasManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/pools/MonoPool.h"

RewardRise& RewardRise::Take(std::string_view pool) {
    RewardRise& rise = MonoPool<RewardRise>::Instance().Init(pool, kFolder).Pop(pool);
    rise.node.SetActive(false);
    return rise;
}

void RewardRise::Show(Node& parent, Vec2 position, int rewardType, int rewardNumber) {
    RewardRise& rise = Take(kShopPool);
    rise.node.SetParent(parent);
    rise.node.SetScale(1).SetWorldPosition(position);
    rise.SetData(rewardType, rewardNumber);
    rise.node.SetActive(true);
}

// A type that is neither kGold nor kDiamonds gets the look of pieces.
void RewardRise::SetData(int type, int number) {
    struct Currency {
        std::string_view sprite;
        Color color;
    };
    static constexpr Currency kGoldLook{"elm27", Color::Bytes(255, 255, 102)};
    static constexpr Currency kDiamondLook{"elm28", Color::Bytes(204, 255, 51)};
    static constexpr Currency kPieceLook{"elm25", Color::Hex(0x37F7FE)};
    const Currency& currency = type == kGold ? kGoldLook : type == kDiamonds ? kDiamondLook : kPieceLook;
    img->sprite = TPAtlasManager::GetSprite("MainUIAtlas", currency.sprite);
    textNumber->color = currency.color;
    textNumber->SetText(std::to_string(number));
}

// A reused figure is still raised and faded from its last flight, so it is reset first. The fade
// starts at 1.1 - 0.35 = 0.75 seconds and ends together with the rise.
void RewardRise::OnActivated() {
    constexpr float kSeconds = 1.1f, kPopSeconds = 0.3f, kFadeSeconds = 0.35f, kHeight = 96;
    figure->SetLocalPosition({}).SetScale(0.4f).alpha = 1;
    flight = Tweens::MakeSequence(*this)
                 .Insert(0, Tweens::Scale(*figure, 1, kPopSeconds).SetEase(Ease::OutBack))
                 .Insert(0, Tweens::MoveLocalY(*figure, kHeight, kSeconds))
                 .Insert(kSeconds - kFadeSeconds, Tweens::Fade(*figure, 0, kFadeSeconds))
                 .OnComplete({this, [this] { ReturnToPool(); }});
}

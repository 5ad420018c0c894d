/*
 * Builds the banners that cross the battlefield: the boss roulette, the start flash of a round,
 * and the start and wave banners of co-op. Each hangs from a root that starts inactive, so showing
 * it begins with switching that root on. The builders lay out nodes and hand them to the component
 * or dialog that is to drive them, while the flash of a round carries its own timeline. Bands,
 * hidden roots and boss cells come from shared helpers, so a change there reaches several banners.
 */
#include "battle/screens/templates/BannerParts.h"

#include "app/config/GameConfig.h"
#include "battle/screens/BattleFieldPVEDialog.h"
#include "battle/screens/BossRoulette.h"
#include "engine/animation/Animator.h"
#include "kit/Kit.h"

namespace {

constexpr Vec2 kBannerPosition{0, 60};
constexpr kit::TextStyle kBannerType{92};

// Cloth between two rails of running lights, wider than the screen.
Node& AddBand(Node& parent, std::string name, float height, std::string_view sprite) {
    constexpr float kWidth = 800, kRailInset = 13;
    Node& band = kit::Picture(parent, std::move(name), {}, {"BattleFieldAtlas", sprite}, {kWidth, height}).node;
    for (const float side : {-1.0f, 1.0f}) {
        // The rails lie 13 inside the edges, which is 177 above and below the middle for a band of
        // 380, and their lights run in opposite directions.
        Image& bulbs = kit::Picture(band, "Bulbs", {0, side * (height / 2 - kRailInset)},
                                    {"BattleFieldAtlas", "band_bulbs"}, {kWidth, 18});
        bulbs.tiled = true;
        bulbs.scrollSpeed = {side * 2, 0};
    }
    return band;
}

Node& AddHiddenBanner(Node& parent, std::string name, Vec2 position = kBannerPosition) {
    Node& banner = parent.AddChild(std::move(name), position);
    banner.SetActive(false);
    return banner;
}

struct BossCell {
    Image& head;
    Text& name;
};

BossCell AddBossCell(Node& strip, size_t place) {
    // A place past the end of the roster is allowed; AddStripTail relies on it.
    const float x = BossRoulette::kFirstCellX + BossRoulette::kCellPitch * static_cast<float>(place);
    Node& cell = strip.AddChild("Cell", {x, 0});
    return {kit::Icon(cell, "Head", {0, 18}, {}, 158), kit::Label(cell, "Name", {0, -84}, 180, {}, kit::kBody)};
}

void AddBossCells(Node& strip, std::vector<Ref<Image>>& heads, std::vector<Ref<Text>>& names) {
    // Entry i of both lists is the cell at place i, in the order of the roster. The cells are left
    // blank here.
    for (size_t place = 0; place < GameConfig::BOSS.size(); ++place) {
        const BossCell cell = AddBossCell(strip, place);
        heads.emplace_back(cell.head);
        names.emplace_back(cell.name);
    }
}

// The first bosses once more, so that there is no gap beside the last ones when the strip stops at them.
void AddStripTail(Node& strip) {
    Node& tail = strip.AddChild("Tail");
    // With eight bosses these would be places 8 and 9, showing bosses 0 and 1 again. They stay out
    // of the lists of heads and names, so they are filled right here. The roster must hold at
    // least two bosses.
    for (size_t i = 0; i < 2; ++i) {
        const BossCell cell = AddBossCell(tail, GameConfig::BOSS.size() + i);
        BossRoulette::ShowBoss(GameConfig::BOSS[i], cell.head, cell.name);
    }
}

}  // namespace

BossRoulette& AddRoulette(Node& parent, Vec2 position) {
    constexpr float kBandHeight = 380;
    Node& root = AddHiddenBanner(parent, "randomBoss", position);
    auto& roulette = root.Add<BossRoulette>();
    roulette.random_bgImgTransf = AddBand(root, "Band", kBandHeight, "band_purple");
    kit::Glow(root, {}, 420, kit::kViolet.WithAlpha(0.45f));

    // The window is 328 high, 26 less than the band at top and bottom. The rays are 720 across and
    // would run over the bulbs if they were not clipped to it.
    roulette.random_lightTransf = root.AddChild("Light", {}, {kCanvasSize.x, kBandHeight - 52});
    roulette.random_lightTransf->clipsChildren = true;
    kit::Rays(*roulette.random_lightTransf, {0, 26}, 720);

    // The strips run a little below their parent's middle.
    Node& reel = root.AddChild("Reel", {0, 41});
    roulette.random_bossTransf = reel.AddChild("Strip0");
    AddBossCells(*roulette.random_bossTransf, roulette.random_bossImgs, roulette.random_bossNameTxts);
    roulette.random_bossTransf1 = reel.AddChild("Strip1");
    AddStripTail(*roulette.random_bossTransf1);
    AddBossCells(*roulette.random_bossTransf1, roulette.random_bossImgs1, roulette.random_bossNameTxts1);

    kit::Picture(root, "Pointer", {0, 166}, {"BattleFieldAtlas", "roulette_pointer"});
    // The title hangs in a place of its own, so its own position starts at zero and can be changed
    // without knowing the 228.
    roulette.random_titleTransf = root.AddChild("TitlePlace", {0, 228}).AddChild("Title");
    kit::Ribbon(*roulette.random_titleTransf, {}, 520, TextId::RouletteTitle, kit::Hue::Red);
    return roulette;
}

Node& AddStartFlash(Node& parent) {
    Node& flash = AddHiddenBanner(parent, "startFlash");
    Node& band = AddBand(flash, "Band", 210, "band_red");
    kit::Glow(band, {}, 300, kit::kGold.WithAlpha(0.5f)).node.SetScale({2.4f, 0.6f});
    // The words hang from the flash and not from the band, whose height is animated from nothing
    // and would flatten them. The mascots are on the band and fold up with it.
    Node& words = kit::Label(flash, "Words", {0, 4}, 380, TextId::StartFlash, kBannerType).node;
    Node& left = kit::Icon(band, "Left", {}, "mascot_blue", 210).node;
    // The mirroring by scale lasts, because the timeline below changes only this node's position.
    Node& right = kit::Icon(band, "Right", {}, "mascot_red", 210).node.SetScale({-1, 1});
    // Within the second, the band is open at 0.14, the words have landed at 0.22 and the mascots
    // at 0.28. The words fade from 0.86 and the band closes from 0.88, so both are gone at 1.
    flash.Add<Animator>()
        .AddState("Flash", 1)
        .ScaleXY(band, {{0, {1, 0}}, {0.14f, {1, 1}, Ease::OutBack}, {0.88f, {1, 1}}, {1, {1, 0}, Ease::InQuad}})
        .Position(left, {{0, {-520, 24}}, {0.28f, {-255, 24}, Ease::OutBack}})
        .Position(right, {{0, {520, 24}}, {0.28f, {255, 24}, Ease::OutBack}})
        .Scale(words, {{0, 2.6f}, {0.22f, 1, Ease::OutBack}, {0.86f, 1.06f}, {1, 1.6f}})
        .Alpha(words, {{0, 0}, {0.12f, 1}, {0.86f, 1}, {1, 0}});
    return flash;
}

void AddCoopBanners(Node& parent, BattleFieldPVEDialog& dialog) {
    // Neither co-op banner gets an Animator. The dialog is handed both the hidden root and the
    // band inside it, here and for the wave below.
    dialog.startFlash = AddHiddenBanner(parent, "startFlash");
    Node& start = AddBand(*dialog.startFlash, "startFlashContent", 210, "band_teal");
    dialog.startFlashContent = start;
    kit::Label(start, "Words", {0, 4}, 340, TextId::CoopStartFlash, kBannerType);
    kit::Icon(start, "Left", {-270, 24}, "mascot_happy", 200).node.Add<kit::Bob>(Vec2{0, 12}, 0.5f);
    kit::Icon(start, "Right", {270, 24}, "mascot_green", 200).node.SetScale({-1, 1}).Add<kit::Bob>(Vec2{0, 12}, 0.6f);

    dialog.wave = AddHiddenBanner(parent, "wave");
    Node& wave = AddBand(*dialog.wave, "waveContent", 180, "band_purple");
    dialog.waveContent = wave;
    dialog.waveTxt = kit::Label(wave, "waveTxt", {0, 4}, 380, {}, kBannerType.Sized(80).Tinted(kit::kGold));
    kit::Icon(wave, "Left", {-270, 0}, {"VirusAtlas", "normal"}, 104).node.Add<kit::Bob>(Vec2{0, 8}, 0.5f);
    kit::Icon(wave, "Right", {270, 0}, {"VirusAtlas", "fast"}, 104).node.Add<kit::Bob>(Vec2{0, 8}, 0.6f);
}

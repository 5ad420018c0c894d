/*
 * Plays each kind of die on a crowded board and listens for its clip among the audio cells that
 * are showing. `Provoke` gives the kind its chances to make a sound, and `Listen` returns the play
 * rule of the first matching cell or nothing. The test runs the pair for the opponent and then for
 * the player.
 */
#include <optional>
#include <string>

#include "SkillTest.h"
#include "app/sound/AudioSourceCell.h"
#include "battle/screens/views/FighterView.h"

namespace {

using enum DiceEnum;
using enum AudioPlayType;

struct SoundCase {
    DiceEnum kind;
    std::vector<float> params;
    std::string clip;
    AudioPlayType rule;
};

void PrintTo(const SoundCase& row, std::ostream* out) {
    *out << row.clip;
}

// A clip is matched by the end of its path, so it must be spelled exactly as the asset is,
// "Impack" included. A kind with two clips, or with two sets of numbers, takes two rows.
const SoundCase kSoundCases[] = {
    {DICE_ICE, {0.1f}, "ImpactIce", Single},
    {DICE_LOCK, {1, 2}, "ImpactLock", Single},
    {DICE_DEATH, {1}, "ImpackDeath", Single},
    {DICE_TELEPORT, {1}, "ImpackTeleport", Normal},
    {DICE_MINE, {1, 2}, "ImpackGetSP", Single},
    {DICE_HOLY_SWORD, {1, 0.1f, 0}, "ImpactSword", Single},
    {DICE_HOLY_SWORD, {0, 0.1f, 1}, "ImpactSword", Single},
    {DICE_THORN, {10, 2.5f}, "ImpackThorn", Single},
    {DICE_LANDMINE, {0.25f, 0}, "ImpactExplode", Single},
    {DICE_SAND_SWAMP, {3, 2}, "InstallSand", Normal},
    {DICE_SHIELD, {3, 2}, "InstallShield", Normal},
    {DICE_NUCLEAR, {0.1f, 6}, "ImpackNuclear", Normal},
    {DICE_ASSASSIN, {}, "AssassinAim", Normal},
    {DICE_ASSASSIN, {}, "ImpactKill", Normal},
};

class AbilitySoundTest : public SkillTest, public testing::WithParamInterface<SoundCase> {
protected:
    // Has the kind shoot, merge and wait, over a lane so crowded that a field meets a virus wherever it lands.
    void Provoke(Fighter& side) {
        for (float distance = 0.1f; distance < side.view->maxPathDistance - 0.1f; distance += 0.25f) {
            Spawn({.distance = distance}, side);
        }
        // Gives the kinds that act on the other side's dice something to aim at.
        Seat(kPlain, 3, 14, *side.opponent);
        Seat(GetParam().kind, 1, kMiddle, side).Shot();
        DiceGo& from = Seat(GetParam().kind, 1, 0, side);
        Drop(from, Seat(GetParam().kind, 1, 1, side));
    }

    // The rule under which the clip plays, if it does within five seconds.
    std::optional<AudioPlayType> Listen() {
        // Looks before each step, so a clip that started during `Provoke` is found even if it is
        // short. At 60 frames a second this makes 300 looks.
        for (int frame = 0; frame < 5 * 60; ++frame, Step()) {
            for (const AudioSourceCell* cell : Showing<AudioSourceCell>()) {
                if (cell->ClipName().ends_with("Potions/skill/" + GetParam().clip)) return cell->GetAudioPlayType();
            }
        }
        return std::nullopt;
    }
};

TEST_P(AbilitySoundTest, IsHeardFromThePlayersOwnDiceOnly) {
    StageKind(GetParam().kind, GetParam().params);
    // The opponent goes first: after the player's turn a clip could still be playing and spoil the
    // silence.
    Provoke(Other());
    EXPECT_EQ(Listen(), std::nullopt);
    Provoke(Me());
    EXPECT_EQ(Listen(), GetParam().rule);
}

// The row's index is part of the name because "ImpactSword" occurs twice and the names within a
// suite must be unique.
INSTANTIATE_TEST_SUITE_P(Every, AbilitySoundTest, testing::ValuesIn(kSoundCases),
                         [](const auto& row) { return row.param.clip + std::to_string(row.index); });

}  // namespace

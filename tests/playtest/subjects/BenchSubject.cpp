// The verb `bench`: what a frame of a crowded late battle costs.

#include <algorithm>
#include <array>
#include <ctime>
#include <limits>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterModule.h"
#include "battle/lane/FighterOutMonster.h"
#include "engine/window/Offscreen.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Playbook.h"

namespace {

const DrawList& StepAndBuild(GameSession& session) {
    session.Step();
    return session.Display().GetRenderer().Build();
}

// Two full boards, each against an endless procession of very tough viruses.
class CrowdedBattle {
public:
    explicit CrowdedBattle(GameSession& session) {
        using enum DiceEnum;
        SkipTutorial();
        EnterBattle(session, {.deck = {DICE_FIRE, DICE_ELECT, DICE_LIGHT, DICE_ICE, DICE_THORN},
                              .otherDeck = {DICE_POISON, DICE_CRITICAL, DICE_LANDMINE, DICE_SOLAR, DICE_SAND_SWAMP}});
        AwaitFight(session);
        for (size_t i = 0; i < (kVirusesOnALane + 1) * kFramesBetweenViruses; ++i) {
            KeepCrowded();
            // A player's game has drawn all that led up to the crowd, and has those pictures at hand.
            StepAndBuild(session);
        }
    }

    // For every frame. The computer merges its dice, and the procession must not arrive.
    void KeepCrowded() {
        const size_t wanted = std::min(frames / kFramesBetweenViruses, kVirusesOnALane);
        const bool isVirusDue = frames++ % kFramesBetweenViruses == 0;
        for (Fighter* side : Sides()) {
            FillBoard(*side, kPips);
            side->outMonster->RecycleMonsterQueueNormal();
            if (isVirusDue || side->Lane().size() < wanted) {
                side->outMonster->GenMonster({MonsterEnum::MONSTER_NORMAL, kVirusHp, 1, kVirusSpeed});
            }
            if (side->Lane().size() <= kVirusesOnALane) continue;
            VirusGo& front = *side->FrontVirus();
            front.Hurt(front.HP, side->data->Items().front().type, *side, 0);
        }
    }

    static int64_t VirusCount() { return std::ssize(Sides()[0]->Lane()) + std::ssize(Sides()[1]->Lane()); }

private:
    static constexpr int kPips = 5;
    static constexpr size_t kVirusesOnALane = 30;
    static constexpr size_t kFramesBetweenViruses = 24;
    static constexpr int kVirusHp = 900'000;
    static constexpr float kVirusSpeed = 0.75f;

    static std::array<Fighter*, 2> Sides() {
        return {FighterModule::Instance().downFighter, FighterModule::Instance().upFighter};
    }

    size_t frames = 0;
};

double MillisecondsOf(clockid_t clock, const auto& work) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double Percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

// Nothing is sent to SDL: without a graphics card its drawing would empty the processor's caches between frames.
void TimeTheGame(VerbCall& call, GameSession& session, CrowdedBattle& battle, int frames) {
    std::vector<double> times;
    int64_t drawCalls = 0, vertices = 0, viruses = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < frames; ++i) {
        battle.KeepCrowded();
        viruses = std::min(viruses, CrowdedBattle::VirusCount());
        times.push_back(MillisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] {
            const DrawList& list = StepAndBuild(session);
            drawCalls = std::max(drawCalls, std::ssize(list.Batches()));
            vertices = std::max(vertices, std::ssize(list.Vertices()));
        }));
    }
    call.Report("cpu_ms_median", Percentile(times, 50));
    call.Report("cpu_ms_p99", Percentile(times, 99));
    call.Report("draw_calls_max", drawCalls);
    call.Report("vertices_max", vertices);
    call.Report("viruses_min", viruses);
}

// The bare loop only sends the same vertices again. It takes turns with the game, so that the machine's other work
// slows both alike.
void TimeWholeFrames(VerbCall& call, GameSession& session, CrowdedBattle& battle, int frames) {
    const auto send = [&renderer = session.Display().GetRenderer()] {
        renderer.Submit();
        renderer.Finish();
        renderer.Present();
    };
    // The first one compiles the driver's shaders.
    send();
    double whole = 0, bare = 0;
    for (int i = 0; i < frames; ++i) {
        battle.KeepCrowded();
        whole += MillisecondsOf(CLOCK_MONOTONIC, [&] {
            StepAndBuild(session);
            send();
        });
        bare += MillisecondsOf(CLOCK_MONOTONIC, send);
    }
    call.Report("frame_ms", whole / frames);
    call.Report("frame_vs_bare", whole / bare);
}

void RunBench(VerbCall& call) {
    // A mean needs fewer frames than a percentile.
    constexpr int kFramesPerSentFrame = 10;
    const auto frames = static_cast<int>(call.Number("--frames"));
    if (frames < 1) throw PlaytestError("--frames is at least 1");

    GameSession session(call.session);
    CrowdedBattle battle(session);
    TimeTheGame(call, session, battle, frames);
    TimeWholeFrames(call, session, battle, 1 + frames / kFramesPerSentFrame);
}

}  // namespace

void AddBenchSubject(Playbook& book) {
    book.AddVerbs({{"bench", "Times a crowded late battle", {{"--frames", "How many frames", "1200"}}, RunBench}});
    book.AddStops({{"bench", [](GameSession& session) { CrowdedBattle battle(session); }}});
}

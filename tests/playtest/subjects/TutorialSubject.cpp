// The tutorial, step by step, and the help pages.

#include <fmt/core.h>

#include "app/records/PlayerData.h"
#include "lobby/guide/GuideStep.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Playbook.h"
#include "playtest/driver/Pupil.h"

namespace {

// A banner that is up as a lesson shows is drawn over the lesson's shade, never dimmed or half hidden by it.
void ExpectBannersInView(const GameSession& session) {
    const Node* guide = session.Find("GuideDialog");
    if (!guide) return;
    const auto isShade = [](const Node& part) { return part.name == "Shade" || part.name == "Spotlight"; };
    for (const std::string_view name : {"startFlash", "randomBoss", "wave"}) {
        const Node* banner = session.Find(name);
        if (banner && !GameSession::IsDrawnOver(*banner, *guide, isShade))
            throw PlaytestError(fmt::format("lesson {} dims {}", Pupil::Step(), name));
    }
}

// One picture of each lesson, and of each page of the merge tips.
void VisitEveryLesson(GameSession& session) {
    int lastShown = 0, page = 0;
    Pupil::FollowUntil(session, [&] {
        const int step = Pupil::Step();
        if (Pupil::IsBeingTaught(session) && (step != lastShown || step == GuideStep::kMergeTips)) {
            page = step == std::exchange(lastShown, step) ? page + 1 : 0;
            session.Wait(0.3);
            ExpectBannersInView(session);
            session.Shot(fmt::format("tutorial_{}{}.png", step, page > 0 ? fmt::format("_{}", page) : ""));
        }
        return step == GuideStep::kFinished;
    });
}

void VisitLaneEndWarning(GameSession& session) {
    session.Launch();
    PlayerData::counterInfo().DownDangerGuideTimes = 0;
    EnterBattle(session);
    session.WaitFor("DangerGuideDialog", 120);
    session.Wait(0.6);
}

}  // namespace

void AddTutorialSubject(Playbook& book) {
    const auto follow = [](GameSession& session, ScriptLine& line) {
        Pupil::FollowTo(session, static_cast<int>(line.Number()));
    };
    book.AddCommands({{"follow", "STEP", follow}});
    book.AddStops({{"tutorial_finished", VisitEveryLesson},
                   {"help_lane_end", VisitLaneEndWarning},
                   ScriptedStop("help_how_to_play", "tap btnMenu\nwait 0.5\ntap playBtn")});
}

/*
 * Plays the tutorial through taps and drags. Each round of FollowUntil waits a moment, asks
 * whether the goal is met, and lets Obey answer the dialog or lesson on the screen. When Obey
 * finds none, PlayOn makes an ordinary move in the lobby or the battle. Apart from the deadline
 * nothing is remembered between rounds: each looks afresh at the scene and at the step in the
 * player's records.
 */
#include "playtest/driver/Pupil.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/records/PlayerData.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterModule.h"
#include "lobby/guide/GuideStep.h"
#include "playtest/driver/BattleMoves.h"
#include "playtest/driver/GameSession.h"

namespace {

constexpr double kThinkingSeconds = 0.6;
constexpr double kLongestTutorialSeconds = 30 * 60;

// The first of these that a finger can reach leads on.
constexpr std::string_view kWaysOn[] = {"upCloseBtn",         "downCloseBtn",   "GuideTipDialog/Content/btnClose",
                                        "btnCover",           "btnOK",          "btnOk",
                                        "btnNextSingle",      "Waiting/btnBox", "okBtn",
                                        "closeBtn",           "btnBuyTwo",      "btnSwitchThree",
                                        "btnSwitchMainThree", "Anywhere"};
// What the guide lifts over its shade, besides the power-up buttons.
constexpr std::string_view kTaughtControls[] = {
    "btnPVP",   "btnBox",   "btnUse",  "UnlockRoot/DiceDisPlayGo/DICE_POISON", "upgrade0", "upgrade1",
    "upgrade2", "upgrade3", "upgrade4"};

// The paths are tried in order, so the tables above are lists of priorities. One reachable node
// among those of a path is enough; false means that nothing was tapped.
bool TapFirstReachable(GameSession& session, std::span<const std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (std::ranges::none_of(session.FindAll(path),
                                 [](const Node* node) { return GameSession::IsReachable(*node); }))
            continue;
        session.Tap(path);
        return true;
    }
    return false;
}

// The dice to merge are told by the sorting on their stations. Unless exactly two are lifted
// nothing is dragged, and the caller falls back to a tap.
bool DragTheTaughtPair(GameSession& session) {
    std::vector<Vec2> lifted;
    for (int index = 0; index < 15; ++index) {
        const Node* station = session.Find(fmt::format("MineBoard/Station{}", index));
        if (station && station->sorting) lifted.push_back(station->CanvasPosition());
    }
    if (lifted.size() == 2) session.DragBetween(lifted[0], lifted[1]);
    return lifted.size() == 2;
}

// Buys until the board is full, then merges, and tries the power-ups only when a full board has no
// pair. The first duel is left to run by itself.
void PlayOn(GameSession& session) {
    if (BattleModule::Current() && Pupil::Step() == GuideStep::kFirstDuel) return;
    if (!BattleModule::Current()) {
        TapFirstReachable(
            session, std::array<std::string_view, 1>{Pupil::Step() == GuideStep::kStartCoop ? "pveBtn" : "btnPVP"});
    } else if (!session.Find("MineBoard") || !FighterModule::Instance().downFighter->CheckFull()) {
        TapFirstReachable(session, std::array<std::string_view, 1>{"btnBuy"});
    } else if (!BattleMoves::MergeAPair(session)) {
        // Counts on the power-up buttons standing last in the table.
        TapFirstReachable(session, std::span(kTaughtControls).last(DiceGroup::kSize));
    }
}

}  // namespace

int Pupil::Step() {
    return PlayerData::counterInfo().GuideStepID;
}

bool Pupil::IsBeingTaught(const GameSession& session) {
    if (session.Find("PlayerLvChangeDialog")) return false;
    return (session.Find("GuideDialog") && session.Find("Speech")) || session.Find("GuideTipDialog");
}

bool Pupil::Obey(GameSession& session) {
    if (TapFirstReachable(session, kWaysOn)) return true;
    if (!session.Find("GuideDialog")) return false;
    if (Step() == GuideStep::kPlaceDie) {
        if (session.Find("changeArrayHand"))
            session.Drag("dragDiceItemRoot/DiceDisPlayGo", "diceItemRoot/DiceDisPlayGo/DICE_WIND");
    } else if (!DragTheTaughtPair(session)) {
        TapFirstReachable(session, kTaughtControls);
    }
    // True even if nothing could be tapped: while the guide is up, PlayOn must not make moves of
    // its own.
    return true;
}

void Pupil::FollowUntil(GameSession& session, const std::function<bool()>& isDone) {
    const double deadline = Time::Real() + kLongestTutorialSeconds;
    for (session.Wait(kThinkingSeconds); !isDone(); session.Wait(kThinkingSeconds)) {
        if (Time::Real() > deadline) throw PlaytestError(fmt::format("the tutorial is stuck at step {}", Step()));
        if (!Obey(session)) PlayOn(session);
    }
}

void Pupil::FollowTo(GameSession& session, int step) {
    // Reaching the step is not enough, as its lesson may not be on the screen yet. A finished
    // tutorial is accepted without one.
    FollowUntil(session, [&] { return Step() >= step && (IsBeingTaught(session) || Step() == GuideStep::kFinished); });
}

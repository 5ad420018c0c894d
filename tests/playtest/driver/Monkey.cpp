/*
 * Plays the game at random and watches for faults and balances below zero. Play repeats Move,
 * which picks a whim by weight, carries it out, waits a moment and checks the player's state. Most
 * whims aim at nodes that the pointer can hit and note what they do, so that the last moves can be
 * printed when a fault turns up. Once the lobby has been out of sight for too long, and again at
 * the end, FindWayHome goes on with calmer moves until the lobby is back or the monkey counts as
 * stuck.
 */
#include "playtest/driver/Monkey.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include <fmt/format.h>

#include "app/launch/GameManager.h"
#include "app/records/PlayerData.h"
#include "battle/core/BattleBase.h"
#include "battle/core/BattleModule.h"
#include "engine/core/Faults.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerHandlers.h"
#include "lobby/dialogs/DialogManager.h"
#include "playtest/driver/BattleMoves.h"
#include "playtest/driver/GameSession.h"

namespace {

constexpr Rect kWholeCanvas{-kCanvasSize / 2.0f, kCanvasSize / 2.0f};
constexpr double kSecondsUntilHomesick = 90;
constexpr double kSecondsUntilHomesickInEarnest = 300;
// On the way home: how long nothing may come of its moves, and how long a battle may take to run its course.
constexpr double kFruitlessSeconds = 180;
constexpr double kLongestWayHomeSeconds = 45 * 60;
constexpr size_t kMovesRemembered = 20;

// Walks through the weights until the drawn amount is used up. With weights 3 and 1, a random
// value of 0.5 gives 2, which falls within the first; 0.8 gives 3.2, which passes it and lands on
// index 1. The bound on the index keeps rounding from running past the end. The span must not be
// empty.
size_t DrawByWeight(std::span<const float> weights, RandomGenerator& random) {
    float left = random.Value() * std::accumulate(weights.begin(), weights.end(), 0.0f);
    size_t index = 0;
    while (index + 1 < weights.size() && (left -= weights[index]) >= 0) ++index;
    return index;
}

void CollectCatchers(Node& parent, std::vector<Node*>& catchers) {
    for (Node* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->catchesPointer) catchers.push_back(child);
        CollectCatchers(*child, catchers);
    }
}

// Seconds in front of the game; absences do not count.
double Played() {
    return static_cast<double>(Time::FrameCount()) * Time::kFrameSeconds;
}

// Nothing lies over the lobby's menu, and no battle has left the game paused or racing.
bool IsHome(const GameSession& session) {
    const Node* tab = session.Find("tabShop");
    return tab && !BattleModule::Current() && GameSession::IsReachable(*tab) && !GameManager::instance->IsGamePause() &&
           Time::Speed() == 1;
}

bool IsBattleUnderWay() {
    const BattleBase* battle = BattleModule::Current();
    return battle && battle->data->IsUnderWay();
}

// These have one button, which calls them off; a monkey without patience would never see what follows.
bool IsWorthWaitingFor() {
    return DialogManager::IsDialogShowing("MatchingDialog") || DialogManager::IsDialogShowing("AdPanelDialog");
}

// Changes while the player is getting somewhere: through the tutorial, or through a battle that will end by itself.
std::pair<int, double> Headway() {
    // Time in a practice battle counts as 0, so hanging about in one uses up the monkey's patience
    // on the way home.
    const bool willEnd = IsBattleUnderWay() && !BattleModule::Is(BattleType::PRACTICE);
    return {PlayerData::counterInfo().GuideStepID, willEnd ? BattleModule::Current()->data->playTime : 0};
}

}  // namespace

Monkey::Monkey(GameSession& session, uint32_t seed) : session(session), random(seed) {
    DialogManager::OnDialogOpen().Add({this, [this](Dialog& dialog) { dialogsSeen.insert(dialog.dialogName); }});
}

void Monkey::StartAsVeteran() {
    constexpr int kTutorialDuels = 2, kMostGold = 3000, kMostDiamonds = 1500, kMostPieces = 200, kMostTrophies = 600;
    CounterInfo& counters = PlayerData::counterInfo();
    // A player who is past the tutorial, as from a data folder used before, keeps what they have
    // and gets no second gift.
    if (counters.IsGuideFinish()) return;
    counters.GuideStepID = GameConfig::GUIDE_ID_FINISH;
    PlayerData::battleInfo().SetNumPVPA(kTutorialDuels);
    UserInfo& user = PlayerData::userInfo();
    user.Gold += random.Range(0, kMostGold);
    user.Diamond += random.Range(0, kMostDiamonds);
    user.BoxPieceNum += random.Range(0, kMostPieces);
    user.AddGrail(random.Range(0, kMostTrophies));
    PlayerData::SaveAll();
}

// The time is a minimum: the last move and the way home at the end come on top. isStuck is never
// cleared, so after getting stuck a further call makes no move.
void Monkey::Play(double seconds) {
    lastHome = Played();
    for (const double end = Played() + seconds; Played() < end && !isStuck;) {
        Move();
        // An earnest battle gets the longer limit, or homesickness would cut it short and make
        // surrendering attractive again.
        if (Played() - lastHome > (isEarnest ? kSecondsUntilHomesickInEarnest : kSecondsUntilHomesick)) {
            FindWayHome();
        }
    }
    if (!isStuck) FindWayHome();
}

void Monkey::Move() {
    static constexpr Whim kCalm[] = {
        {10, &Monkey::Tap}, {3, &Monkey::Drag}, {1, &Monkey::TapAnywhere}, {1, &Monkey::Back}, {1, &Monkey::Fight}};
    static constexpr Whim kFighting[] = {
        {12, &Monkey::Fight}, {6, &Monkey::Tap}, {1, &Monkey::TapTwice}, {1, &Monkey::Drag}, {1, &Monkey::Back}};
    static constexpr Whim kWaiting[] = {
        {40, &Monkey::Idle}, {4, &Monkey::Tap}, {1, &Monkey::Back}, {1, &Monkey::WalkAway}, {1, &Monkey::PullCable}};
    static constexpr Whim kWild[] = {{56, &Monkey::Tap},        {8, &Monkey::TapTwice}, {5, &Monkey::TapTwoThings},
                                     {5, &Monkey::TapAnywhere}, {10, &Monkey::Drag},    {2, &Monkey::DragInterrupted},
                                     {4, &Monkey::Back},        {4, &Monkey::Fight},    {4, &Monkey::SeekBattle},
                                     {3, &Monkey::Idle},        {1, &Monkey::WalkAway}, {0.5f, &Monkey::PullCable},
                                     {0.2f, &Monkey::SkipDay}};

    // Later choices override earlier ones: homesickness goes before an earnest battle, that before
    // waiting, and that before the wild default. Weights are relative within their own table:
    // those of kCalm add up to 16, so 10 for Tap means five moves in eight.
    std::span<const Whim> whims = kWild;
    if (IsWorthWaitingFor()) whims = kWaiting;
    if (isEarnest && IsBattleUnderWay()) whims = kFighting;
    if (isHomesick) whims = kCalm;
    std::vector<float> weights;
    for (const Whim& whim : whims) weights.push_back(whim.weight);

    // Set anew before each move, so an outage ends with the first move that starts after
    // outageEnd.
    session.SetNetwork(Played() >= outageEnd);
    // Typing comes on top of the move rather than in its place, and only while a field has the
    // focus.
    if (Input::Focus() && Chance(0.7f)) Type();
    (this->*whims[DrawByWeight(weights, random)].act)();
    // Sometimes in the middle of the animation that the move has set off, mostly after it.
    session.Wait(Chance(0.3f) ? random.Range(0.0f, 0.2f) : random.Range(0.2f, 0.8f));
    CheckAfterMove();
}

void Monkey::FindWayHome() {
    isHomesick = true;
    // An end in the past makes the next move switch the network back on. None of the calm whims
    // pulls the cable, so it stays on until the monkey is home.
    outageEnd = 0;
    const double setOut = Played();
    double lastHeadway = setOut;
    while (!IsHome(session) && !isStuck) {
        const auto before = Headway();
        Move();
        if (Headway() != before) lastHeadway = Played();
        // Two limits are needed. The first ends a stretch without headway; but a running battle
        // makes headway by its play time alone, so one that never finished would go on for good
        // without the second.
        isStuck = Played() - lastHeadway > kFruitlessSeconds || Played() - setOut > kLongestWayHomeSeconds;
    }
    isHomesick = false;
    if (isStuck) PrintLastMoves(session.Tree() + "stuck");
}

void Monkey::CheckAfterMove() {
    constexpr float kShareOfEarnestBattles = 0.3f;
    ++moveCount;
    const UserInfo& user = PlayerData::userInfo();
    // A chest may be opened with pieces that have yet to be booked.
    const int pieces = user.BoxPieceNum + user.temporaryBoxPiece;
    if (std::min({user.Gold, user.Diamond, pieces, user.PVETimes()}) < 0) {
        Faults::Report(fmt::format("the player has {} gold, {} diamonds, {} pieces and {} tickets", user.Gold,
                                   user.Diamond, pieces, user.PVETimes()));
    }
    // The exchange stores the new count and hands back the old one, so going from 2 faults to 3
    // prints the moves once and not again after the next move.
    if (std::exchange(faultsSeen, Faults::Count()) < Faults::Count()) PrintLastMoves("a fault");
    if (!IsHome(session)) return;
    lastHome = Played();
    // Drawn again after each move that ends in the lobby; the last draw before leaving it is the
    // one that holds.
    isEarnest = Chance(kShareOfEarnestBattles);
}

// Called by the whims before they act, so that a fault during a move finds that move at the end of
// the list.
void Monkey::Note(std::string move) {
    lastMoves.push_back(fmt::format("{:9.2f} {}", Played(), move));
    if (lastMoves.size() > kMovesRemembered) lastMoves.pop_front();
}

void Monkey::PrintLastMoves(std::string_view heading) {
    // Taking the list leaves it empty, so the next printing starts with the moves after this one.
    fmt::print(stderr, "{}, after:\n{}\n", heading, fmt::join(std::exchange(lastMoves, {}), "\n"));
}

// Draws by weight without putting back: a node that turns out to be covered is dropped and another
// drawn, until one can be hit or none is left. Only drawn nodes are hit-tested. `nodes` and
// `weights` run in parallel, so both must lose the same index.
Monkey::Target Monkey::Aim(const std::function<float(const Node&)>& appeal) {
    std::vector<Node*> nodes;
    CollectCatchers(Node::Stage(), nodes);
    std::erase_if(nodes, [&](const Node* node) { return appeal(*node) <= 0; });
    std::vector<float> weights;
    weights.reserve(nodes.size());
    for (const Node* node : nodes) weights.push_back(appeal(*node));

    while (!nodes.empty()) {
        const size_t index = DrawByWeight(weights, random);
        if (const auto point = ReachablePointOf(*nodes[index])) return {nodes[index]->Path(), *point};
        nodes.erase(nodes.begin() + index);
        weights.erase(weights.begin() + index);
    }
    return {"nothing", PointIn(kWholeCanvas)};
}

Monkey::Target Monkey::AimAtControl() {
    const Target target = Aim([this](const Node& node) {
        if (!node.GetInParents<PressHandler>()) return 0.0f;
        if (node.name == "surrenderBtn") return isHomesick ? 1.0f : isEarnest ? 0.0f : 0.01f;
        // A control tapped three times weighs 1 / (1 + 3) = 0.25 against 1 for a new one.
        // Homesickness ignores the count, so that a well-worn button on the way out is as likely
        // as any other.
        const auto tried = taps.find(node.Path());
        return isHomesick || tried == taps.end() ? 1 : 1 / static_cast<float>(1 + tried->second);
    });
    ++taps[target.path];
    return target;
}

Monkey::Target Monkey::AimAtDraggable() {
    return Aim([](const Node& node) { return node.GetInParents<DragHandler>() ? 1.0f : 0.0f; });
}

// The centre of a backdrop, or of a card that is half scrolled away, is covered; its edge may not be.
std::optional<Vec2> Monkey::ReachablePointOf(const Node& node) {
    const Rect bounds = node.CanvasBounds();
    for (const Vec2 point : {bounds.Centre(), PointIn(bounds)}) {
        // The hit must be the node itself, not a child or something it lies on: the candidates
        // from Aim all catch the pointer, so a hit on another node would reach the wrong control.
        if (kWholeCanvas.Contains(point) && Input::FrontHit(point) == &node) return point;
    }
    return std::nullopt;
}

Vec2 Monkey::PointIn(const Rect& area) {
    return {random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
}

void Monkey::Tap() {
    const Target target = AimAtControl();
    Note("tap " + target.path);
    session.TapAt(target.point);
}

void Monkey::TapTwice() {
    const Target target = AimAtControl();
    Note("double tap " + target.path);
    session.TapAt(target.point);
    session.Wait(random.Range(0.0f, 0.2f));
    session.TapAt(target.point);
}

void Monkey::TapTwoThings() {
    Tap();
    Tap();
}

void Monkey::TapAnywhere() {
    const Vec2 point = PointIn(kWholeCanvas);
    const Node* hit = Input::FrontHit(point);
    Note("stray tap " + (hit ? hit->Path() : "nothing"));
    session.TapAt(point);
}

void Monkey::Drag() {
    const Target from = AimAtDraggable();
    // The two ends are drawn independently, so a drag may end on the thing it started from.
    const Target to = Chance(0.5f) ? AimAtDraggable() : Target{"anywhere", PointIn(kWholeCanvas)};
    Note(fmt::format("drag {} to {}", from.path, to.path));
    session.DragBetween(from.point, to.point, random.Range(0.05f, 0.5f));
}

void Monkey::DragInterrupted() {
    constexpr std::array kInterruptions = {&Monkey::Back, &Monkey::Idle, &Monkey::WalkAway};
    const Target from = AimAtDraggable();
    Note("hold " + from.path);
    // Queued by hand because the session's own drags let go before they return, and here the
    // interruption has to come while the pointer is down.
    Input::QueuePointerDown(from.point);
    session.Step();
    Input::QueuePointerMove(PointIn(kWholeCanvas));
    session.Step();
    (this->*kInterruptions[random.Range(0, std::ssize(kInterruptions))])();
    // Aimed afresh, since the interruption may have changed the screen. The release is only queued
    // and takes effect with the next frame that runs, after this method has returned.
    Input::QueuePointerUp(AimAtDraggable().point);
}

void Monkey::Back() {
    Note("back");
    session.Back();
}

void Monkey::Type() {
    // Besides plain words there are digits, a lone blank, Japanese, format and markup characters,
    // and an emoji that takes four bytes in UTF-8.
    constexpr std::array kTexts = {"seven purple dice", "Pip", "123", " ", "さいころ", "{0}%s'\"<b>", "🎲"};
    const std::string text = kTexts[random.Range(0, std::ssize(kTexts))];
    Note("type " + text);
    session.Type(text);
}

void Monkey::SeekBattle() {
    constexpr std::array kWaysIn = {"btnPVP", "btnPVP", "pveBtn", "trainBtn"};
    if (!IsHome(session)) return Tap();
    // The way in is drawn before the first tap, but each button is looked up only when its turn
    // comes, half a second after the tap before it. btnPVP stands twice in the list and so has two
    // chances in four.
    for (const char* name : {"tabBattle", kWaysIn[random.Range(0, std::ssize(kWaysIn))]}) {
        const Node* button = session.Find(name);
        if (!button) return;
        Note("tap at " + button->Path());
        session.TapAt(button->CanvasBounds().Centre());
        session.Wait(0.5);
    }
}

void Monkey::Fight() {
    constexpr float kShareOfMerges = 0.15f;
    const Node* buy = session.Find("btnBuy");
    if (!IsBattleUnderWay() || !buy) return Tap();
    const bool isMerge = Chance(kShareOfMerges);
    Note(isMerge ? "merge" : "buy");
    // MergeAPair is tried only when a merge was drawn, and a board without a pair turns it into a
    // purchase; the note then still says merge.
    if (!isMerge || !BattleMoves::MergeAPair(session)) session.TapAt(buy->CanvasBounds().Centre());
}

void Monkey::Idle() {
    Note("idle");
    session.Wait(random.Range(1.0f, 6.0f));
}

// A battle makes up for the two short absences in different ways, and is forfeited by the others.
void Monkey::WalkAway() {
    constexpr std::array kSeconds = {1.0, 1.0, 6.0, 6.0, 15.0, 7 * 60 * 60.0};
    // Values that stand twice are twice as likely: one second comes up in two cases of six, seven
    // hours in one.
    const double seconds = kSeconds[random.Range(0, std::ssize(kSeconds))];
    Note(fmt::format("away {}", seconds));
    session.Away(seconds);
}

void Monkey::PullCable() {
    const float seconds = random.Range(1.0f, 20.0f);
    Note(fmt::format("outage {:.0f}", seconds));
    // A second outage during the first replaces its end, which may make it shorter or longer.
    outageEnd = Played() + seconds;
    session.SetNetwork(false);
}

void Monkey::SkipDay() {
    constexpr double kDay = 24 * 60 * 60;
    // One day in nine cases of ten, otherwise a week.
    const double days = Chance(0.9f) ? 1 : 7;
    Note(fmt::format("skip {} days", days));
    session.ShiftClock(days * kDay);
}

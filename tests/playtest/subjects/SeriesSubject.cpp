// The verb `battles`: whole battles, one after another, with the computer on both sides.

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>
#include <unistd.h>

#include "ai/driver/AITick.h"
#include "ai/driver/EloKit.h"
#include "ai/matching/MatchHelper.h"
#include "ai/matching/SpecialOpponentConfig.h"
#include "app/config/beans/AIPlayerCriticallevelBean.h"
#include "app/config/beans/PlayerLvDataBean.h"
#include "app/dice/DiceGroup.h"
#include "app/records/PlayerData.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/FighterModule.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "battle/screens/PracticeFieldDialog.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Faults.h"
#include "framework/collections/ListExtension.h"
#include "framework/text/StringExtension.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/results/PVESettlementDialog.h"
#include "lobby/results/SettleMentDialog.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Leftovers.h"
#include "playtest/driver/Playbook.h"

namespace {

// Measured against the battle's own playTime, since a practice has no result to wait for.
constexpr double kPracticeSeconds = 5 * 60;
// A co-op run can stand still for ever: dice that keep sending a Magician back, while he heals faster than they hurt.
constexpr double kStalemateSeconds = 2 * 60 * 60;
// The limit holds for each call of Watch. It has to stay above kStalemateSeconds, or a co-op run
// at a standstill would fail before it could be broken up. Breaking it up then gets a fresh three
// hours.
constexpr double kLongestBattleSeconds = 3 * 60 * 60;
// For whatever was still fading when the lobby came back.
constexpr double kRestSeconds = 3;

// The first number in statm is the total size and the second the resident part, both in pages, so
// the second read overwrites the first on purpose. With pages of 4096 bytes, 25600 pages make 100
// MB.
double ResidentMegabytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Sorts its own copy, so the caller's order of battles survives. Of five values both indices are
// 2; of four they are 1 and 2, whose mean is taken. The list must not be empty, which the check of
// --count sees to.
double MedianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

// A word among the first five that is unknown or repeats a kind ends the loop early, and the size
// check then refuses the short deck: "0,1,1,4,6" stops at two kinds.
std::vector<DiceEnum> DeckNamed(std::string_view text) {
    std::vector<DiceEnum> deck;
    for (const std::string& word : StringExtension::Split(text, ",")) {
        const auto kind = ParseEnum<DiceEnum>(word);
        if (!kind || !IsEnumerator(*kind) || std::ranges::count(deck, *kind) > 0) break;
        deck.push_back(*kind);
    }
    if (deck.size() != DiceGroup::kSize) throw PlaytestError("a deck is five different kinds, \"random\" or \"usual\"");
    return deck;
}

// From the first so many kinds.
std::vector<DiceEnum> RandomDeck(int kindCount) {
    // Cutting the list to its first kinds keeps the later ones out of the draw. The count must not
    // exceed the number of enumerators, as resize would then pad the list with copies of the kind
    // whose value is zero.
    std::vector<DiceEnum> kinds = EnumValues<DiceEnum>();
    kinds.resize(kindCount);
    return GetRandomItem(kinds, DiceGroup::kSize);
}

// One that the everyday rivals of the player's level field, and that the player could own.
std::vector<DiceEnum> UsualDeck() {
    const auto canBeOwned = [](DiceEnum kind) { return ToInt(kind) < GameConfig::DICENUM; };
    std::vector<DiceEnum> deck;
    // Draws anew until every kind in the deck can be owned. The draw goes by the player's records,
    // so a level to be held has to be set before this is called.
    do deck = MatchHelper().DoMatchPVPAI(0).dices;
    while (!std::ranges::all_of(deck, canBeOwned));
    return deck;
}

// Past the first rivals, with the trophies of the level and the critical damage that is usual there.
void HoldPlayerLevel(int level) {
    const auto levels = GameConfig::PlayerLvDataList();
    // Levels count from 1 and rows from 0, so level 1 reads row 0. The check comes before any
    // record is touched.
    if (level < 1 || level > std::ssize(levels)) throw PlaytestError("there is no such player level");
    UserInfo& user = PlayerData::userInfo();
    user.Grail = levels[level - 1].grailNum;
    user.playerLv = level;
    BattleInfo& history = PlayerData::battleInfo();
    // These counts are raised where they are too low and never lowered, so a data dir with a
    // longer history keeps it.
    history.SetNumPVPA(std::max(history.NumPVPA(), SpecialOpponentConfig::Instance().pvpNewRivalCount));
    history.SetNumPVEA(std::max(history.NumPVEA(), SpecialOpponentConfig::Instance().pveNewRivalCount));
    const AIPlayerCriticallevelBean critical = MatchHelper().MathchCritical(level);
    // Halves the sum for the middle of the range and turns per cent into a factor: 120 and 140
    // give 260 / 200 = 1.3.
    PlayerData::diceBagInfo().crt = static_cast<float>(critical.min + critical.max) / 200;
}

// The matching goes by the levels of the deck in the collection. The chips won so far stay, so that a series played
// on one data dir adds up to what the player earns.
void Collect(const std::vector<DiceEnum>& deck, int level) {
    // The chips are read before the entry is replaced, because the new DiceItem would otherwise
    // lose them. A kind not owned yet starts with none. Copying into the current group needs a
    // deck no longer than the group, which DiceGroup::kSize ensures.
    DiceBagInfo& bag = PlayerData::diceBagInfo();
    for (const DiceEnum kind : deck) {
        const auto owned = bag.itemsHave.find(kind);
        const int chips = owned == bag.itemsHave.end() ? 0 : owned->second.chipNum;
        bag.itemsHave[kind] = DiceItem(kind, MatchHelper::MatchClampDiceLv(kind, level, 1), chips);
    }
    std::ranges::copy(deck, bag.CurGroup().items.begin());
}

// Gives the kinds as numbers with commas, the form that --deck takes, so that a deck from the
// output can be played again.
std::string DeckText(const FighterBaseData& side) {
    std::vector<int> kinds;
    for (const BottomDiceData& slot : side.Items()) kinds.push_back(ToInt(slot.type));
    return fmt::format("{}", fmt::join(kinds, ","));
}

// Plays the battles in turn in one session and one process, so that pools, records and memory
// carry over from each to the next. Every battle goes through Enter, a watch until it is over, and
// Leave; the totals gather in the fields and are reported after the last. The options are read
// again for each battle, so the call has to outlive the series.
class Series {
public:
    explicit Series(VerbCall& call)
        : call(call),
          type(BattleTypeNamed(call.Text("--mode"))),
          count(static_cast<int>(call.Number("--count"))),
          isRivalEqual(call.Text("--rival") == "equal"),
          session(call.session) {
        // At least one battle is needed, or the medians would be taken of empty lists.
        if (count < 1) throw PlaytestError("--count is at least 1");
        if (!isRivalEqual && call.Text("--rival") != "matched") throw PlaytestError("a rival is equal or matched");
    }

    void Play() {
        EloKit::isRuning = true;
        SkipTutorial();
        AwaitLobby(session);
        // Made once the lobby stands and before the first battle, then asked after every battle,
        // when the lobby is back. A failure therefore points at the battle just played.
        const Leftovers leftovers;
        double earlyMegabytes = 0;
        for (int number = 1; number <= count; ++number) {
            PlayBattle(number);
            leftovers.RequireNone();
            // By then the pools have grown to their working size. A long series is measured after the twentieth.
            constexpr int kMostEarlyBattles = 20;
            // Takes the early figure after a fifth of the series, but no sooner than the first
            // battle: 3 battles give 1, 50 give 10, and 200 give 20 instead of 40.
            if (number == std::clamp(count / 5, 1, kMostEarlyBattles)) earlyMegabytes = ResidentMegabytes();
        }
        if (call.Text("--deck") == "random") PrintScores();
        call.Report("battles", int64_t{count});
        call.Report("wins", wins);
        call.Report("stalemates", stalemates);
        call.Report("game_seconds", Time::Now());
        call.Report("cpu_seconds", static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
        call.Report("median_battle_seconds", MedianOf(seconds));
        call.Report("median_wave", MedianOf(waves));
        call.Report("kinds_fielded", std::ssize(kindsFielded));
        call.Report("rss_mb_early", earlyMegabytes);
        call.Report("rss_mb_end", ResidentMegabytes());
    }

private:
    // Of the decks that held one kind.
    struct Score {
        int duels = 0;
        int wins = 0;
    };

    void PlayBattle(int number) {
        // The count runs for the whole process, so the difference belongs to this battle. It is
        // taken again after Leave, to include faults from the dismantling.
        const int faultsBefore = Faults::Count();
        BattleBaseData& record = Enter();
        const std::string sides = DeckText(record.DownFighter()) + " against " + DeckText(record.UpFighter());
        type == BattleType::PRACTICE ? Practise() : FightToTheEnd();

        // At most one of these two is set, and both are null in practice. They and the record are
        // read before Leave, which waits until there is no current battle.
        const auto* coop = BattleModule::Current<PVEBattle>();
        const auto* duel = BattleModule::Current<PVPBattle>();
        // Wins are counted in duels alone; a co-op run or a practice adds none.
        const bool hasWon = duel && !duel->downFighter->isLoser;
        wins += hasWon;
        if (duel) {
            Credit(record.DownFighter(), hasWon);
            Credit(record.UpFighter(), !hasWon);
        }
        seconds.push_back(record.playTime);
        waves.push_back(coop ? coop->Data().wave : BattleModule::Current<RoundBattle>()->Data().round);
        Leave();
        fmt::print("{}: {}, {}{:.0f} s, wave {}, {} faults\n", number, sides, hasWon ? "won, " : "", seconds.back(),
                   waves.back(), Faults::Count() - faultsBefore);
        // Output to a pipe or a file is held back in a buffer. Flushing shows each battle as it
        // ends and keeps its line if a later one crashes.
        std::fflush(stdout);
    }

    // Each side is credited on its own. A kind in both decks gets two duels and one win from the
    // same battle, which draws its share towards 50 %.
    void Credit(const FighterBaseData& side, bool hasWon) {
        for (const BottomDiceData& slot : side.Items()) {
            ++scores[slot.type].duels;
            scores[slot.type].wins += hasWon;
        }
    }

    void PrintScores() const {
        // Entries come from Credit alone, which counts a duel at once, so the division never meets
        // a zero. Three wins in four duels print as 75 %.
        for (const auto& [kind, score] : scores)
            fmt::print("{} won {:.0f} % of {}\n", EnumName(kind), 100.0 * score.wins / score.duels, score.duels);
    }

    BattleBaseData& Enter() {
        const int playerLevel = static_cast<int>(call.Number("--player-level"));
        // Done before every battle, since the results of the last one may have moved the trophies
        // and the level. It also has to precede the drawing of decks, as "usual" goes by the
        // player's records.
        if (playerLevel != 0) HoldPlayerLevel(playerLevel);
        BattleSetup setup{.type = type, .level = static_cast<int>(call.Number("--level"))};
        // The player cannot own the last kinds, so only the upper side fields those.
        setup.deck = DrawDeck(GameConfig::DICENUM);
        if (isRivalEqual) {
            // Under "random" and "usual" the rival gets a draw of its own, while a named deck is
            // the same on both sides.
            setup.otherDeck = DrawDeck(kDiceKindCount);
        } else {
            Collect(setup.deck, setup.level);
        }

        // The computer reads its skill only when the first fight begins.
        BattleBaseData& record = *EnterBattle(session, setup).data;
        FighterBaseData& lower = record.DownFighter();
        lower.intelLevel = MatchHelper().MatchIntel(static_cast<uint8_t>(call.Number("--skill")));
        if (isRivalEqual) {
            // An equal rival takes over the critical values as well as the skill, so that the
            // decks and their luck decide. A matched one keeps what the matching gave it.
            FighterBaseData& upper = record.UpFighter();
            upper.intelLevel = lower.intelLevel;
            upper.crt = lower.crt;
            upper.crtPr = lower.crtPr;
        }
        return record;
    }

    // The number of kinds matters to a random deck alone. Whatever is neither "random" nor "usual"
    // is read as a list of kinds, so a misspelt word ends in the error about decks.
    std::vector<DiceEnum> DrawDeck(int kindCount) const {
        const std::string deck = call.Text("--deck");
        if (deck == "random") return RandomDeck(kindCount);
        return deck == "usual" ? UsualDeck() : DeckNamed(deck);
    }

    // Asks every half second of game time, and the question may also act, as in BreakStalemate.
    // The kinds are gathered from the board in the same rhythm, so a die that comes and goes
    // between two looks is not counted.
    void Watch(const std::function<bool()>& isOver) {
        const double deadline = Time::Now() + kLongestBattleSeconds;
        while (!isOver()) {
            if (Time::Now() > deadline) throw PlaytestError("a battle does not end");
            session.Wait(0.5);
            for (const Fighter* side : {FighterModule::Instance().downFighter, FighterModule::Instance().upFighter}) {
                for (const DiceGo* die : side->diceGos) kindsFielded.insert(die->diceEnum);
            }
        }
    }

    // Practice starts no computer player of its own.
    void Practise() {
        // The computer player is bound to the lower fighter, so it is made after the fight has
        // begun. It is stopped before it goes out of scope, while the battle still stands.
        AwaitFight(session);
        AITick player(*FighterModule::Instance().downFighter);
        player.Start();
        Watch([] { return BattleModule::Current()->data->playTime >= kPracticeSeconds; });
        player.Stop();
    }

    void FightToTheEnd() {
        const double patienceEnds = Time::Now() + kStalemateSeconds;
        // Ends with a result, or in co-op after two hours without one. That no result is up
        // afterwards therefore means a stalemate. In a duel the limit in Watch is the only one.
        Watch([&] { return ShownResult() || (type == BattleType::TEAMWORK_NORMAL && Time::Now() > patienceEnds); });
        if (!ShownResult()) BreakStalemate();
        // The result is booked when its dialog starts.
        session.Step();
    }

    // Clears both boards at every look, not just once, so that dice fielded in the meantime go
    // too. This lasts until the run has its result dialog.
    void BreakStalemate() {
        ++stalemates;
        Watch([] {
            FighterModule::Instance().downFighter->RecycleDiceGos();
            FighterModule::Instance().upFighter->RecycleDiceGos();
            return ShownResult() != nullptr;
        });
    }

    // Gives whichever of the two result dialogs is open, or null while the battle is still on.
    static ResultDialog* ShownResult() {
        if (auto* duel = DialogManager::GetDialog<SettleMentDialog>()) return duel;
        return DialogManager::GetDialog<PVESettlementDialog>();
    }

    // Not by taps: the lobby's pop-ups pile up unanswered, and would be in the way.
    void Leave() {
        // A practice shows no result and is left through its field. In the other modes
        // FightToTheEnd returns with a result open, so the pointer is not null here.
        type == BattleType::PRACTICE ? PracticeFieldDialog::instance->ExitBattle() : ShownResult()->ExitBattle();
        session.WaitUntil([] { return !BattleModule::Current(); }, "the battle to be dismantled");
        AwaitLobby(session);
        session.Wait(kRestSeconds);
    }

    VerbCall& call;
    BattleType type;
    int count;
    bool isRivalEqual;
    GameSession session;
    int64_t stalemates = 0;

    int64_t wins = 0;
    std::vector<double> seconds;
    // Rounds, outside co-op.
    std::vector<double> waves;
    std::set<DiceEnum> kindsFielded;
    std::map<DiceEnum, Score> scores;
};

}  // namespace

void AddSeriesSubject(Playbook& book) {
    book.AddVerbs(
        {{"battles",
          "Plays whole battles, with the computer on the lower side too",
          {{"--mode", "pvp, coop or practice", "pvp"},
           {"--count", "How many battles", "1"},
           {"--deck", "Five kinds, by number or name; or each time \"random\", or \"usual\" for the player level",
            "0,1,2,4,6"},
           {"--player-level", "The level at which the player is held; 0 is a new player, who moves on", "0"},
           {"--level", "The level of the dice; none is put below where its rarity starts", "1"},
           {"--skill", "How well the lower side is played, from 1 to 10", "7"},
           {"--rival", "\"equal\" in deck, level and skill, or \"matched\" as for a player", "equal"}},
          [](VerbCall& call) { Series(call).Play(); }}});
}

// The monkey plays one profile and is killed again and again. PIPGUARD_KILLS=100 makes a long session of it.

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/records/PlayerData.h"
#include "battle/modes/coop/PVEBattleData.h"
#include "battle/modes/rounds/RoundBattleData.h"
#include "playtest/driver/GameSession.h"
#include "playtest/driver/Monkey.h"
#include "support/RunApart.h"

namespace {

// What the player has.
struct Wealth {
    int gold = PlayerData::userInfo().Gold;
    int diamonds = PlayerData::userInfo().Diamond;
    int pieces = PlayerData::userInfo().BoxPieceNum + PlayerData::userInfo().temporaryBoxPiece;
    int trophies = PlayerData::userInfo().Grail;
    int duels = PlayerData::userInfo().winNum + PlayerData::userInfo().loseNum;
    int renames = PlayerData::counterInfo().changeNameCount;
    int chips = 0;
    int levels = 0;

    Wealth() {
        for (const auto& [kind, item] : PlayerData::diceBagInfo().itemsHave) {
            chips += item.chipNum;
            levels += item.baseLv;
        }
    }

    std::string Text() const {
        return fmt::format("gold {} diamonds {} pieces {} trophies {} duels {} renames {} chips {} levels {}", gold,
                           diamonds, pieces, trophies, duels, renames, chips, levels);
    }
};

bool IsBattleUnbooked() {
    const BattleInfo& info = PlayerData::battleInfo();
    return (info.pvpData && info.pvpData->IsUnderWay()) || (info.pveData && info.pveData->IsUnderWay());
}

// All the marks that keep a reward from being handed out again.
std::string Claims() {
    const auto ticks = [](const auto& things, auto isClaimed) {
        std::string row;
        for (int index = 0; const auto& thing : things) {
            ++index;
            if (isClaimed(thing)) row += fmt::format("{},", index);
        }
        return row;
    };
    const auto isNodeClaimed = [](PassNodeState node) { return node == PassNodeState::Claimed; };
    const auto isOfferClaimed = [](const auto& offer) { return offer && offer->isClaimed; };
    const auto isTaskClaimed = [](const auto& task) { return task->isClaimRewards; };
    const UserInfo& user = PlayerData::userInfo();
    const TaskInfo& tasks = PlayerData::taskInfo();
    const DailyLoginReward gifts = tasks.dailyLoginReward.value_or(DailyLoginReward{});
    return fmt::format("pass [{}] [{}] offers [{}] tasks [{}] [{}] gifts {:d}{:d} sign-ins {} {:d} piece chests {}",
                       ticks(user.NormalPass, isNodeClaimed), ticks(user.VipPass, isNodeClaimed),
                       ticks(PlayerData::shopInfo().dailyShopCells, isOfferClaimed),
                       ticks(tasks.dailyTasks, isTaskClaimed), ticks(tasks.weekTasks, isTaskClaimed), gifts.isClaimed1,
                       gifts.isClaimed2, PlayerData::counterInfo().signinDays, PlayerData::counterInfo().todaySignined,
                       PlayerData::counterInfo().pieceBoxOpenTimes);
}

std::string Ledger() {
    return fmt::format("{} {} unbooked {:d}", Wealth().Text(), Claims(), IsBattleUnbooked());
}

// Writes down every ledger that a frame ends on, before that frame can reach the disk, and deals the blow.
class Witness : public Component {
public:
    Witness(const std::filesystem::path& file, int64_t lastFrame, std::chrono::microseconds fuse)
        : journal(file), lastFrame(lastFrame), fuse(fuse) {}

    void OnCreated() override { WriteLedger(); }

    void OnLateFrame() override {
        WriteLedger();
        CheckPayment();
        if (Faults::Count() > 0) std::_Exit(EXIT_FAILURE);
        if (Time::FrameCount() != lastFrame) return;
        // From another thread, so that it may fall in the middle of a frame or of a write.
        std::thread([fuse = fuse] {
            std::this_thread::sleep_for(fuse);
            kill(getpid(), SIGKILL);
        }).detach();
    }

private:
    void WriteLedger() {
        const std::string ledger = Ledger();
        if (std::exchange(lastLedger, ledger) != ledger) journal << ledger << '\n' << std::flush;
    }

    // The game may be saved after any frame, so none may end with the price paid and the goods still to come.
    void CheckPayment() {
        const Wealth now;
        const Wealth old = std::exchange(wealth, now);
        const bool hasPaid = now.gold < old.gold || now.diamonds < old.diamonds || now.pieces < old.pieces;
        const bool hasGoods =
            now.gold > old.gold || now.chips > old.chips || now.levels > old.levels || now.renames > old.renames;
        if (hasPaid && !hasGoods) Faults::Report(fmt::format("paid for nothing: {}, then {}", old.Text(), now.Text()));
    }

    std::ofstream journal;
    int64_t lastFrame;
    std::chrono::microseconds fuse;
    std::string lastLedger;
    Wealth wealth;
};

class SuddenDeathTest : public testing::Test {
protected:
    // Each life begins later than any day that the one before can have skipped to.
    void SetDate(GameSession& session) const { session.clock.wallAtStart += life * std::chrono::days(60); }

    void PlayUntilKilled() {
        constexpr int kMostFrames = 5 * 60 * 60, kLongestFuse = 3000;
        RandomGenerator random(life);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            Faults::Guard("a life", [&] {
                GameSession session({.seed = life, .dataFolder = folder.Path()});
                SetDate(session);
                Node& post = Node::Stage().AddChild("Witness");
                post.KeepAcrossScenes();
                const int lastFrame = random.Range(1, kMostFrames);
                post.Add<Witness>(journal, lastFrame, std::chrono::microseconds(random.Range(0, kLongestFuse)));
                Monkey monkey(session, life);
                monkey.StartAsVeteran();
                monkey.Play(std::numeric_limits<double>::infinity());
            });
            std::_Exit(EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended before it was killed";
    }

    // A profile that does not load, a price without its goods and a reward without its mark all make a ledger that
    // the player never had.
    void CheckWhatIsLeft() {
        RunApart([&] {
            GameSession session({.seed = life, .dataFolder = folder.Path()});
            SetDate(session);
            session.clock.wallAtStart += std::chrono::days(30);
            const std::string ledgers = Files::Read(journal).value();
            EXPECT_THAT(ledgers, testing::HasSubstr(Ledger() + "\n"));

            const bool hasBattleToBook = IsBattleUnbooked();
            const Wealth before;
            session.WaitFor("MainDialog");
            session.Wait(5);
            EXPECT_FALSE(IsBattleUnbooked());
            EXPECT_LE(Wealth().duels, before.duels + 1);
            if (!hasBattleToBook) {
                EXPECT_EQ(Wealth().Text(), before.Text());
            }
            fmt::print("life {}: {} ledgers, {}{}\n", life, std::ranges::count(ledgers, '\n'), Wealth().Text(),
                       hasBattleToBook ? ", killed in battle" : "");
        });
    }

    TemporaryFolder folder;
    std::filesystem::path journal = folder.Path() / "journal";
    uint32_t life = 0;
};

TEST_F(SuddenDeathTest, LeavesAProfileThatThePlayerOnceHad) {
    const char* wanted = std::getenv("PIPGUARD_KILLS");
    const uint32_t kills = wanted ? std::stoi(wanted) : 6;
    for (life = 1; life <= kills && !HasFailure(); ++life) {
        ASSERT_NO_FATAL_FAILURE(PlayUntilKilled());
        CheckWhatIsLeft();
    }
}

}  // namespace

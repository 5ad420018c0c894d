/*
 * These tests run the game from its launch screen towards the lobby in virtual time. Replies from
 * the back end are altered through spoilers, keyed by path, and the requests made are recorded, so
 * a test can steer a launch and then look at the screen, the player records and the log. Failed
 * logins are tried again about every five seconds, which sets many of the waiting times. The last
 * tests damage the resources or fill a small disk, and therefore build their own session after
 * preparing the folder.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/launch/ContactUsButton.h"
#include "app/launch/GameManager.h"
#include "app/launch/LaunchDialog.h"
#include "app/records/PlayerData.h"
#include "app/timers/TimerManager.h"
#include "engine/core/Faults.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/core/Log.h"
#include "framework/text/StringExtension.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/LoadingBar.h"
#include "sdk/CrashReport.h"
#include "sdk/Sdks.h"
#include "sdk/local/LocalAttributionSdk.h"
#include "sdk/local/LocalCrashSdk.h"
#include "services/ads/ADManager.h"
#include "services/server/UserProgressTools.h"
#include "support/LogCapture.h"
#include "support/SmallDisk.h"
#include "support/TemporaryResources.h"
#include "support/WireTest.h"

namespace {

using testing::HasSubstr;
using Document = nlohmann::ordered_json;

class LaunchTest : public WireTest {
protected:
    static constexpr const char* kLogin = "/api/v2/user/login";

    // Usable only while the launch dialog is up, as it reads that dialog's bar.
    float Progress() const { return DialogManager::GetDialog<LaunchDialog>()->loadingBar->Value(); }
};

TEST_F(LaunchTest, AFreshInstallIsInTheLobbyWithinHalfASecondAndLogsNoSecret) {
    const LogCapture log;
    // The search for secrets means something only if requests are logged, so the level is raised
    // first and the login path is looked for below.
    Log::logLevel = Log::LogLevel::Verbose;
    session.WaitFor("MainDialog", 0.5);
    session.Wait(1);

    EXPECT_FALSE(session.Find("LaunchDialog"));
    EXPECT_EQ(PlayerData::counterInfo().loginTime, 1);
    EXPECT_EQ(PlayerData::counterInfo().loginDays, 1);
    EXPECT_EQ(RequestsTo("/api/login").size(), 1u);
    EXPECT_TRUE(ADManager::IsCanShowAD(AdType::Reward));
    // An empty authorization would be found in every line, so the login must have filled in the
    // account before the loop below.
    ASSERT_NE(PlayerData::serverInfo().userId, 0);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr(kLogin)));
    for (const char* secret : {"endata", PlayerData::serverInfo().authorization.c_str()}) {
        EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr(secret))));
    }
}

TEST_F(LaunchTest, WaitsWhileTheBackEndIsDownAndGoesOnWhenItIsUp) {
    // The key "/" occurs in every path, so all requests fail.
    spoilers["/"] = Fail();
    session.Wait(58);
    EXPECT_FLOAT_EQ(Progress(), 0.3f) << "only the build's own start-up configuration is there";
    // One attempt at the start and one about every five seconds after it make 12 within 58
    // seconds.
    EXPECT_EQ(RequestsTo(kLogin).size(), 12u);

    // Now the login alone fails. The other steps catch up and bring the bar to 0.8, and the last
    // part is left waiting for the login.
    spoilers = {{kLogin, Fail()}};
    session.Wait(3);
    EXPECT_FLOAT_EQ(Progress(), 0.8f);

    spoilers.clear();
    session.WaitFor("MainDialog", 6);
    // The failed attempts must not count as logins.
    EXPECT_EQ(PlayerData::counterInfo().loginTime, 1);
}

TEST_F(LaunchTest, NoBadReplyToTheLoginIsBelievedOrEndsTheAttempts) {
    const int gold = PlayerData::userInfo().Gold;
    // This progress names another install and holds a million more gold, so if a reply carrying it
    // were believed, the user id, the gold or a token dialog would show it.
    Document progress = Document::parse(UserProgressTools::GetUserProgress());
    progress["AppsflyerId"] = "another install";
    progress["Gold"] = gold + 1'000'000;
    const std::string richAccount =
        Document{{"user_id", 7}, {"authorization", "7.a"}, {"progress", progress.dump()}}.dump();
    // Flips the lowest bit of the first character after the marker, which spoils a signature or
    // sealed data by a single character. The marker has to occur in the body.
    const auto edit = [](std::string_view marker) -> Spoiler {
        return [marker](HttpResponse& response) { response.body[response.body.find(marker) + marker.size()] ^= 1; };
    };
    // Replies that cannot be read, or whose sealed content has the wrong form, end in 1003. Those
    // whose seal is missing or does not match end in 1001, even when they carry an error code and
    // a message. A sealed error shows its own message, with {0} left as it stands because server
    // text must not be taken for a format. The authorization with a line break is refused since it
    // could not be one header value.
    const std::pair<Spoiler, const char*> cases[] = {
        {Say(""), "(1003)"},
        {Say("<html>\xff\xfe{0}"), "(1003)"},
        {Say(std::string(200'000, '[')), "(1003)"},
        {Say(R"({"code":"zero"})"), "(1003)"},
        {SaySealed(0, ""), "(1003)"},
        {SaySealed(0, "", "[1]"), "(1003)"},
        {SaySealed(0, "", R"({"user_id":7,"authorization":"7.a\r\nHost: b"})"), "(1003)"},
        {[](HttpResponse& response) { response.body.resize(response.body.size() / 2); }, "(1003)"},
        {edit(R"("signature":")"), "(1001)"},
        {edit(R"("endata":")"), "(1001)"},
        {Say(fmt::format(R"({{"code":0,"data":{}}})", richAccount)), "(1001)"},
        {Say(fmt::format(R"({{"code":0,"signature":"0","endata":"","data":{}}})", richAccount)), "(1001)"},
        {Say(R"({"code":10601,"message":"No {0} today"})"), "(1001)"},
        {Say(R"({"code":20203,"message":""})"), "(1001)"},
        {[](HttpResponse& response) { response.status = 503; }, "reach the server"},
        {[](HttpResponse& response) { response.status = 204; }, "(204)"},
        {SaySealed(10501, "", R"({"user_id":7,"authorization":"7.a"})"), "busy"},
        {SaySealed(10601, "No {0} today"), "No {0} today"},
        {SaySealed(77, ""), "(77)"},
    };
    for (const auto& [spoil, toast] : cases) {
        spoilers[kLogin] = spoil;
        // Old requests are cleared so that the wait ends at the next attempt, which comes within
        // about five seconds. Reaching each new case thus also shows that the bad reply before it
        // did not stop the attempts.
        requests.clear();
        session.WaitUntil([&] { return !RequestsTo(kLogin).empty(); }, "another login", 5.2);
        EXPECT_THAT(session.Tree(), HasSubstr(toast));
        EXPECT_THAT(session.Tree(), testing::Not(HasSubstr("TokenErrorDialog"))) << toast;
        EXPECT_EQ(PlayerData::serverInfo().userId, 0) << toast;
        EXPECT_EQ(PlayerData::userInfo().Gold, gold) << toast;
    }
    spoilers.clear();
    session.WaitFor("MainDialog", 6);
}

TEST_F(LaunchTest, GarbageFromTheOtherServersDoesNotStopIt) {
    // The user login has another path and still works, so the launch can finish.
    for (const char* path : {"/release", "/api/init_conf", "/api/ab_test_tag", "/api/login"})
        spoilers[path] = Say("[{\x01");
    session.Launch();
    // The bad configuration must not be stored, or it would be used again at the next start. The
    // failure still has to appear in the crash log.
    EXPECT_FALSE(Preferences::HasKey("zp_init_config"));
    EXPECT_TRUE(ADManager::IsCanShowAD(AdType::Reward)) << "the build's own configuration names the unit";
    EXPECT_THAT(*Files::Read(dataFolder.Path() / "crash-reports.log"), HasSubstr("KNFGetInitConfig"));
}

TEST_F(LaunchTest, TheLoginWaitsForTheInstallId) {
    // Static because a member function of a local class cannot use the automatic variables of the
    // function around it.
    static bool hasId = false;
    struct SlowSdk : LocalAttributionSdk {
        std::string InstallId() override { return hasId ? "late" : ""; }
    };
    Sdks::Get().attribution = std::make_unique<SlowSdk>();
    // Seven seconds is longer than the pause between login attempts, so an empty id holds the
    // request back altogether and does not merely delay one try. The short wait below shows that
    // the id is looked for more often than that.
    session.Wait(7);
    EXPECT_THAT(RequestsTo(kLogin), testing::IsEmpty());
    hasId = true;
    session.WaitFor("MainDialog", 1.5);
}

TEST_F(LaunchTest, TheGlobalPauseHoldsTimersAndTweensUntilItsOneEnd) {
    session.Launch();
    static bool hasFired = false;
    TimerManager::Start([] { hasFired = true; }, 0.2);
    const Tween tween = Tweens::Value(session, 0, 1, 0.2f, [](float) {});
    GameManager::instance->PauseGame();
    // Pauses are not counted: one UnPauseGame has to end both.
    GameManager::instance->PauseGame();
    // The timer and the tween both last 0.2 seconds, so without the pause they would be over long
    // before this wait ends. A tween tests true while it is still running.
    session.Wait(1);
    EXPECT_TRUE(tween && !hasFired);
    GameManager::instance->UnPauseGame();
    session.Wait(0.3);
    EXPECT_TRUE(!tween && hasFired);
}

TEST_F(LaunchTest, TheSupportMailNamesTheVersionAndTheDevice) {
    session.Launch();
    Node& button = Node::Stage().AddChild("btnContact", {}, {200, 100});
    button.sorting = Sorting{.layer = 2};
    button.Add<Button>();
    button.Add<ContactUsButton>();
    session.Tap("btnContact");
    ASSERT_EQ(session.openedUrls.size(), 1u);
    const std::string& mail = session.openedUrls[0];
    // What follows the question mark of the mail link is encoded like a form, so decoding it gives
    // the subject and the body.
    const HttpFields fields = Url::DecodeForm(mail.substr(mail.find('?') + 1));
    EXPECT_EQ(FieldValue(fields, "subject"), "[Pipguard] [Android]");
    EXPECT_THAT(FieldValue(fields, "body"),
                testing::MatchesRegex(R"(\[Pipguard [0-9.]+\] \[.+\] \[.+\] \[[-0-9a-f]{36}\])"));
}

// A broken install says on the launch screen what is broken, and lets no one further, rather than leave it blank.
TEST(LaunchFailureTest, ADamagedCatalogueIsNamedOnTheLaunchScreen) {
    // Starting from the real resources leaves the one damaged file as the only thing wrong. The
    // session is created after the damage so that it meets the file while starting.
    const TemporaryResources resources(Resources::Root());
    resources.Write("Config/Text/innershopbeans", "damaged");
    const std::string file = (Resources::Root() / "Config/Text/innershopbeans").string();
    GameSession session;
    session.Wait(3);

    // Exactly one fault is expected, so the same damage must not be reported again on later
    // frames. Taking it also removes it from the list.
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::AllOf(HasSubstr("damaged"), HasSubstr(file))));
    ASSERT_TRUE(session.Find("LaunchDialog"));
    EXPECT_THAT(session.Tree(), HasSubstr("Pipguard cannot start: the game's resources are damaged: " + file));
    EXPECT_FALSE(session.Find("MainDialog"));
    EXPECT_EQ(PlayerData::counterInfo().loginTime, 0);
}

TEST(DiskFullTest, ThePlayerIsToldThatTheDiskIsFullAndWhere) {
    const SmallDisk disk(1024);
    if (!disk.IsMade()) GTEST_SKIP() << "only root can make a disk of its own";
    // The back end keeps its files elsewhere, so the full disk affects the player's data and not
    // the replies.
    const TemporaryFolder backend;
    GameSession session({.dataFolder = disk.Path(), .backendFolder = backend.Path()});
    session.Launch();
    disk.Fill();
    Preferences::SetString("ballast", std::string(100'000, 'x'));
    // The frames of a virtual half second can end before the writer has found the disk full.
    session.Step();
    // Flushing lets the writer meet the full disk before the wait, whose frames then put the
    // message on the screen.
    Preferences::Flush();
    session.Wait(0.5);

    const std::string folder = disk.Path().string();
    EXPECT_THAT(Faults::Take(), testing::Contains("cannot save: the disk that holds " + folder + " is full"));
    EXPECT_THAT(session.Tree(), HasSubstr("The disk is full, so your progress is not saved. Make room in " + folder));

    // With room again, three seconds let the message go away and the flush writes what was held
    // back, without a new fault.
    disk.Empty();
    session.Wait(3);
    Preferences::Flush();
    EXPECT_FALSE(session.Find("ToastDialog"));
    EXPECT_EQ(Faults::Count(), 0);
    // Told once, a failure that goes on would pass unheard: what waited must be read back.
    Preferences::Close();
    // Opening the store again makes the value come from the disk and not from memory, so its full
    // length proves that it was written.
    Preferences::Open(disk.Path());
    EXPECT_EQ(Preferences::GetString("ballast").size(), 100'000u) << "what waited is saved once there is room";
}

// What is still waiting at quit is lost, so the quit tells it, though play told the same before.
TEST(DiskFullTest, AtQuitWhatCannotBeSavedIsToldAgainOnTheTerminalAndInTheCrashLog) {
    const SmallDisk disk(1024);
    if (!disk.IsMade()) GTEST_SKIP() << "only root can make a disk of its own";
    const TemporaryFolder backend;
    const std::string full = "cannot save: the disk that holds " + disk.Path().string() + " is full";
    {
        // The session lives in an inner block because its destructor is the quit under test.
        GameSession session({.dataFolder = disk.Path(), .backendFolder = backend.Path()});
        session.Launch();
        // A log that holds a line has room left in its last block, as on most disks, for a few more on a full one.
        CrashReport::ReportException(std::runtime_error("the disk is about to fill"), "DiskFullTest");
        disk.Fill();
        Preferences::SetString("ballast", std::string(100'000, 'x'));
        session.Wait(0.5);
        Preferences::Flush();
        // Takes the fault told during play, so the one found after the block can only come from
        // the quit.
        EXPECT_THAT(Faults::Take(), testing::ElementsAre(full));
        // Set after the first failure was told, so this value is still waiting when the session
        // ends.
        Preferences::SetInt("later", 1);
        session.Step();
        // The capture starts last, so it holds what the quit prints and nothing that play printed.
        testing::internal::CaptureStderr();
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(full));
    EXPECT_THAT(terminal, HasSubstr(full));

    disk.Empty();
    const std::string log = *Files::Read(disk.Path() / LocalCrashSdk::kJournalName);
    // One line comes from play and one from the quit.
    EXPECT_THAT(StringExtension::Split(log, "\n"), testing::Contains(testing::EndsWith(full)).Times(2)) << log;
    Preferences::Open(disk.Path());
    // The value must really be lost, otherwise the fault told at the quit would be untrue.
    EXPECT_FALSE(Preferences::HasKey("later")) << "the quit told of a save that went through";
    Preferences::Close();
}

}  // namespace

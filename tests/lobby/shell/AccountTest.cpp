/*
 * Checks that accounts survive the move between installs: linking, taking over a cloud copy,
 * refusing one, and coming back after the stored credentials are lost. Each run is a game of its
 * own started with RunApart, with a folder per install and one back end for all, so what one run
 * leaves to the next lies on disk. Short scripts work the screens, after which the tests look at
 * the player's records or at the copy that the server keeps. The last tests cover the links and
 * the account note in settings.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "backend/GameStore.h"
#include "backend/InProcessTransport.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/draw/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Browser.h"
#include "engine/system/DataFolder.h"
#include "playtest/driver/GameSession.h"
#include "playtest/driver/Script.h"
#include "sdk/local/LocalCrashSdk.h"
#include "support/RunApart.h"

namespace {

using Document = nlohmann::ordered_json;

// Starts from the lobby. The pieces of script end in a line break so that they can be joined, and
// this one has to come before the next, which needs the settings open.
constexpr const char* kOpenSettings = "wait 0.2\ntap btnMenu\nwait 0.5\ntap settingBtn\nwait 0.6\n";
// Always signs in as the same outside user. The first install to do so links its account, and any
// other then meets an account that already exists.
constexpr const char* kSignIn = "tap facebookBtn\nwait 1\ntype seven purple dice\ntap btnSignIn\nwait 1\n";

// Two installs that share a back end.
class SwitchOfAccountTest : public testing::Test {
protected:
    // The install number picks the data folder, so playing the same number again continues that
    // install. The launch and the wait leave the login behind when `run` starts.
    void Play(uint32_t install, const std::function<void(GameSession&)>& run) {
        RunApart([&] {
            GameSession session({install, home.Path() / std::to_string(install), home.Path() / "backend"});
            session.Launch();
            session.Wait(1);
            run(session);
        });
    }

    // Between two launches of one install, `spoil` changes what it has stored.
    void Spoil(uint32_t install, const std::function<void()>& spoil) {
        RunApart([&] {
            // Starts the engine alone, without a game, so no login or upload can repair or pass on
            // the damage. The flush is needed for the next launch to see it.
            const Engine engine({.dataFolder = home.Path() / std::to_string(install)});
            spoil();
            Preferences::Flush();
        });
    }

    // The user id of the last run, as a file carries it to the next.
    void NoteUserId() const { Files::Write(home.Path() / "user", std::to_string(PlayerData::serverInfo().userId)); }
    // Empty until a run has noted an id. The helpers below that turn it into a number would throw
    // then, so they need a run that calls NoteUserId first.
    std::string NotedUserId() const { return Files::Read(home.Path() / "user").value_or(""); }

    // A linked player whose install has lost its account to `spoil` gets a new one, is told in settings that it is not
    // linked, and signs in back to the old.
    void ExpectTheWayBackAfter(const std::function<void()>& spoil) {
        Play(1, [this](GameSession& session) {
            PlayScript(session, std::string(kOpenSettings) + kSignIn + "until loginFlag");
            NoteUserId();
        });
        Spoil(1, spoil);
        Play(1, [this](GameSession& session) {
            // A different id proves that the damage really cost the install its account. Without
            // this check the sign-in below would prove nothing.
            EXPECT_NE(std::to_string(PlayerData::serverInfo().userId), NotedUserId());
            EXPECT_FALSE(PlayerData::counterInfo().IsFacebookLogin);
            // The outside user is already tied to the old account, so the game asks for
            // confirmation before it replaces the new one.
            PlayScript(session, std::string(kOpenSettings) +
                                    "reads Account/Note Link your account to keep your progress safe.\n" + kSignIn +
                                    "tap btnConfirm\nwait 2\nuntil loginFlag 0");
            EXPECT_EQ(std::to_string(PlayerData::serverInfo().userId), NotedUserId());
            EXPECT_TRUE(PlayerData::counterInfo().IsFacebookLogin);
        });
    }

    // Expects the lobby with the settings closed, and an account that another run has linked to
    // the same outside user. Without one there would be nothing to confirm.
    static void TakeOverTheOtherAccount(GameSession& session) {
        PlayScript(session, std::string(kOpenSettings) + kSignIn + "tap btnConfirm\nwait 2");
    }

    // The cloud copy of the account that the last run noted, as the server keeps it, between runs.
    Document Copy() const {
        GameStore store(home.Path() / "backend" / "game-server.db");
        return Document::parse(store.Progress(std::stoll(NotedUserId())));
    }
    void SpoilCopy(const std::function<void(Document&)>& spoil) const {
        // Reads the whole copy, changes it and writes it back. The document type keeps the order
        // of the keys, so nothing but the spoiled fields differs from what the install uploaded.
        Document copy = Copy();
        spoil(copy);
        GameStore(home.Path() / "backend" / "game-server.db").SetProgress(std::stoll(NotedUserId()), copy.dump());
    }

    // A linked account with the progress that a second install may take over.
    void LinkAVeteran() {
        Play(1, [this](GameSession& session) {
            // Name and gold are set before the sign-in, so that the upload that comes with linking
            // carries them.
            PlayerData::accountInfo().nickname = "Veteran";
            PlayerData::userInfo().Gold = 4321;
            PlayScript(session, std::string(kOpenSettings) + kSignIn + "until loginFlag");
            NoteUserId();
        });
        // Makes sure that the copy has reached the server, as the tests would otherwise fail later
        // for a reason that is hard to see. A failed assertion leaves this helper but not the test
        // that called it.
        ASSERT_EQ(Copy()["Gold"], 4321);
    }

    // Holds the folders of the installs, the back end and the noted user id, and lasts for the
    // whole test.
    TemporaryFolder home;
};

TEST_F(SwitchOfAccountTest, EveryPageShowsTheOtherAccount) {
    Play(1, [](GameSession& session) {
        // Gives the account a value of its own for each page looked at later, so that a page still
        // showing the second install's data gives itself away.
        UserInfo& user = PlayerData::userInfo();
        PlayerData::accountInfo().nickname = "Veteran";
        PlayerData::battleInfo().SetNumPVPA(12);
        PlayerData::shopInfo().dailyShopCells[0]->isClaimed = true;
        user.Gold = 4321;
        user.Grail = user.MaxGrail = 60;
        user.playerLv = 2;
        user.NormalPass[0] = PassNodeState::Claimed;
        DiceBagInfo& bag = PlayerData::diceBagInfo();
        bag.AddDice(DiceEnum::DICE_POISON, 7);
        // The group has to be chosen first, as CurGroup follows the index. The poison die then
        // stands in the third group.
        bag.curGroupIdx = 2;
        bag.CurGroup().items[4] = DiceEnum::DICE_POISON;
        PlayScript(session, std::string(kOpenSettings) + kSignIn);
    });
    Play(2, [](GameSession& session) {
        // It is about to place a die that the other account does not have.
        PlayerData::diceBagInfo().AddDice(DiceEnum::DICE_IRON, 1);
        PlayScript(session, "tap tabDice\nwait 1\ntap UnlockRoot/DiceDisPlayGo/DICE_IRON\nwait 0.5\ntap btnUse");
        TakeOverTheOtherAccount(session);
        // The die waiting to be placed belongs to the account that was replaced, so the takeover
        // has to end the placing as well.
        EXPECT_FALSE(session.Find("dragDiceItemRoot"));
        // Walks through the lobby page by page. Tapping the first node of the normal pass must
        // leave the gold at 4321, because the other account has already claimed it.
        PlayScript(session, R"(
            tap btnOk
            wait 0.6
            tap SettingDialog/Content/closeBtn
            wait 0.6
            tap urSettingCloseBtn
            wait 0.2
            reads btnPlayer/nicknameTxt Veteran
            reads TopBar/Gold/Text 4321
            reads grailSld/Label 60
            until LockRoot/DiceDisPlayGo/DICE_IRON 0
            until diceItemRoot/DiceDisPlayGo/DICE_POISON 0
            until deckRow/DiceDisPlayGo/DICE_POISON 0
            until DailyShop/Shelf/1/soldMark 0
            until taskBtn 0
            until trainBtn 0
            tap tabBattle
            wait 1
            tap NormalRow/0
            expect UserInfo.Gold 4321
            wait 0.2
            tap VipRow/1
            expect UserInfo.VipPass.1 2
            wait 0.2
            tap btnPlayer
            wait 0.6
            reads Level2/Trophies/Text 60
            reads Level2/playerLvView/Text 2)");
    });
}

TEST_F(SwitchOfAccountTest, AnUploadThatATaskSetsOffCarriesTheWholePurchase) {
    Play(1, [](GameSession& session) {
        // The daily tasks come into being once enough duels are counted and the unlock is checked,
        // so both must happen before the first task can be replaced.
        PlayerData::battleInfo().SetNumPVPA(GameConfig::TASK_UNLOCK_AFTER_BATTLE);
        TaskModule::Instance().CheckUnlock();
        // Buying dice pieces advances this task, and its progress sets off an upload in the middle
        // of the purchase.
        PlayerData::taskInfo().dailyTasks[0] =
            std::make_shared<Task>(TaskCellBean{.id = 1204,
                                                .taskType = TaskType::GetDicePiece,
                                                .taskNeedTimes = 50,
                                                .taskItemId = TaskCellBean::kAnyItem,
                                                .taskBattleType = TaskBattleType::None,
                                                .awardsLevel = 2});
        TaskModule::Instance().OnTaskProgressCovert();
        PlayerData::userInfo().Gold = 5000;
        PlayScript(session, std::string("wait 2\ntap btnOk\nwait 0.6\n") + kOpenSettings + kSignIn + R"(
            tap SettingDialog/Content/closeBtn
            wait 0.6
            tap urSettingCloseBtn
            wait 0.2
            tap tabShop
            wait 16
            tap DailyShop/Shelf/2
            wait 0.6
            tap buyBtn
            wait 1)");
        // Or leaving would upload once more.
        session.SetNetwork(false);
    });
    Play(2, [](GameSession& session) {
        TakeOverTheOtherAccount(session);
        // The gold paid and the claimed cell must arrive together. A copy taken halfway would have
        // one without the other. The shelf counts from 1, so Shelf/2 in the script is the cell
        // with index 1.
        EXPECT_LT(PlayerData::userInfo().Gold, 5000);
        EXPECT_TRUE(PlayerData::shopInfo().dailyShopCells[1]->isClaimed);
    });
}

TEST_F(SwitchOfAccountTest, AStoredUserIdThatIsNotTheTokensIsPutRightByTheLogin) {
    Play(1, [this](GameSession&) {
        NoteUserId();
        PlayerData::userInfo().Gold = 4321;
        PlayerData::userInfo().Save();
    });
    Spoil(1, [] {
        // Only the stored id is wrong, and the token still belongs to the account. The login has
        // to restore the id and must not treat the progress as somebody else's, so the gold stays.
        PlayerData::serverInfo().userId += 5;
        PlayerData::serverInfo().Save();
    });
    Play(1, [this](GameSession&) {
        EXPECT_EQ(std::to_string(PlayerData::serverInfo().userId), NotedUserId());
        EXPECT_EQ(PlayerData::userInfo().Gold, 4321);
    });
}

TEST_F(SwitchOfAccountTest, ALinkedPlayerWhoseAccountRecordStartsAnewSignsInBackToIt) {
    // A record that cannot be read is started afresh, so the id and the token are lost together.
    ExpectTheWayBackAfter([] { Preferences::SetString(PlayerData::serverInfo().PrefsKey(), "garbage"); });
}

TEST_F(SwitchOfAccountTest, ALinkedPlayerWhoseTokenNoRequestCouldCarrySignsInBackToIt) {
    ExpectTheWayBackAfter([] {
        // A line break cannot stand in an HTTP header value, so a request with this token cannot
        // be sent as it is.
        PlayerData::serverInfo().authorization += "\n";
        PlayerData::serverInfo().Save();
    });
}

TEST_F(SwitchOfAccountTest, ALinkedPlayerWhoseTokenTheServerDoesNotKnowSignsInBackToIt) {
    ExpectTheWayBackAfter([] {
        // Unlike the token with the line break, this one can be sent, and it is the server that
        // does not accept it.
        PlayerData::serverInfo().authorization = "lost";
        PlayerData::serverInfo().Save();
    });
}

// A rule that this version adds to the check of cloud copies must not stop the uploads of the copy's own install.
TEST_F(SwitchOfAccountTest, ACopyThatThisVersionWouldRefuseIsStillUpdatedByItsOwnInstall) {
    LinkAVeteran();
    // A name of 20 characters and a level of 0 stand for values that an older rule let through.
    SpoilCopy([](Document& copy) {
        copy["UsrName"] = std::string(20, 'x');
        copy["Level"] = 0;
    });
    Play(1, [](GameSession& session) {
        // The install launches with its own records and does not take the spoiled copy over them.
        EXPECT_EQ(PlayerData::accountInfo().nickname, "Veteran");
        PlayerData::userInfo().Gold = 5555;
        // Long enough for the game to upload by itself. The new gold and the proper name on the
        // server then show that the whole copy was replaced.
        session.Wait(200);
    });
    EXPECT_EQ(Copy()["Gold"], 5555);
    EXPECT_EQ(Copy()["UsrName"], "Veteran");
}

TEST_F(SwitchOfAccountTest, ACopyWhoseNameIsTooLongIsTakenOverWithTheNameCut) {
    LinkAVeteran();
    SpoilCopy([](Document& copy) { copy["UsrName"] = std::string(20, 'x'); });
    Play(2, [](GameSession& session) {
        TakeOverTheOtherAccount(session);
        EXPECT_EQ(PlayerData::userInfo().Gold, 4321);
        // The name is cut from 20 characters to 14, while the gold and the link come over as they
        // are.
        EXPECT_EQ(PlayerData::accountInfo().nickname, std::string(14, 'x'));
        EXPECT_TRUE(PlayerData::counterInfo().IsFacebookLogin);
    });
}

TEST_F(SwitchOfAccountTest, ACopyThatThisVersionCannotTakeIsToldSoAndChangesNothing) {
    LinkAVeteran();
    SpoilCopy([](Document& copy) { copy["PotionsBag"]["DICE_FIRE"]["baseLv"] = 16; });
    Play(2, [this](GameSession& session) {
        // Kept to show that the refusal leaves the install with its own account, not halfway
        // between the two.
        const int64_t userId = PlayerData::serverInfo().userId;
        PlayScript(session, std::string(kOpenSettings) + kSignIn + R"(
            tap btnConfirm
            until ToastDialog
            reads txtMsg This version of Pipguard can't take that account's progress. Nothing has changed.)");
        EXPECT_NE(PlayerData::userInfo().Gold, 4321);
        EXPECT_EQ(PlayerData::serverInfo().userId, userId);
        EXPECT_FALSE(PlayerData::counterInfo().IsFacebookLogin);
        // The player gets a general message, while the journal names the exact field and value
        // that caused the refusal.
        EXPECT_THAT(Files::Read(DataFolder::Path() / LocalCrashSdk::kJournalName).value_or(""),
                    testing::HasSubstr("refused: key:cloud save: a dice level out of range: DICE_FIRE at level 16"));
    });
}

// A takeover that is refused leaves this install's own uploads alone, so that an account that it takes over
// afterwards in the same run is uploaded to, and what the player earns there is not lost to that account's old copy
// at the next launch.
TEST_F(SwitchOfAccountTest, ARefusedTakeoverDoesNotHoldBackTheUploadsOfALaterOne) {
    LinkAVeteran();
    SpoilCopy([](Document& copy) { copy["PotionsBag"]["DICE_FIRE"]["baseLv"] = 16; });
    const std::string refusedId = NotedUserId();
    // A third install links a second outside user. Noting its id here means that Copy reads this
    // account from now on, no longer the spoiled one.
    Play(3, [this](GameSession& session) {
        PlayerData::userInfo().Gold = 3333;
        PlayScript(session, std::string(kOpenSettings) +
                                "tap facebookBtn\nwait 1\ntype other dice\ntap btnSignIn\nuntil loginFlag\nwait 2");
        NoteUserId();
    });
    ASSERT_EQ(Copy()["Gold"], 3333);
    Play(2, [&](GameSession& session) {
        // The first sign-in is refused and cancelled, and the second, in the same run and with the
        // other user, goes through.
        PlayScript(session, std::string(kOpenSettings) + kSignIn + R"(
            tap btnConfirm
            until ToastDialog
            reads txtMsg This version of Pipguard can't take that account's progress. Nothing has changed.
            wait 3
            tap CoverHintDialog/Content/btnCancel
            wait 0.6
            tap facebookBtn
            wait 1
            type other dice
            tap btnSignIn
            wait 1
            tap btnConfirm
            wait 2)");
        ASSERT_EQ(PlayerData::userInfo().Gold, 3333);
        ASSERT_TRUE(PlayerData::counterInfo().IsFacebookLogin);
        // Earned after the takeover, so it reaches the server only if uploads are running again.
        PlayerData::userInfo().Gold = 9999;
        session.Wait(200);
    });
    EXPECT_EQ(Copy()["Gold"], 9999);
    // At the next launch the login must not bring back the older 3333.
    Play(2, [](GameSession&) { EXPECT_EQ(PlayerData::userInfo().Gold, 9999); });
}

TEST(SettingsDialogTest, ItsLinksLeadToThreePagesThatExist) {
    GameSession session;
    session.Launch();
    PlayScript(session, std::string("wait 1\n") + kOpenSettings);
    for (const auto& [link, subject] : {std::pair{"privacyPolicyBtn", "Privacy"},
                                        {"termsServiceBtn", "Terms"},
                                        {"chestDetailsBtn", "Wooden Chest"}}) {
        session.Tap(link);
        session.Wait(0.2);
        ASSERT_EQ(session.openedUrls.size(), 1u) << link;
        // Fetches the page from the back end in process, so a link to a missing page fails the
        // check on its text. The exchange empties the list, so that the next link is again the
        // only one in it.
        session.Wire().Start({}, {.url = std::exchange(session.openedUrls, {}).front()});
        EXPECT_THAT(session.Wire().Transfer().back().response.body, testing::HasSubstr(subject));
    }
}

TEST(SettingsDialogTest, ItsNoteSaysWhetherTheAccountIsLinked) {
    GameSession session;
    session.Launch();
    // The note is read before linking, right after it, and once more in settings opened anew,
    // where it can no longer rest on what the dialog showed before.
    PlayScript(session, std::string("wait 1\n") + kOpenSettings + R"(
        reads Account/Note Link your account to keep your progress safe.
    )" + kSignIn + R"(
        until loginFlag
        reads Account/Note Your account is linked, so your progress is safe.
        tap SettingDialog/Content/closeBtn
        wait 0.6
        tap settingBtn
        wait 0.6
        reads Account/Note Your account is linked, so your progress is safe.)");
}

TEST(SettingsDialogTest, ItSaysSoWhenNoBrowserCanShowAPage) {
    const TemporaryFolder noPrograms;
    // With an empty folder as the whole search path, no program can be found to open a page. It is
    // set before the session starts.
    setenv("PATH", noPrograms.Path().c_str(), true);
    GameSession session;
    session.Launch();
    PlayScript(session, std::string("wait 1\n") + kOpenSettings);
    // Looks the node up anew at each call, because the toast comes and goes.
    const auto toast = [&] { return session.Find("ToastDialog/Content/moveRoot/txtMsg"); };
    for (const char* link : {"privacyPolicyBtn", "termsServiceBtn", "chestDetailsBtn"}) {
        // The session's stand-in shows every page.
        session.Tap(link);
        session.Wait(2.5);
        EXPECT_FALSE(toast()) << link;

        // Takes away the opener that the session put in place, so that the same link now fails.
        Browser::UseOpener({});
        session.Tap(link);
        session.Wait(0.2);
        ASSERT_TRUE(toast()) << link;
        EXPECT_EQ(toast()->Require<Text>().GetText(), "No web browser could open the page.");
        session.Wait(2.5);
        // Puts an opener that records the address back, so that the next link again starts from
        // the case that works.
        Browser::UseOpener({&session, [&session](std::string_view url) { session.openedUrls.emplace_back(url); }});
    }
}

}  // namespace

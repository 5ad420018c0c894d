/*
 * Checks that progress saved to the server arrives whole on another install, and that a copy which
 * has to be refused changes nothing. The SecondInstallTest cases play several launches of two
 * installs against one backend folder. The CloudSaveTest cases use a single linked session, pass
 * altered copies to UserProgressTools or plant server replies in spoilers, and compare
 * DescribeProgress before and after. UploadsAfter then shows whether this install still uploads,
 * since an install that refused another's copy at the login must not overwrite it.
 */
#include <nlohmann/json.hpp>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/ItemListBean.h"
#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "engine/system/DataFolder.h"
#include "playtest/driver/Script.h"
#include "sdk/local/LocalCrashSdk.h"
#include "services/server/ServerModule.h"
#include "services/server/UserProgressTools.h"
#include "services/social/FBUtil.h"
#include "support/RunApart.h"
#include "support/TemporaryResources.h"
#include "support/WireTest.h"

namespace {

using Document = nlohmann::ordered_json;

constexpr const char* kSavePath = "/api/v1/game/save";

// Signs in with a phrase, and asks the server whose that is.
std::pair<std::string, BindFacebookResult> SignIn(GameSession& session) {
    std::string id;
    std::optional<BindFacebookResult> result;
    // The login callback only starts the binding, and the server's reply comes later still. Both
    // write to this function's locals by reference, so it must not return before WaitUntil has
    // seen the result.
    const auto bind = [&](bool, const FBUserInfo& user) {
        id = user.id;
        ServerModule::Instance().BindFacebook(id, {kUnowned, [&](const BindFacebookResult& reply) { result = reply; }});
    };
    FBUtil::Login({kUnowned, bind});
    session.Wait(0.5);
    // Each install in these tests types this same phrase, which is how the second one reaches the
    // account that the first one linked.
    session.Type("seven purple dice");
    session.Tap("btnSignIn");
    session.WaitUntil([&] { return result.has_value(); }, "the server's answer");
    return {id, *result};
}

// Asks the server to settle on one account and blocks until the outcome is known. The optional
// tells "no answer yet" apart from every AccountSwitch value, and the callback writes to this
// stack frame, so the wait has to come before the return.
AccountSwitch ChooseAccount(GameSession& session, const std::string& id, int64_t userId) {
    std::optional<AccountSwitch> result;
    ServerModule::Instance().CoverUserInfo(id, userId, {kUnowned, [&](AccountSwitch outcome) { result = outcome; }});
    session.WaitUntil([&] { return result.has_value(); }, "the server's answer");
    return *result;
}

// Touches several records at once, so that a restore which forgets one of them shows up in
// DescribeProgress. The values are set straight on the loaded records, so a session must have been
// launched first.
void MakeProgress() {
    PlayerData::accountInfo().nickname = "Veteran";
    PlayerData::userInfo().AddGold(4321, CoinChangeReasonEnum::GM);
    PlayerData::userInfo().AddGrail(900);
    PlayerData::userInfo().NormalPass[1] = PassNodeState::Claimed;
    PlayerData::battleInfo().SetNumPVPA(12);
    TaskModule::Instance().CheckUnlock();
    DiceBagInfo& bag = PlayerData::diceBagInfo();
    bag.AddDice(DiceEnum::DICE_POISON, 7);
    bag.itemsHave.at(DiceEnum::DICE_FIRE).baseLv = 9;
    bag.groups[2].items[4] = DiceEnum::DICE_POISON;
    bag.curGroupIdx = 2;
    // Comes last because crt is worked out from the collection changed above, and DescribeProgress
    // reports it.
    bag.RefreshCrt();
}

// All that a player would miss: the cloud copy without its writer's marks, and what is worked out from it.
std::string DescribeProgress() {
    Document progress = Document::parse(UserProgressTools::GetUserProgress());
    for (const char* mark : {"IDFA", "AppsflyerId", "LastLoginTime"}) progress.erase(mark);
    // Every launch starts with the first deck.
    progress.erase("FormationId");
    // These values are added by hand so that a restore which brings back the raw records but does
    // not work these out again is told apart from a whole one.
    progress["derived"] = {PlayerData::serverInfo().userId, PlayerData::diceBagInfo().crt,
                           PlayerData::userInfo().UnlockedPassRewardIdx};
    return progress.dump(1);
}

// Install 1 links an account and stores its description as the expected text; install 2 differs at
// first, takes the account over, and must still match on its next launch. The last three launches
// of install 1 check the opposite risk, that an older cloud copy overwrites newer local progress.
TEST(SecondInstallTest, GetsTheFirstOnesProgressAndKeepsIt) {
    const TemporaryFolder home;
    const auto expected = home.Path() / "expected";
    const auto play = [&](uint32_t install, const std::function<void(GameSession&)>& run) {
        RunApart([&] {
            // Each install keeps its data in a folder named by its number, while both share the
            // backend folder, so progress passes between them through the server alone.
            GameSession session({install, home.Path() / std::to_string(install), home.Path() / "backend"});
            session.Launch();
            run(session);
        });
    };
    const auto expectFirstProgress = [&](GameSession&) { EXPECT_EQ(DescribeProgress(), Files::Read(expected)); };

    play(1, [&](GameSession& session) {
        MakeProgress();
        const auto [id, result] = SignIn(session);
        EXPECT_FALSE(result.has_old);
        // SignIn only asks the server and does not record the link. Uploads need a facebookID, so
        // it is set here by hand.
        PlayerData::serverInfo().facebookID = id;
        session.Away(1);
        Files::Write(expected, DescribeProgress());
        // Makes sure that the expected text really holds the progress made; otherwise two equally
        // bare descriptions would match.
        EXPECT_THAT(DescribeProgress(), testing::HasSubstr("\"DICE_POISON\": {"));
    });
    play(2, [&](GameSession& session) {
        // The installs must differ before the switch, or the match after it would prove nothing.
        EXPECT_NE(DescribeProgress(), Files::Read(expected));
        const auto [id, result] = SignIn(session);
        EXPECT_EQ(ChooseAccount(session, id, result.old.value().user_id), AccountSwitch::Made);
        expectFirstProgress(session);
        // Checked apart, because DescribeProgress leaves the selected deck out.
        EXPECT_EQ(PlayerData::diceBagInfo().curGroupIdx, 2);
    });
    play(2, expectFirstProgress);

    // What a device has earned since its own last upload is not taken back by that upload.
    play(1, [](GameSession&) { PlayerData::userInfo().Diamond = 77; });
    const auto expectOwnProgress = [](GameSession&) { EXPECT_EQ(PlayerData::userInfo().Diamond, 77); };
    play(1, expectOwnProgress);
    // With the backend's data gone there is no cloud copy to draw on, so the 77 has to come from
    // the install's own folder.
    remove_all(home.Path() / "backend");
    play(1, expectOwnProgress);
}

// Both installs link with the same phrase, and their gold tells whose progress is in place: 111
// belongs to the first, 222 to the second. The second is asked, cancels, confirms without a
// network, and only then gives up its 222.
TEST(SecondInstallTest, AsksBeforeItGivesUpItsOwnProgress) {
    const TemporaryFolder home;
    // Needs the settings dialog to be open already, as the script in play leaves it.
    const auto link = [](GameSession& session) {
        PlayScript(session, "tap facebookBtn\nwait 1\ntype seven purple dice\ntap btnSignIn\nwait 1");
    };
    const auto play = [&](uint32_t install, int gold, const std::function<void(GameSession&)>& run) {
        RunApart([&] {
            GameSession session({install, home.Path() / std::to_string(install), home.Path() / "backend"});
            session.Launch();
            PlayerData::userInfo().Gold = gold;
            PlayScript(session, "wait 1\ntap btnMenu\nwait 0.5\ntap settingBtn\nwait 0.6");
            link(session);
            run(session);
        });
    };

    play(1, 111, [](GameSession& session) { session.Require("loginFlag"); });
    play(2, 222, [&](GameSession& session) {
        PlayScript(session, "tap CoverHintDialog/Content/btnCancel\nwait 0.6");
        EXPECT_FALSE(PlayerData::counterInfo().IsFacebookLogin);
        // Cancelling left the install unlinked, so the same steps bring the question up again.
        link(session);
        // A confirmation that cannot reach the server must cost nothing: the gold stays 222, and
        // the dialog stays open, since the next script taps the same button again.
        PlayScript(session, "network off\ntap btnConfirm\nwait 1\nnetwork on");
        EXPECT_EQ(PlayerData::userInfo().Gold, 222);
        PlayScript(session, "tap btnConfirm\nwait 1\nuntil loginFlag 0");
        EXPECT_EQ(PlayerData::userInfo().Gold, 111);
        EXPECT_FALSE(session.Find("CoverHintDialog"));
    });
}

// Starts each test with a launched install that counts as linked. The id is written straight into
// the record, without a sign-in, because saves are not uploaded without one.
class CloudSaveTest : public WireTest {
protected:
    CloudSaveTest() {
        session.Launch();
        PlayerData::serverInfo().facebookID = "linked";
    }

    // Returns all save requests since the test began, not just those of this call, so an unchanged
    // number means that SaveProgress sent nothing. The steps give the request time to go out
    // before it is counted.
    size_t UploadsAfter(double seconds, bool isForce) {
        session.Wait(seconds);
        UserProgressTools::SaveProgress(isForce);
        session.Step(3);
        return RequestsTo(kSavePath).size();
    }
};

TEST_F(CloudSaveTest, UploadsKeepTheirDistanceUnlessForcedAndNeedALink) {
    // The distance lies between 14 and 16 seconds: the first save goes out after 16, one 14
    // seconds later leaves the count at 1, and a forced one right after makes it 2. Without a
    // link, even force and a long wait add nothing.
    EXPECT_EQ(UploadsAfter(16, false), 1u);
    EXPECT_EQ(UploadsAfter(14, false), 1u);
    EXPECT_EQ(UploadsAfter(0, true), 2u);
    PlayerData::serverInfo().facebookID.clear();
    EXPECT_EQ(UploadsAfter(16, true), 2u);
}

TEST_F(CloudSaveTest, AnUnsoundCopyOfTheAccountChosenChangesNothing) {
    const std::string before = DescribeProgress();
    const std::string token = PlayerData::serverInfo().authorization;
    Document sound = Document::parse(UserProgressTools::GetUserProgress());
    // Differs from the install's own gold, so a copy applied in part before its fault was found
    // would show in DescribeProgress.
    sound["Gold"] = 999;
    // Each case puts one bad value into an otherwise sound copy, at a JSON pointer. The empty
    // pointer means the whole document, so the first case turns the copy into a mere string. An
    // index past the end of an array makes nlohmann::json grow it. The case that writes deck 1's
    // second item over its first gives a deck with the same die twice, where each value is fine by
    // itself.
    const std::pair<const char*, Document> cases[] = {
        {"", "text"},
        {"/Level", 0},
        {"/Level", 21},
        {"/Diamond", "many"},
        {"/Grail", -1},
        {"/MaxGrail", -1},
        {"/PveTimeLeft", -1},
        {"/GuidIds", 45},
        {"/MetalOpenCnt", -2},
        {"/FormationId", 3},
        {"/FreeAwards", {0, 1}},
        {"/ChargeAwards", nullptr},
        {"/ChargeAwards/69", 3},
        {"/PotionFormation/3", sound["PotionFormation"][0]},
        {"/PotionFormation/1/items/0", 40},
        {"/PotionFormation/1/items/0", sound["PotionFormation"][1]["items"][1]},
        {"/PotionsBag/DICE_FIRE/baseLv", 16},
        {"/PotionsBag/DICE_FROM_THE_FUTURE", {{"type", 57}}},
        {"/PotionsBag/DICE_ROLL_WOOD", {{"type", 56}}},
        {"/shopProgress/dscs", {{{"gridId", 1}}, nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"/FacebookId", std::string(300, 'f')},
    };
    for (const auto& [place, value] : cases) {
        Document copy = sound;
        copy[Document::json_pointer(place)] = value;
        // The progress travels as JSON text inside the JSON reply, hence the inner dump.
        const Document old = {{"user_id", 9}, {"authorization", "9.x"}, {"progress", copy.dump()}};
        spoilers["/api/v1/user/facebook/choose"] = SaySealed(0, "", Document{{"old", old}}.dump());
        EXPECT_EQ(ChooseAccount(session, "linked", 9), AccountSwitch::CopyRefused) << place;
        // Asserted rather than expected: once a copy has leaked in, each later case would be
        // compared with spoilt records.
        ASSERT_EQ(DescribeProgress(), before) << place;
        EXPECT_EQ(PlayerData::serverInfo().authorization, token);
    }
    // The copies were another account's, and this install's uploads go on to its own.
    EXPECT_EQ(UploadsAfter(20, true), 1u);
}

// The name is the one thing that the records' check on load mends without a loss of progress.
TEST_F(CloudSaveTest, ACopyWhoseOnlyFaultIsItsNameIsRestoredWithTheNameMended) {
    Document copy = Document::parse(UserProgressTools::GetUserProgress());
    copy["Gold"] = 999;
    // Twenty letters are more than a name may have; the restore cuts them to fourteen and still
    // counts as done, so the gold arrives and uploads go on.
    copy["UsrName"] = std::string(20, 'x');
    EXPECT_TRUE(UserProgressTools::CoverUserProgress(copy.dump(), true));
    EXPECT_EQ(PlayerData::userInfo().Gold, 999);
    EXPECT_EQ(PlayerData::accountInfo().nickname, std::string(14, 'x'));
    EXPECT_EQ(UploadsAfter(20, true), 1u);
}

// Whatever this version refuses in a copy, this install's own copy is overwritten by its next upload; another's is
// kept from that, and the crash-report log says why.
TEST_F(CloudSaveTest, OnlyAnotherInstallsCopyThatIsRefusedHoldsTheUploadsBack) {
    const std::string before = DescribeProgress();
    Document copy = Document::parse(UserProgressTools::GetUserProgress());
    // Kept so that the collection can be put back below, which lets the check get as far as the
    // level.
    const Document collection = copy["PotionsBag"];
    copy["Gold"] = 999;
    copy["Level"] = 0;
    copy["PotionsBag"] = "a later form";
    // The copy still bears this install's marks, so the call reports success without applying
    // anything: the gold of 999 does not appear.
    EXPECT_TRUE(UserProgressTools::CoverUserProgress(copy.dump(), false));
    EXPECT_EQ(DescribeProgress(), before);
    EXPECT_EQ(UploadsAfter(20, true), 1u);

    // Changing this one mark is enough to make it another install's copy, and the same faults now
    // lead to a refusal.
    copy["IDFA"] = "another install";
    copy["UsrName"] = std::string(20, 'x');
    EXPECT_FALSE(UserProgressTools::CoverUserProgress(copy.dump(), false));
    copy["PotionsBag"] = collection;
    EXPECT_FALSE(UserProgressTools::CoverUserProgress(copy.dump(), false));
    EXPECT_EQ(DescribeProgress(), before);
    // Still the one upload from before: twenty more seconds and force do not get past the hold.
    EXPECT_EQ(UploadsAfter(20, true), 1u);
    const std::string reports = Files::Read(DataFolder::Path() / LocalCrashSdk::kJournalName).value_or("");
    EXPECT_THAT(reports, testing::HasSubstr("refused: key:cloud save: a copy that this version cannot read"));
    EXPECT_THAT(reports, testing::HasSubstr("refused: key:cloud save: a player level out of range: 0, now 1"));
    // Nothing of a copy that was refused was mended.
    EXPECT_THAT(reports, testing::Not(testing::HasSubstr("repaired")));
}

// The server answered, and refused the choice: the toast tells what it said, not a lost connection.
TEST_F(CloudSaveTest, AChoiceThatTheServerRefusesIsNotToldAsALostConnection) {
    PlayerData::serverInfo().facebookID.clear();
    const Document old = {{"user_id", 9}, {"authorization", ""}, {"progress", ""}};
    // The first reply says that the sign-in already has an account, which brings up the question
    // with btnConfirm. The second refuses the choice with a code and a message, and the toast must
    // show that message word for word.
    spoilers["/api/v1/user/facebook/trybind"] = SaySealed(0, "", Document{{"has_old", true}, {"old", old}}.dump());
    spoilers["/api/v1/user/facebook/choose"] = SaySealed(10601, "That account is not linked to this sign-in.");
    PlayScript(session, R"(
        wait 1
        tap btnMenu
        wait 0.5
        tap settingBtn
        wait 0.6
        tap facebookBtn
        wait 1
        type seven purple dice
        tap btnSignIn
        wait 1
        tap btnConfirm
        until ToastDialog
        reads txtMsg That account is not linked to this sign-in.)");
}

// This install's own copy, whatever else it holds, is left alone at the login; marks of another type are another
// install's, whose copy this version cannot read.
TEST_F(CloudSaveTest, AnInstallKnowsItsOwnCopyByItsMarksAlone) {
    const std::string before = DescribeProgress();
    Document copy = Document::parse(UserProgressTools::GetUserProgress());
    // Puts a text, an empty array and a number in turn where the collection and the gold belong.
    // With the marks untouched, each copy still counts as the install's own.
    for (const Document& spoilt : {Document("text"), Document::array(), Document(5)}) {
        Document own = copy;
        own["PotionsBag"] = spoilt;
        own["Gold"] = spoilt;
        EXPECT_TRUE(UserProgressTools::CoverUserProgress(own.dump(), false)) << spoilt;
    }
    EXPECT_EQ(UploadsAfter(20, true), 1u);
    Document other = copy;
    // Holds the right value, but wrapped in an array, so it does not match the install's own mark.
    other["IDFA"] = Document::array({copy["IDFA"]});
    other["Gold"] = 999;
    EXPECT_FALSE(UserProgressTools::CoverUserProgress(other.dump(), false));
    // Put back so that the next refusal can only be due to AppsflyerId, which is a number where a
    // text belongs.
    other["IDFA"] = copy["IDFA"];
    other["AppsflyerId"] = 17;
    EXPECT_FALSE(UserProgressTools::CoverUserProgress(other.dump(), false));
    EXPECT_EQ(DescribeProgress(), before);
    EXPECT_EQ(UploadsAfter(20, true), 1u);
    EXPECT_THAT(
        Files::Read(DataFolder::Path() / LocalCrashSdk::kJournalName).value_or(""),
        testing::HasSubstr("refused: key:cloud save: a copy that this version cannot read: a text is expected"));
}

// The copy offers a chest, and the install cannot read what chests there are.
TEST_F(CloudSaveTest, ACopyThatADamagedTableCannotCheckIsAFaultAndChangesNothing) {
    const std::string before = DescribeProgress();
    Document copy = Document::parse(UserProgressTools::GetUserProgress());
    const auto& offers = copy["shopProgress"]["dscs"];
    // A precondition: without a chest among the offers, checking the copy would have no need of
    // the table damaged below.
    ASSERT_TRUE(std::ranges::any_of(
        offers, [](const Document& offer) { return offer["itemType"] == ToInt(DailyShopEnum::ItemList); }));
    copy["Gold"] = 999;
    copy["IDFA"] = "another install";
    const TemporaryResources resources(Resources::Root());
    resources.Write("Config/Bean/ItemListBean", "damaged");
    // Drops a table that may already be loaded, which would hide the damaged file; the next use
    // has to read it again.
    ConfigHelper::UnloadConfig<ItemListBean>();

    EXPECT_FALSE(UserProgressTools::CoverUserProgress(copy.dump(), false));
    EXPECT_EQ(DescribeProgress(), before);
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("ItemListBean")));
    // As after any restore at the login that did not go through, this install's progress must not take the copy's
    // place.
    EXPECT_EQ(UploadsAfter(20, true), 0u);
}

TEST_F(CloudSaveTest, ACopyWithoutTasksOrOffersLeavesThoseAlone) {
    MakeProgress();
    const Document before = Document::parse(UserProgressTools::GetUserProgress());
    Document copy = before;
    copy["taskProgress"]["dts"].erase(1);
    copy["shopProgress"]["dscs"] = Document::array();
    copy["PotionsBag"]["DICE_POISON"]["baseLv"] = 0;
    copy["LastLoginTime"] = before["LastLoginTime"].get<std::string>() + ".25+01:00";
    // None of the four changes may show afterwards: the removed task and the offers stay as the
    // install has them, the die given at level 0 keeps the level it had, and a login time with a
    // fraction and an offset does not get the copy refused.
    EXPECT_TRUE(UserProgressTools::CoverUserProgress(copy.dump(), true));
    EXPECT_EQ(Document::parse(UserProgressTools::GetUserProgress()), before);
}

}  // namespace

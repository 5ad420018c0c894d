/*
 * Checks the rules that bring a loaded record back within what the game can use: decks, dice
 * levels, the tutorial step, names, tokens and ids. The RecordRulesTest cases call a rule
 * directly; it mends its argument in place and notes what it found in a RecordCheck, which stays
 * clean if nothing had to change. The MendOnLoadTest cases put a spoiled text in the store and
 * then touch PlayerData, which takes the same mending through loading, backup and writing back.
 * Nicknames are also sent through JSON and checked a second time, because a mended name must not
 * need mending again.
 */
#include <limits>
#include <optional>
#include <random>

#include <gmock/gmock.h>

#include "app/dice/DiceModule.h"
#include "app/records/PlayerData.h"
#include "app/records/RecordRules.h"
#include "app/serialize/Json.h"
#include "app/serialize/SerializeUtil.h"
#include "engine/storage/Preferences.h"
#include "framework/text/StringExtension.h"
#include "lobby/guide/GuideStep.h"
#include "support/LogCapture.h"
#include "support/RecordsTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using enum DiceEnum;

// A number without a name, which findings print as 57. DICE_SLOTS is the other sort of unknown
// kind in these tests: it has a name, but the collection check rejects it all the same.
constexpr auto kLaterKind = static_cast<DiceEnum>(57);

// Each item sits under its own kind at level 1 with no chips, so a kind given twice would still be
// one entry.
RecordRules::Collection Owning(std::initializer_list<DiceEnum> kinds) {
    RecordRules::Collection items;
    for (const DiceEnum kind : kinds) items[kind] = DiceItem(kind);
    return items;
}

}  // namespace

using RecordRulesTest = RecordsTest;

TEST_F(RecordRulesTest, EachDeckBecomesFiveDistinctOwnedKindsAndKeepsWhatFitsItsSlot) {
    const auto collection = Owning({DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_ICE, DICE_BROKEN, DICE_GUN, DICE_POISON});
    struct Case {
        std::vector<DiceEnum> deck;
        std::vector<DiceEnum> mended;
    };
    // A kind keeps its slot if it is owned and has not come earlier in the deck. The gaps are then
    // filled from the left with starting kinds, in the order fire, elect, wind, ice, broken,
    // passing over those that stand anywhere in the deck. With gun, gun, slots, gun, poison the
    // first gun and the poison stay and slots 1 to 3 become fire, elect and wind. A deck with six
    // kinds loses the last, and a short one is filled up to five.
    const Case cases[] = {
        {{DICE_GUN, DICE_POISON, DICE_FIRE, DICE_ICE, DICE_WIND},
         {DICE_GUN, DICE_POISON, DICE_FIRE, DICE_ICE, DICE_WIND}},
        {{DICE_GUN, kLaterKind, DICE_FIRE, DICE_ICE, DICE_WIND},
         {DICE_GUN, DICE_ELECT, DICE_FIRE, DICE_ICE, DICE_WIND}},
        {{DICE_GUN, DICE_GUN, DICE_SLOTS, DICE_GUN, DICE_POISON},
         {DICE_GUN, DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_POISON}},
        {{DICE_ICE}, {DICE_ICE, DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_BROKEN}},
        // The starting kinds are all in the deck already, so another owned kind fills the gap.
        {{DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_ICE, DICE_BROKEN, DICE_GUN},
         {DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_ICE, DICE_BROKEN}},
        {{DICE_FIRE, DICE_ELECT, kLaterKind, DICE_ICE, DICE_BROKEN},
         {DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_ICE, DICE_BROKEN}},
        {{DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_ICE}, {DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_ICE, DICE_BROKEN}},
    };
    for (const Case& test : cases) {
        // The check changes what it is given, so each case works on a fresh copy.
        auto items = collection;
        // All decks get the same spoiled content, which shows that every one is mended and not
        // just the one that index selects.
        std::vector<DiceGroup> groups(DiceBagInfo::kGroupCount, DiceGroup{test.deck});
        int index = 1;
        RecordCheck check("test");
        RecordRules::CheckCollection(items, groups, index, check);
        for (const DiceGroup& deck : groups) EXPECT_THAT(deck.items, ElementsAreArray(test.mended));
        // Clean exactly when the deck came through unchanged, so a sound deck gives no reason to
        // write the record again.
        EXPECT_EQ(check.IsClean(), test.deck == test.mended);
        // A gap is filled from what the player owns; mending a deck must not hand out new dice.
        EXPECT_EQ(items.size(), collection.size());
        EXPECT_EQ(index, 1);
    }
}

TEST_F(RecordRulesTest, AKindOrALevelThatTheTablesLackIsDroppedOrBroughtWithinThem) {
    auto items = Owning({DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_ICE, DICE_BROKEN});
    items[kLaterKind] = DiceItem(kLaterKind);
    items[DICE_SLOTS] = DiceItem(DICE_SLOTS);
    // Too high a level falls to the highest that the kind has, and the 7 chips are kept. The
    // poison below goes the other way: level -2 rises to the kind's initial level and -1 chips
    // become 0.
    items[DICE_GUN] = DiceItem(DICE_GUN, 40, 7);
    items[DICE_POISON] = DiceItem(DICE_POISON, -2, -1);
    // The key and the item disagree here. The key wins, so the item is kept and its type is set to
    // DICE_FIRE.
    items[DICE_FIRE].type = kLaterKind;
    std::vector<DiceGroup> groups;
    int index = -1;
    // The findings are matched in order: the items as they were added above, with the level before
    // the chips, then the number of decks, each deck and the index. Moving one check ahead of
    // another breaks the list at the end.
    RecordCheck check("test");
    RecordRules::CheckCollection(items, groups, index, check);

    std::vector<DiceEnum> kinds;
    for (const auto& [kind, item] : items) kinds.push_back(kind);
    EXPECT_THAT(kinds, ElementsAre(DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_ICE, DICE_BROKEN, DICE_GUN, DICE_POISON));
    EXPECT_EQ(items.at(DICE_FIRE).type, DICE_FIRE);
    EXPECT_EQ(items.at(DICE_GUN).baseLv, RecordRules::MaxBaseLvOf(DICE_GUN));
    EXPECT_EQ(items.at(DICE_GUN).chipNum, 7);
    EXPECT_EQ(items.at(DICE_POISON).baseLv, DiceModule::Instance().InitBaseLvOf(DICE_POISON));
    EXPECT_EQ(items.at(DICE_POISON).chipNum, 0);
    EXPECT_EQ(groups.size(), 3u);
    EXPECT_EQ(index, 0);
    // Each says what it dropped or mended.
    EXPECT_THAT(check.Findings(),
                ElementsAre("an unknown kind of dice: 57 in the place of DICE_FIRE",
                            "an unknown kind of dice: 57 at level 1 with 0 chips",
                            "an unknown kind of dice: DICE_SLOTS at level 1 with 0 chips",
                            fmt::format("a dice level out of range: DICE_GUN at level 40, now {}",
                                        RecordRules::MaxBaseLvOf(DICE_GUN)),
                            fmt::format("a dice level out of range: DICE_POISON at level -2, now {}",
                                        DiceModule::Instance().InitBaseLvOf(DICE_POISON)),
                            "a negative number of chips: DICE_POISON with -1", "the wrong number of decks: 0",
                            "a deck that is not five owned kinds: deck 0 of no kinds, now DICE_FIRE DICE_ELECT "
                            "DICE_WIND DICE_ICE DICE_BROKEN",
                            "a deck that is not five owned kinds: deck 1 of no kinds, now DICE_FIRE DICE_ELECT "
                            "DICE_WIND DICE_ICE DICE_BROKEN",
                            "a deck that is not five owned kinds: deck 2 of no kinds, now DICE_FIRE DICE_ELECT "
                            "DICE_WIND DICE_ICE DICE_BROKEN",
                            "a deck index out of range: -1"));
}

TEST_F(RecordRulesTest, ACollectionTooSmallForADeckGetsTheStartingKindsBack) {
    // Only the gun is left once the unknown kind is dropped, too few for five distinct slots. The
    // five starting kinds therefore have to be given back before the decks are mended, which makes
    // 6 in all. The gun keeps its slot, the first four starting kinds follow, and DICE_BROKEN is
    // owned without being in a deck.
    auto items = Owning({DICE_GUN, kLaterKind});
    std::vector<DiceGroup> groups(DiceBagInfo::kGroupCount, DiceGroup{{DICE_GUN, kLaterKind}});
    int index = 2;
    RecordCheck check("test");
    RecordRules::CheckCollection(items, groups, index, check);
    EXPECT_EQ(items.size(), 6u);
    for (const DiceGroup& deck : groups) {
        EXPECT_THAT(deck.items, ElementsAre(DICE_GUN, DICE_FIRE, DICE_ELECT, DICE_WIND, DICE_ICE));
    }
    EXPECT_THAT(check.Findings(), testing::Contains("an unknown kind of dice: 57 at level 1 with 0 chips"));
    EXPECT_THAT(check.Findings(), testing::Contains("too few kinds of dice for a deck: DICE_FIRE DICE_ELECT DICE_WIND "
                                                    "DICE_ICE DICE_BROKEN given back"));
}

TEST_F(RecordRulesTest, ATutorialStepThatIsNoStepGoesBackToTheStartOfItsChapter) {
    struct Case {
        int step;
        int mended;
    };
    // A number between two steps goes back to where its chapter starts and not to the nearest
    // step, so that the player repeats a part instead of skipping one: 29 becomes kFirstDuel.
    // Numbers below the first step become kWelcome, and 61 or the largest int become kFinished.
    const Case cases[] = {
        {GuideStep::kWelcome, GuideStep::kWelcome},
        {GuideStep::kMergeTipsRead, GuideStep::kMergeTipsRead},
        {GuideStep::kFinished, GuideStep::kFinished},
        {17, GuideStep::kWelcome},
        {29, GuideStep::kFirstDuel},
        {45, GuideStep::kPowerUp},
        {55, GuideStep::kCoopUnlocked},
        {-3, GuideStep::kWelcome},
        {0, GuideStep::kWelcome},
        {61, GuideStep::kFinished},
        {std::numeric_limits<int>::max(), GuideStep::kFinished},
    };
    for (const Case& test : cases) {
        int step = test.step;
        int opened = 2;
        RecordCheck check("test");
        // The argument is a temporary, yet the mended values are read from step and opened
        // afterwards, so its members have to refer to these variables.
        RecordRules::CheckCounters({.GuideStepID = step, .pieceBoxOpenTimes = opened}, check);
        EXPECT_EQ(step, test.mended) << test.step;
        EXPECT_EQ(opened, 2);
        if (test.step == test.mended) {
            EXPECT_TRUE(check.IsClean()) << test.step;
        } else {
            EXPECT_THAT(check.Findings(), ElementsAre(fmt::format("a tutorial step that is no step: {}, now {}",
                                                                  test.step, test.mended)));
        }
    }

    // The reverse of the cases above: the step is sound and the count is not. The single finding
    // shows that the two are judged apart.
    int step = GuideStep::kFinished;
    int opened = -4;
    RecordCheck check("test");
    RecordRules::CheckCounters({.GuideStepID = step, .pieceBoxOpenTimes = opened}, check);
    EXPECT_EQ(opened, 0);
    EXPECT_THAT(check.Findings(), ElementsAre("a negative count of chests opened: -4"));
}

TEST_F(RecordRulesTest, ANameAnIdOrATokenThatCannotBeSentIsCutOrAskedForAgain) {
    // 16 characters of three bytes each, 48 bytes in all. It tells a limit in characters from one
    // in bytes, and a cut at a byte position could split a character.
    const std::string kana = "さいころの王さまさいころの王さま";
    struct Case {
        std::string name;
        // Empty for a new name.
        std::optional<std::string> mended;
    };
    // Text longer than 14 characters is cut to 14, and an empty name is left alone. Bytes that are
    // not valid UTF-8 cost the whole name, even if most of it is readable, as in "Ada" followed by
    // 0xFF.
    const Case cases[] = {
        {"Ada", "Ada"},
        {"", ""},
        {std::string(14, 'x'), std::string(14, 'x')},
        {std::string(15, 'x'), std::string(14, 'x')},
        {std::string(300, 'x'), std::string(14, 'x')},
        {kana, StringExtension::Cut(kana, 14)},
        {"\U0001F3B2 caf\u00E9", "\U0001F3B2 caf\u00E9"},
        // One lead byte and its run of continuations would count as one character, yet it is no text.
        {"\xC3" + std::string(300, '\x80'), std::nullopt},
        {std::string(20, '\x80'), std::nullopt},
        {"Ada\xFF", std::nullopt},
        {"caf\xC3", std::nullopt},
    };
    for (const Case& test : cases) {
        std::string name = test.name;
        RecordCheck check("test");
        RecordRules::CheckNickname(name, check);
        if (!test.mended) {
            // A new name differs from run to run, so only its start and its length can be checked.
            // At 13 characters it stays under the limit and passes the second check below.
            EXPECT_THAT(name, testing::StartsWith("Pip")) << test.name.size();
            EXPECT_EQ(StringExtension::Length(name), 13);
        } else {
            EXPECT_EQ(name, *test.mended) << test.name;
        }
        EXPECT_EQ(check.IsClean(), name == test.name) << test.name;
        // What the load keeps comes back from the cloud as it went, and the cloud copy's check lets it by.
        std::string copied = Json::Parse(Json(name).Dump()).As<std::string>();
        EXPECT_EQ(copied, name) << test.name.size();
        RecordCheck copyCheck("copy");
        RecordRules::CheckNickname(copied, copyCheck);
        EXPECT_TRUE(copyCheck.IsClean()) << test.name.size();
    }
    // Text that is not valid is measured in bytes alone, 1 + 300 here, while a name that is only
    // too long is given in characters and in bytes.
    const std::pair<std::string, const char*> findings[] = {
        {"\xC3" + std::string(300, '\x80'), "a nickname that is not text: 301 bytes"},
        {kana, "a nickname longer than the rename takes: 16 characters in 48 bytes"},
    };
    for (const auto& [stored, finding] : findings) {
        std::string name = stored;
        RecordCheck check("test");
        RecordRules::CheckNickname(name, check);
        EXPECT_THAT(check.Findings(), ElementsAre(finding));
    }

    // An empty token is sound, and 4096 characters are the most that is kept.
    for (const std::string& token : {std::string(), std::string("100001.ab"), std::string(4096, 't')}) {
        std::string kept = token;
        RecordCheck check("test");
        RecordRules::CheckToken(kept, check);
        EXPECT_EQ(kept, token);
        EXPECT_TRUE(check.IsClean());
    }
    // Unlike a long nickname, a bad token is emptied and not cut. The length 5 is passed for the
    // second one because a C string would end at its zero byte and leave only "1.x", without the
    // character to be refused.
    for (const std::string& token : {std::string("abc\ndef"), std::string("1.x\0y", 5), std::string(4097, 't')}) {
        std::string emptied = token;
        RecordCheck check("test");
        RecordRules::CheckToken(emptied, check);
        EXPECT_EQ(emptied, "") << token.size();
        EXPECT_FALSE(check.IsClean());
    }

    // 256 letters are kept and 257 are not. Validity counts as well: 86 bytes of 0xFF are far
    // below the limit but no UTF-8. A space or a complete accented letter does no harm.
    const std::pair<std::string, bool> ids[] = {
        {"", true},
        {"bd82a28b-1f08-4b3a-9867-37712fb16fe7", true},
        {std::string(256, 'a'), true},
        {std::string(257, 'a'), false},
        {std::string(3000, 'a'), false},
        {std::string(86, '\xFF'), false},
        {"1234 5678", true},
        {"caf\xC3\xA9", true},
        // Cut in the middle of its last character.
        {"caf\xC3", false},
    };
    for (const auto& [stored, isKept] : ids) {
        std::string id = stored;
        RecordCheck check("test");
        RecordRules::CheckSentId(id, "af_id", check);
        // A refused id is emptied as a whole; a shortened one would be a different id.
        EXPECT_EQ(id, isKept ? stored : "") << stored.size();
        EXPECT_EQ(check.IsClean(), isKept) << stored.size();
    }
}

namespace {

// Starts without having touched the records, so that a test can first put something in the store.
using MendOnLoadTest = EngineTest;

}  // namespace

TEST_F(MendOnLoadTest, AMendedRecordIsWrittenBackAndItsOldTextKeptAside) {
    // Three fields are out of range and Diamond is not, so the test can tell mending field by
    // field from starting the record afresh.
    const std::string spoiled = StoredText<UserInfo>([](UserInfo& user) {
        user.Gold = -5;
        user.Diamond = 12;
        user.playerLv = 0;
        user.VipPass[69] = static_cast<PassNodeState>(3);
    });
    // Nothing is changed in this one, so it must come through the load without a rewrite or a
    // backup.
    const std::string sound = StoredText<SettingInfo>([](SettingInfo&) {});
    Preferences::SetString("PDI_UserInfo", spoiled);
    Preferences::SetString("PDI_SettingInfo", sound);

    LogCapture log;
    // This access does it all: it loads the text, mends the values, puts the old text aside and
    // writes the new one. No Save is called, so the stored values checked below come from the load
    // itself.
    const UserInfo& user = PlayerData::userInfo();
    EXPECT_EQ(user.Gold, 0);
    EXPECT_EQ(user.Diamond, 12);
    EXPECT_EQ(user.playerLv, 1);
    EXPECT_EQ(user.VipPass[69], PassNodeState::Locked);
    EXPECT_EQ(Preferences::GetString(PlayerDataInfoBase::BackupKey("PDI_UserInfo")), spoiled);
    const auto stored = SerializeUtil::DeserializeString<UserInfo>(Preferences::GetString("PDI_UserInfo"));
    EXPECT_EQ(stored.Gold, 0);
    EXPECT_EQ(stored.Diamond, 12);
    EXPECT_THAT(
        log.lines,
        testing::Contains("[PlayerDataInfo] [CheckValue] repaired: key:PDI_UserInfo, a negative balance: Gold -5"));
    // The row is reported once, with the first broken node and how many there are, and not with a
    // line for each node.
    EXPECT_THAT(
        log.lines,
        testing::Contains(testing::EndsWith("a broken row of the pass: VipPass node 69 in state 3, broken nodes 1")));

    PlayerData::settingInfo();
    EXPECT_FALSE(Preferences::HasKey(PlayerDataInfoBase::BackupKey("PDI_SettingInfo")));
    EXPECT_EQ(Preferences::GetString("PDI_SettingInfo"), sound);
}

// The id is that of the token's account, and would wrongly sign the next login.
TEST_F(MendOnLoadTest, ATokenThatNoRequestCouldCarryTakesItsAccountsIdAlong) {
    // The line break makes the token unusable, so it is emptied and userId falls back to its
    // default with it. The linked account does not depend on the token and stays, which shows that
    // the record as a whole was not reset.
    Preferences::SetString("PDI_ServerInfo", StoredText<ServerInfo>([](auto& info) {
                               info.userId = 7;
                               info.authorization = "7.a\nb";
                               info.facebookID = "linked";
                           }));
    EXPECT_EQ(PlayerData::serverInfo().authorization, "");
    EXPECT_EQ(PlayerData::serverInfo().userId, ServerInfo::Default_UserId);
    EXPECT_EQ(PlayerData::serverInfo().facebookID, "linked");
}

TEST_F(MendOnLoadTest, TasksAndTestGroupsThatThisVersionLacksAreDroppedOrDrawnAgain) {
    Preferences::SetString("PDI_TaskInfo", StoredText<TaskInfo>([](TaskInfo& tasks) {
                               // The unknown type stands between two known ones, so dropping it
                               // must close the gap and keep the order: 100 and 200 end up at 0
                               // and 1.
                               for (const int type : {100, 999, 200}) {
                                   auto task = std::make_shared<Task>();
                                   task->cell.id = type;
                                   task->cell.taskType = static_cast<TaskType>(type);
                                   tasks.dailyTasks.push_back(task);
                               }
                           }));
    Preferences::SetString("PDI_ABTestInfo", StoredText<ABTestInfo>([](ABTestInfo& tests) {
                               // Fields hands each stored field to the lambda, which spoils the
                               // cached group without having to name the member.
                               tests.Fields([](std::string_view, auto& cache) {
                                   cache[ABTestType::AB_GuidePlan] = static_cast<ABTestState>(9);
                               });
                           }));

    const TaskInfo& tasks = PlayerData::taskInfo();
    ASSERT_EQ(tasks.dailyTasks.size(), 2u);
    EXPECT_EQ(tasks.dailyTasks[0]->cell.id, 100);
    EXPECT_EQ(tasks.dailyTasks[1]->cell.id, 200);
    EXPECT_TRUE(Preferences::HasKey(PlayerDataInfoBase::BackupKey("PDI_TaskInfo")));

    PlayerData::abTestInfo();
    auto stored = SerializeUtil::DeserializeString<ABTestInfo>(Preferences::GetString("PDI_ABTestInfo"));
    stored.Fields([](std::string_view, auto& cache) {
        // The group is drawn anew, so either 1 or 2 is right; only the stored 9 must be gone.
        const int group = ToInt(cache.at(ABTestType::AB_GuidePlan));
        EXPECT_TRUE(group == 1 || group == 2) << group;
    });
}

// Whatever bytes a stored name holds, what the load keeps goes up and comes back as it was, and the copy's check
// lets it by unmended.
TEST_F(RecordRulesTest, AnyNameThatTheLoadKeepsTravelsUnchanged) {
    // Lone lead and continuation bytes, the leads of overlong forms, surrogates and code points past the last, and
    // characters of each length.
    const std::string_view pieces[] = {"a",    "\x80", "\xBF", "\xC0",       "\xC1",   "\xC2",   "\xDF",    "\xE0",
                                       "\xED", "\xEF", "\xF0", "\xF4",       "\xF5",   "\xF8",   "\xFF",    "\xA0",
                                       "\x9F", "\x90", "\x8F", "\U0001F3B2", "\u00E9", "\uFFFD", {"\0", 1}, "\n"};
    // The fixed seed gives the same names on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(7);
    int kept = 0;
    for (int round = 0; round < 50000; ++round) {
        std::string name;
        // Up to 20 pieces, so that empty names and names above the limit of 14 characters both
        // come up.
        const int count = std::uniform_int_distribution(0, 20)(random);
        for (int piece = 0; piece < count; ++piece) {
            // The pieces are string_views, so the one that is a single zero byte is appended with
            // its length and not as an empty string.
            name += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        }
        const std::string stored = name;
        RecordCheck load("load");
        RecordRules::CheckNickname(name, load);
        // Counts the names that passed untouched. If the rule replaced every one, the loop would
        // only be testing generated names, and the last check would show it.
        if (name == stored) ++kept;
        std::string copied = Json::Parse(Json(name).Dump()).As<std::string>();
        ASSERT_EQ(copied, name) << testing::PrintToString(stored);
        RecordCheck copy("copy");
        RecordRules::CheckNickname(copied, copy);
        ASSERT_TRUE(copy.IsClean()) << testing::PrintToString(stored);
        // Holds for kept, cut and newly made names alike.
        ASSERT_LE(StringExtension::Length(name), 14);
    }
    EXPECT_GT(kept, 0);
}

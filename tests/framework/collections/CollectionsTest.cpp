/*
 * Checks helpers for lists, dictionaries and read-only sets, and the rules that hand out a
 * sequence of values. The list tests cover random picks, seeded shuffles and walks over a list
 * that changes on the way. Where there is nothing to pick, the helpers return a default and log a
 * line, so that test reads the captured log as well as the results.
 */
#include <gmock/gmock.h>

#include "app/config/IncrementRule.h"
#include "framework/collections/ArrayExtension.h"
#include "framework/collections/CollectionExtension.h"
#include "framework/collections/ListExtension.h"
#include "framework/collections/ReadOnlyHashSet.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(ListExtension, RandomPicksReachEveryMatchAndNothingElse) {
    const std::vector list = {1, 2, 3, 4};
    const auto isEven = [](int item) { return item % 2 == 0; };
    std::set<int> any, even;
    // With four items, a hundred draws miss one of them about once in a trillion runs, so the test
    // needs no fixed seed.
    for (int draw = 0; draw < 100; ++draw) {
        any.insert(GetRandomItem(list));
        even.insert(GetRandomItem(list, isEven));
    }
    EXPECT_THAT(any, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(even, ElementsAre(2, 4));
    // Asking for more than there is gives each match once, without repeats; a negative count gives
    // none.
    EXPECT_THAT(GetRandomItem(list, 9), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(GetRandomItemIndex(list, 9, isEven), UnorderedElementsAre(1, 3));
    EXPECT_THAT(GetRandomItemIndex(list, -1), ElementsAre());
}

TEST(ListExtension, NothingToPickGivesADefaultAndAWarning) {
    LogCapture log;
    std::vector<int> none;
    EXPECT_EQ(GetRandomItem(none), 0);
    EXPECT_EQ(GetRandomItem(std::array{1}, [](int item) { return item > 1; }), 0);
    EXPECT_EQ(RemoveFirst(none), 0);
    // Two elements from index 2 would run past the end of three, so the whole array comes back and
    // an error is logged. From index 1 they just fit.
    EXPECT_THAT(ArrayExtension::SubArray(std::array{1, 2, 3}, 2, 2), ElementsAre(1, 2, 3));
    EXPECT_THAT(ArrayExtension::SubArray(std::array{1, 2, 3}, 1, 2), ElementsAre(2, 3));
    EXPECT_THAT(log.lines, ElementsAre("[ListExtension] List is null", "[ListExtension] List predicate count is null",
                                       "[ListExtension] List is empty", "[ArrayExtension] SubArray Error"));
}

TEST(ListExtension, ShuffleFollowsTheSeed) {
    const auto shuffled = [](uint32_t seed, int count) {
        // Seeding before each shuffle makes the order depend on the arguments alone, so two
        // results can be compared.
        Random::Seed(seed);
        std::array list = {0, 1, 2, 3, 4, 5, 6, 7};
        Shuffle(list, count);
        return list;
    };
    // A count of -1 means the whole list, here the same as 8, while a count of 0 moves nothing.
    EXPECT_EQ(shuffled(1, -1), shuffled(1, 8));
    EXPECT_NE(shuffled(1, -1), shuffled(2, -1));
    EXPECT_TRUE(std::ranges::is_permutation(shuffled(1, -1), shuffled(1, 0)));
    EXPECT_TRUE(std::ranges::is_sorted(shuffled(1, 0)));
}

TEST(ListExtension, WalksSurviveChangesToTheList) {
    std::vector list = {1, 2};
    ForEach(list, [&](int index, int item) {
        // The walk also visits what is added on the way: 1, 2 and 10 append 10, 20 and 100.
        // Without the bound on the index it would never end.
        if (index < 3) list.push_back(item * 10);
    });
    EXPECT_THAT(list, ElementsAre(1, 2, 10, 20, 100));
    ForEachReverse(list, [&](int index, int item) {
        // Going backwards, an erasure shifts only elements already visited. 100 and 20 go, which
        // leaves 1, 2, 10.
        if (item % 20 == 0) list.erase(list.begin() + index);
    });
    // Index 7 is out of range, so the inner swap changes nothing and the outer one exchanges 1 and
    // 10.
    EXPECT_THAT(Swap(Swap(list, 1, 7), 0, 2), ElementsAre(10, 2, 1));
}

TEST(CollectionExtension, MergesDictionaries) {
    std::map<std::string, int> target = {{"a", 1}};
    const std::map<std::string, int> source = {{"a", 9}, {"b", 2}};
    // The flag decides who wins a shared key: false keeps the target's 1, true takes the source's
    // 9. AddRange hands back the target itself, so the increments below show in it.
    EXPECT_EQ(ToCustomString(AddRange(target, source, false)), "{[a, 1],[b, 2]}");
    ForEach(AddRange(target, source, true), [](const std::string&, int& value) { ++value; });
    EXPECT_EQ(ToCustomString(target), "{[a, 10],[b, 3]}");
    EXPECT_TRUE(IsNotNullAndEmpty(&target));
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>()));
}

TEST(ReadOnlyHashSet, CollapsesDuplicatesAndComparesAsASet) {
    const ReadOnlyHashSet<int> set = {5, 3, 5};
    static_assert(IContainsable<decltype(set), int>);
    EXPECT_THAT(ArrayExtension::Copy(set), ElementsAre(5, 3));
    // Repeats in the argument count once, so {3, 3, 5} equals the set: a subset, but not a proper
    // one.
    EXPECT_TRUE(set.IsSubsetOf(std::array{3, 3, 5}));
    EXPECT_FALSE(set.IsProperSubsetOf(std::array{3, 3, 5}));
    EXPECT_TRUE(set.IsProperSupersetOf(std::array{3, 3}));
    EXPECT_FALSE(set.Overlaps(std::array{4}));
}

TEST(ValueRules, AGroupUsesUpItsRulesInOrder) {
    const auto some = std::make_shared<SomeValueRule<int>>();
    some->Init({7, 8});
    const auto rising = std::make_shared<IncrementRuleInt>();
    rising->Init(10, 5);
    RuleGroup<int> group;
    EXPECT_FALSE(group.CanNextValue());

    group.rules = {some, rising};
    // The first rule is used up after 7 and 8. The second gives its start value 10 before it
    // begins adding 5.
    for (const int expected : {7, 8, 10, 15, 20}) EXPECT_EQ(group.NextValue(), expected);
}

/*
 * Checks the life of pooled objects, from being popped and returned to being reused or freed.
 * Plain items can be popped again at once, while scene objects, built from templates, first rest
 * for a short time. Clearing frees what lies in the pools but leaves the memory until a frame has
 * run, which the tests see through references that turn empty. Tests of reuse compare addresses,
 * since the same object then serves several lives.
 */
#include <gmock/gmock.h>

#include "framework/pools/EffectMonoRecycleItem.h"
#include "framework/pools/PoolHelper.h"
#include "framework/pools/PooledCollections.h"
#include "support/EngineTest.h"

namespace {

struct Spark : MonoRecycleItem {
    static constexpr std::string_view kTypeName = "Spark";
};

struct Flash : EffectMonoRecycleItem {
    static constexpr std::string_view kTypeName = "Flash";
};

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        // InitPool is given the folder and adds the type's name to find the template, so this has
        // to be registered first and end in "Spark".
        Templates::Register("Pooled/Spark", [](Node& root) { root.Add<Spark>(); });
        PoolHelper::InitPool<Spark>("Pooled");
    }
};

TEST_F(PoolTest, APlainItemIsReusedAtOnceAndComesBackEmpty) {
    auto& list = PoolHelper::PopSimple<ListRI<int>>();
    list.Add(7);
    list.ReturnToPool();
    list.ReturnToPool();
    EXPECT_EQ(&PoolHelper::PopSimple<ListRI<int>>(), &list);
    EXPECT_EQ(list.Count(), 0);
    // Cached twice, the item would now be handed out to two users at the same time.
    EXPECT_NE(&PoolHelper::PopSimple<ListRI<int>>(), &list) << "the second return must not have cached it twice";
}

TEST_F(PoolTest, ASceneObjectRestsBeforeItIsReusedAndTheOldestGoesFirst) {
    Spark& older = PoolHelper::Pop<Spark>();
    Spark& newer = PoolHelper::Pop<Spark>();
    older.ReturnToPool();
    // The frame in between gives the older one a longer rest than the newer.
    Step();
    newer.ReturnToPool();
    EXPECT_FALSE(older.node.IsActiveSelf());
    const Spark* third = &PoolHelper::Pop<Spark>();
    // Both returned sparks are still resting, so a third is built rather than either being reused.
    EXPECT_TRUE(third != &older && third != &newer);
    Wait(0.1);
    EXPECT_EQ(&PoolHelper::Pop<Spark>(), &older);
}

TEST_F(PoolTest, ALeaseAndARecycleCallbackLastForOneLife) {
    Spark& spark = PoolHelper::Pop<Spark>();
    Lease<Spark> lease = spark;
    int recycled = 0;
    spark.OnNextRecycle({this, [&recycled] { ++recycled; }});
    spark.ReturnToPool();
    Wait(0.1);
    // The same object must be back in use, or the stale lease below would prove nothing.
    ASSERT_EQ(&PoolHelper::Pop<Spark>(), &spark);

    // The lease belongs to the first life, so returning it must not end the second. The callback
    // was also spent in the first, which keeps its count at 1 after two returns.
    lease.ReturnToPool();
    EXPECT_FALSE(spark.isRecycled);
    spark.ReturnToPool();
    EXPECT_EQ(recycled, 1);
}

TEST_F(PoolTest, AClearingPassFreesWhatRestsAndSparesWhatShows) {
    const Ref<Spark> resting = PoolHelper::Pop<Spark>();
    const Ref<Spark> showing = PoolHelper::Pop<Spark>();
    const Ref<StringBuilderRI> plain = PoolHelper::PopSimple<StringBuilderRI>();
    resting->ReturnToPool();
    plain->ReturnToPool();
    PoolHelper::ClearAllMonoPoolItemCache();
    PoolHelper::ClearAllSimpleItemCache();
    EXPECT_TRUE(resting && plain) << "nothing is freed in mid-frame";
    Step();
    EXPECT_FALSE(resting || plain);
    // An item that was out during the clearing can still be returned afterwards and is then no
    // longer listed as showing.
    showing->ReturnToPool();
    EXPECT_TRUE(PoolHelper::GetShowingItems<Spark>().empty());
}

TEST_F(PoolTest, AStepwiseClearingPassWaitsAFrameAndThenTakesOnePoolAFrame) {
    const Ref<StringBuilderRI> first = PoolHelper::PopSimple<StringBuilderRI>();
    const Ref<ListRI<int>> second = PoolHelper::PopSimple<ListRI<int>>();
    first->ReturnToPool();
    second->ReturnToPool();
    const RoutineHandle pass =
        stage.AddChild("Owner").Add<Component>().StartRoutine(PoolHelper::AsyncClearAllSimpleItemCache());
    // Starting the routine frees nothing yet. The first Step empties one pool, and two more see
    // the other emptied and the routine ended.
    EXPECT_EQ(SimplePool<StringBuilderRI>::Instance().CachedCount(), 1);
    Step();
    EXPECT_TRUE(!first && second);
    Step(2);
    EXPECT_FALSE(second || pass.IsRunning());
}

TEST_F(PoolTest, AnEffectReturnsByItselfAfterItsWholeTimeInEveryLife) {
    PoolHelper::InitPool<Flash>("Flash", Template([](Node& root) { root.Add<Flash>().showTime = 1; }));
    Flash& flash = PoolHelper::Pop<Flash>();
    Wait(0.4);
    flash.ReturnToPool();
    Wait(0.1);
    PoolHelper::Pop<Flash>().node.SetActive(true);
    // Now 1.4 have passed since the first Pop, so a wait left over from that life would have
    // struck at 1. The second life has lasted 0.9 of its 1.
    Wait(0.9);
    // This also shows that Pop reused the object, as otherwise it would still be marked as
    // recycled.
    EXPECT_FALSE(flash.isRecycled) << "the first life's wait must not end the second";
    Wait(0.2);
    EXPECT_TRUE(flash.isRecycled);
}

TEST_F(PoolTest, APooledSetTakesEachElementOnce) {
    auto& set = PoolHelper::PopSimple<HashSetRI<int>>();
    set.Add(std::array{1, 2, 2});
    EXPECT_FALSE(set.Add(1));
    // The shared 2 is removed and 3 is added once despite its repeat, which turns {1, 2} into {1,
    // 3}.
    set.SymmetricExceptWith(std::array{2, 3, 3});
    EXPECT_TRUE(set.IsProperSubsetOf(std::array{1, 3, 4}));
    EXPECT_FALSE(set.IsProperSupersetOf(std::array{1, 3, 3}));

    std::array<int, 3> copy{};
    // Two elements fit behind index 1 and the first slot keeps its 0. From index 2 they would need
    // a fourth slot, so that copy throws.
    set.CopyTo(copy, 1);
    EXPECT_THAT(copy, testing::UnorderedElementsAre(0, 1, 3));
    EXPECT_THROW(set.CopyTo(copy, 2), std::out_of_range);
}

TEST_F(PoolTest, AListOfListsGivesThemAllBackEmptyAndATextBuilderStartsBlank) {
    ListRIList<int> lists;
    for (int i = 0; i < 3; ++i) {
        auto& list = PoolHelper::PopSimple<ListRI<int>>();
        list.Add(i);
        lists.Add(list);
    }
    // Counted after the three pops, since these may themselves have taken lists out of the cache.
    const int cachedBefore = SimplePool<ListRI<int>>::Instance().CachedCount();
    lists.Clear();
    EXPECT_EQ(lists.Count(), 0);
    EXPECT_EQ(SimplePool<ListRI<int>>::Instance().CachedCount(), cachedBefore + 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PoolHelper::PopSimple<ListRI<int>>().Count(), 0);

    auto& text = PoolHelper::PopSimple<StringBuilderRI>();
    text.sb += "a";
    text.sb += "b";
    EXPECT_EQ(text.ToString(), "ab");
    text.ReturnToPool();
    EXPECT_EQ(&PoolHelper::PopSimple<StringBuilderRI>(), &text);
    EXPECT_EQ(text.ToString(), "");
}

TEST_F(PoolTest, AnUnknownTemplateOrNameFails) {
    // The pool's name is also the template's: there is no "Pooled/Ember", so InitPool refuses, and
    // no pool of that name exists for Pop either.
    EXPECT_THROW(PoolHelper::InitPool<Spark>("Ember", "Pooled"), std::invalid_argument);
    EXPECT_THROW(PoolHelper::Pop<Spark>("Ember"), NullReferenceError);
}

}  // namespace

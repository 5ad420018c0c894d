#include "framework/pools/PoolHelper.h"
#include "framework/pools/PooledCollections.h"
#include "support/EngineTest.h"

namespace {

struct Spark : MonoRecycleItem {
    static constexpr std::string_view kTypeName = "Spark";
};

class PoolTest : public EngineTest {
protected:
    PoolTest() {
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
    EXPECT_NE(&PoolHelper::PopSimple<ListRI<int>>(), &list) << "the second return must not have cached it twice";
}

TEST_F(PoolTest, ASceneObjectRestsBeforeItIsReusedAndTheOldestGoesFirst) {
    Spark& older = PoolHelper::Pop<Spark>();
    Spark& newer = PoolHelper::Pop<Spark>();
    older.ReturnToPool();
    Step();
    newer.ReturnToPool();
    EXPECT_FALSE(older.node.IsActiveSelf());
    const Spark* third = &PoolHelper::Pop<Spark>();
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
    ASSERT_EQ(&PoolHelper::Pop<Spark>(), &spark);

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
    showing->ReturnToPool();
    EXPECT_TRUE(PoolHelper::GetShowingItems<Spark>().empty());
}

TEST_F(PoolTest, AnUnknownTemplateOrNameFails) {
    EXPECT_THROW(PoolHelper::InitPool<Spark>("Ember", "Pooled"), std::invalid_argument);
    EXPECT_THROW(PoolHelper::Pop<Spark>("Ember"), NullReferenceError);
}

}  // namespace

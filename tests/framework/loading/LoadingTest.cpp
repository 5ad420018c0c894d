/*
 * Checks counted asset bundles, the loading of assets and the change of scenes, using resource
 * files written for the test. Bundles are packed, encrypted and shipped, then loaded either in one
 * call or in the background, so every bundle test runs once in each mode with the same
 * expectations. The counts are read back as text from the one static manager. The scene test holds
 * a change open by keeping its continuation.
 */
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "framework/loading/ResHelper.h"
#include "framework/loading/SceneHelper.h"
#include "framework/utilities/RijndaelCryptUtil.h"
#include "support/BackgroundWorkTest.h"
#include "support/LogCapture.h"
#include "support/TemporaryResources.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Unit = AssetBundleManager::Unit;

// The parameter says whether bundles are loaded in the background.
class AssetBundleTest : public BackgroundWorkTest, public testing::WithParamInterface<bool> {
protected:
    static std::string Packed(const AssetBundle::Entry& entry) { return AssetBundle::Pack({&entry, 1}); }
    void Ship(const std::string& name, std::string_view bytes) {
        resources.Write("StreamingAssets/" + name, RijndaelCryptUtil::EncryptBytes(bytes));
    }
    // The bundles "a" to "d", each with its own name as the text "label".
    void ShipBundles(std::string manifest) {
        // The manifest is itself a bundle, named like the folder. Each of its lines names a bundle
        // and then those it depends on: "a c d" means that a needs c and d.
        Ship("StreamingAssets", Packed({"assetbundlemanifest", AssetBundleManifest::kKind, std::move(manifest)}));
        for (const std::string name : {"a", "b", "c", "d"}) Ship(name, Packed({"label", TextAsset::kKind, name}));
    }

    Unit Load(const std::string& name) {
        if (!GetParam()) return Bundles().Load(name);
        Unit loaded;
        // Lines from an earlier load would otherwise make hasFailed true at once and end the wait
        // before this one has finished.
        log.lines.clear();
        Bundles().LoadAsync(name, {this, [&loaded](const Unit& unit) { loaded = unit; }});
        // A failure is recognised by its log line, so the wait can end even when no unit arrives.
        const auto hasFailed = [this] { return testing::Value(log.lines, Contains(HasSubstr("not find"))); };
        EXPECT_TRUE(StepUntil([&] { return loaded || hasFailed(); }));
        return loaded;
    }
    static AssetBundleManager& Bundles() { return AssetBundleManager::Instance(); }
    // Such as "a1 c2": the loaded bundles with their counts.
    static std::string Counts() {
        std::vector<std::string> counts;
        for (const std::string name : {"a", "b", "c", "d"}) {
            // Looking a unit up here does not count as a use, or reading the counts would change
            // them.
            if (const Unit unit = Bundles().GetFormCache(name))
                counts.push_back(name + std::to_string(unit->referenceCount));
        }
        return fmt::format("{}", fmt::join(counts, " "));
    }

    TemporaryResources resources;
    LogCapture log;
};

INSTANTIATE_TEST_SUITE_P(Loading, AssetBundleTest, testing::Bool());

TEST_P(AssetBundleTest, ASharedDependencyStaysUntilTheLastBundleThatNeedsItGoes) {
    ShipBundles("a c d\nb c");
    const Unit a = Load("a");
    Load("b");
    Load("a");
    // Both a and b need c, hence its 2. Loading a a second time does not raise its count.
    EXPECT_EQ(Counts(), "a1 b1 c2 d1");
    Bundles().Release(a);
    EXPECT_EQ(Counts(), "b1 c1");
    // The handle is still held here, but its bundle has been unloaded. d went along with a, while
    // c stays for b.
    EXPECT_FALSE(a->assetBundle);
    Bundles().Release(Load("c"));
    // Loading and releasing c directly leaves the one count that b's need gives it.
    EXPECT_EQ(Counts(), "b1 c1");
    Bundles().Release("b");
    EXPECT_EQ(Counts(), "");
}

TEST_P(AssetBundleTest, ACycleLoadsAndUnloads) {
    ShipBundles("a b\nb c\nc a");
    Load("a");
    EXPECT_TRUE(Bundles().GetFormCache("b") && Bundles().GetFormCache("c"));
    // Every bundle in the ring is needed by another, yet releasing the one that was asked for has
    // to empty the cache.
    Bundles().Release("a");
    EXPECT_EQ(Counts(), "");
}

TEST_P(AssetBundleTest, AMissingOrDamagedBundleIsReportedAndNoManifestIsNoDependency) {
    const std::string whole = Packed({"label", TextAsset::kKind, "some text"});
    Ship("a", whole);
    // One missing byte at the end is enough to have the bundle refused.
    Ship("cut", whole.substr(0, whole.size() - 1));
    Ship("boastful", "PipBundle 1\n1\ntext 99999999999999 label\n");
    // This one is whole but bypasses Ship, so it is not encrypted and must fail as well.
    resources.Write("StreamingAssets/plain", whole);
    for (const std::string name : {"absent", "cut", "boastful", "plain"}) {
        EXPECT_FALSE(Load(name)) << name;
        EXPECT_THAT(log.lines, Contains(HasSubstr("load asset bundle " + name + " error")));
    }
    // No manifest was shipped, which counts as having no dependencies, and the failures before
    // have not spoilt a good load.
    EXPECT_TRUE(Load("a"));
}

TEST_P(AssetBundleTest, AnAssetArrivesOnTheMainThreadAndOutlivesItsBundle) {
    ShipBundles("");
    resources.Write("Notes/label", "baked");
    std::vector<std::shared_ptr<TextAsset>> assets;
    const auto keep = [&](const std::shared_ptr<TextAsset>& asset) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        assets.push_back(asset);
    };
    for (const std::string path : {"Resources/Notes/", "a"}) {
        // Taken before the call, because the direct variant has already added its asset when the
        // wait begins.
        const size_t count = assets.size();
        GetParam() ? ResHelper::LoadAssetAsync<TextAsset>(path, "label", {this, keep}, false)
                   : keep(ResHelper::LoadAsset<TextAsset>(path, "label"));
        ASSERT_TRUE(StepUntil([&] { return assets.size() > count; }));
    }
    EXPECT_FALSE(ResHelper::LoadAssetFromAssetBundleUnit<TextAsset>(Load("a"), "other", true));
    // After this wait the bundle is gone from the cache, while the text stays readable through the
    // shared pointers kept above.
    Wait(1.1);
    EXPECT_EQ(Counts(), "");
    EXPECT_EQ(assets[0]->text, "baked");
    EXPECT_EQ(assets[1]->text, "a");
}

using SceneHelperTest = EngineTest;

TEST_F(SceneHelperTest, HoldsTheSceneBackForTheLeastTimeAndIgnoresASecondCall) {
    for (const std::string name : {"Old", "New"}) Templates::Register("Scene/" + name, [](Node&) {});
    Scenes::Start("Old");
    std::vector<std::string> notes;
    const auto note = [&](const std::string& word) {
        // The word is copied into the action, which runs long after this call has returned; the
        // notes are shared by reference.
        return Action<>(this, [&notes, word] { notes.push_back(word); });
    };
    auto& helper = SceneHelper::Instance();
    helper.afterSceneChange.Add(
        {this, [&](auto from, auto to) { notes.push_back(fmt::format("{} to {}", from, to)); }});

    Action<> goOn;
    // The last callback stores its continuation instead of calling it, so the change stands still,
    // without even its "start" note, until goOn is called.
    helper.LoadScene("New", 2, note("start"), note("end"), {this, [&goOn](Action<> next) { goOn = std::move(next); }});
    Wait(1);
    EXPECT_TRUE(notes.empty());
    goOn();
    // A change is already under way, so this call is dropped and the unregistered name does no
    // harm.
    helper.LoadScene("Missing");
    Wait(0.9);
    // The least time of 2 runs from the LoadScene call, not from goOn: at 1.9 the old scene is
    // still there, at 2.1 the new one has come.
    EXPECT_EQ(SceneHelper::CurrentSceneName(), "Old");
    Wait(0.2);
    EXPECT_EQ(SceneHelper::CurrentSceneName(), "New");
    EXPECT_THAT(notes, ElementsAre("start", "Old to New", "end"));
}

}  // namespace

/*
 * Tests the baker from source files to baked output, in a temporary folder that each test gets
 * anew. Put writes a source, BakeWith runs one step over all the sources, and Baked or BakedPage
 * reads the result back. The sound tests mostly skip the bake and examine rendered samples
 * directly, while the last test runs both real steps on broken sources.
 */
#include <atomic>
#include <cstdlib>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "baker/art/ArtSteps.h"
#include "baker/art/Bitmap.h"
#include "baker/art/SpriteLayout.h"
#include "baker/core/SourceTable.h"
#include "baker/sound/Recipe.h"
#include "baker/sound/Score.h"
#include "baker/sound/SoundStep.h"
#include "engine/core/Files.h"

namespace {

class BakerTest : public testing::Test {
protected:
    // Keeps a cache that follows this variable inside the test's folder, so nothing baked earlier
    // can spare a job its run.
    BakerTest() { setenv("XDG_CACHE_HOME", (folder.Path() / "cache").c_str(), 1); }

    // Returns the source as well, so that a test can hand it straight to a renderer.
    Source Put(const std::string& name, const std::string& text) {
        Files::Write(sources / name, text);
        return {sources / name, text};
    }

    void BakeWith(const BakeStep& step) { Bake({&step, 1}, sources, output); }

    // Empty when there is no such file, which is how a test sees that a stale one was removed.
    std::optional<std::string> Baked(const std::string& name) { return Files::Read(output / name); }

    Bitmap BakedPage() {
        Bitmap page{kAtlasPageSize, kAtlasPageSize};
        // The 4 asks for four channels whatever the file holds, to match a Texel. The copy below
        // takes a full atlas page of texels, so the image must be at least that large.
        stbi_uc* bytes = stbi_load((output / "SpriteAtlas/page0.png").c_str(), &page.width, &page.height, nullptr, 4);
        std::copy_n(reinterpret_cast<const Bitmap::Texel*>(bytes), page.texels.size(), page.texels.begin());
        stbi_image_free(bytes);
        return page;
    }

    static std::string Drawing(std::string_view attributes, std::string_view body = "") {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
    }

    // Declared before the two paths, which are built from it.
    TemporaryFolder folder;
    std::filesystem::path sources = folder.Path() / "sources";
    std::filesystem::path output = folder.Path() / "output";
};

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsStale) {
    std::map<std::string, std::string> wanted{{"a", "1"}, {"b", "2"}};
    // Atomic, so that jobs may count their runs from several threads.
    std::atomic<int> runs = 0;
    const BakeStep step = [&](const std::filesystem::path&) {
        std::vector<BakeJob> jobs;
        jobs.reserve(wanted.size());
        for (const auto& file : wanted) {
            // The key joins name and text, as in a1. New text gives a3, a key not seen before, so
            // the job runs again.
            jobs.push_back({file.first + file.second, [&runs, file] {
                                ++runs;
                                if (file.second == "bad") throw BakeError(file.first, 1, "bad");
                                return BakedFiles{file};
                            }});
        }
        return jobs;
    };
    const auto runsOfNextBake = [&] {
        BakeWith(step);
        // Resets the count, so each figure covers a single bake.
        return runs.exchange(0);
    };
    EXPECT_EQ(runsOfNextBake(), 2);
    EXPECT_EQ(runsOfNextBake(), 0);
    // The key is unchanged, but the missing output alone makes the job run again.
    std::filesystem::remove(output / "a");
    EXPECT_EQ(runsOfNextBake(), 1);

    wanted = {{"a", "3"}, {"b", "bad"}};
    EXPECT_THROW(BakeWith(step), std::runtime_error);
    // One failed job holds back the whole bake: a keeps its old text although its own job had
    // nothing wrong with it.
    EXPECT_EQ(Baked("a"), "1");

    wanted.erase("b");
    BakeWith(step);
    EXPECT_EQ(Baked("a"), "3");
    EXPECT_FALSE(Baked("b"));
}

TEST_F(BakerTest, ATableKeepsQuotedCellsAndTheLinesOfItsRows) {
    const auto table = SourceTable::Parse({"t.csv", "a,b\r\n\"x,\n\"\"y\"\"\",\n\n1,2"});
    EXPECT_THAT(table.columns, testing::ElementsAre("a", "b"));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_THAT(table.rows[0].cells, testing::ElementsAre("x,\n\"y\"", ""));
    EXPECT_EQ(table.rows[1].line, 5);
}

TEST_F(BakerTest, AFamilyIsDrawnWithStraightAlphaBledColourAndExtrudedEdges) {
    Put("art/Ui/tints.csv", "id,shape,tint\n7,half,#ff0000\n");
    Put("art/Ui/_shapes/half.svg", R"(<rect width="5" height="4" fill="{{tint}}" opacity="0.5"/>)");
    // The inner placeholder is filled first, so the row's shape, half, decides which fragment is
    // included.
    Put("art/Ui/tiles/tile.svg",
        Drawing(R"(stroke-width="9" width="10" height="4" data-density="2" data-slice="1 2 3 0.5" )"
                R"(data-table="../tints.csv" data-name="tile{{id}}")",
                "{{include ../_shapes/{{shape}}.svg}}"));
    BakeWith(AtlasJobs);

    // The size is 10 by 4 at density 2, hence 20 by 8 texels, placed at 2, 2.
    EXPECT_EQ(Baked("SpriteAtlas/Ui"), "tile7 0 2 2 20 8 2 1 2 3 0.5\n");
    const Bitmap page = BakedPage();
    // The rectangle is 5 wide, so it fills columns 2 to 11. This texel is its last one and has
    // full red at half alpha. The one at 0, 0 lies in the margin and repeats the corner; the one
    // at column 12 is clear but still red.
    EXPECT_THAT(page.At(11, 9), testing::FieldsAre(255, 0, 0, 128));
    EXPECT_THAT(page.At(0, 0), testing::FieldsAre(255, 0, 0, 128));
    EXPECT_THAT(page.At(12, 9), testing::FieldsAre(255, 0, 0, 0));
}

TEST_F(BakerTest, SpritesThatDoNotFitGoOnToTheNextPage) {
    std::vector<SpriteLayout> layouts(5, {.width = 1020, .height = 1020});
    EXPECT_EQ(PackSprites(layouts), 2);
    std::set<std::tuple<int, int, int>> places;
    // Sprites that shared a place would merge in the set and leave it smaller than the list.
    for (const auto& layout : layouts) places.emplace(layout.page, layout.x, layout.y);
    EXPECT_EQ(places.size(), layouts.size());
}

TEST_F(BakerTest, ARecipeMixesItsLayersAtTheirStarts) {
    const Take take = RenderRecipe({"r.sfx", "# two pips\nlevel -20\n0 0.5 | -6 | 0.01 0.09 | sine A4 | lowpass 2000"});
    EXPECT_EQ(take.level, -20);
    // Each pip lasts 0.01 + 0.09 seconds and the second starts at 0.5, so the clip ends at 0.6 and
    // is silent at 0.3. The peak of 0.5 is the layer's -6 decibels; the level is returned beside
    // the samples, not yet applied to them.
    EXPECT_EQ(take.sound.samples.size(), take.sound.SamplesIn(0.6));
    EXPECT_NEAR(take.sound.Peak(), 0.5, 0.01);
    EXPECT_EQ(take.sound.samples[take.sound.SamplesIn(0.3)], 0);
}

TEST_F(BakerTest, ALoopLastsWholeBarsAndItsLastNoteRingsOverItsStart) {
    Take take = RenderScore(
        Put("s.abc", "%loop\nX:1\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\n%%MIDI program 48\nz3 | z c z/ c/4 z/4 |\n"));
    // Three beats at 180 a minute make a bar of one second, so two bars last 2. The division by 2
    // is for the two channels.
    EXPECT_NEAR(static_cast<double>(take.sound.samples.size()) / 2 / kBakedSampleRate, 2, 0.001);
    const float peak = take.sound.Peak();
    // The first bar is all rest, so any sound in its first tenth of a second must be the last note
    // ringing on.
    take.sound.samples.resize(take.sound.SamplesIn(0.1));
    EXPECT_GT(take.sound.Peak(), peak / 20);
}

TEST_F(BakerTest, AScoreStillSoundsFullOnASingleSpeaker) {
    const Waveform sound =
        RenderScore(Put("s.abc", "X:1\nM:4/4\nL:1/4\nK:C\n%%MIDI program 48\n[CEG]4 | [DFA]4 |\n")).sound;
    double both = 0, summed = 0;
    for (size_t i = 0; i + 1 < sound.samples.size(); i += 2) {
        const double left = sound.samples[i], right = sound.samples[i + 1];
        both += (left * left + right * right) / 2;
        // The power of the two sides mixed into one. Sides of 0.4 and 0.4 add 0.16 to both sums;
        // 0.4 and -0.4 add 0.16 to the first and nothing here.
        summed += (left + right) * (left + right) / 4;
    }
    // Two sides that cancel each other would leave the mix far fainter than either side.
    EXPECT_GT(summed, both * 0.5);
}

TEST_F(BakerTest, AMistakeIsReportedWithItsFileAndLine) {
    const std::string size = R"(width="8" height="8")";
    const struct {
        std::map<std::string, std::string> files;
        std::string complaint;
    } cases[] = {
        {{{"art/A/s.svg", Drawing(size, "{{include _f.svg}}\n<g></a>")}, {"art/A/_f.svg", "\n\n\n"}}, "s.svg:2: "},
        {{{"art/A/s.svg", Drawing(size, "\n\n{{tint}}")}}, "s.svg:3: there is no column tint"},
        {{{"art/A/s.svg", Drawing(size, "\n{{include _f.svg}}")}}, "s.svg:2: there is no fragment _f.svg"},
        {{{"art/A/s.svg", Drawing(size, "{{include s.svg}}")}}, "s.svg:1: fragments include each other"},
        {{{"art/A/s.svg", Drawing(size)}, {"art/A/s.csv", "name\na\nb,c\n"}}, "s.csv:3: 2 cells for 1 columns"},
        {{{"art/A/s.svg", Drawing(size)}, {"art/A/more/s.svg", Drawing(size)}}, "s is also drawn by"},
        {{{"art/A/s.svg", Drawing(R"(width="8" height="2045")")}}, "does not fit an atlas page"},
        {{{"audio/r.sfx", "level -20\n0 | 0 | 0.1 | sine 440"}}, "r.sfx:2: expected"},
        {{{"audio/r.sfx", "level -20\n\n0 | 0 | 0 0.1 | sine 440 | lowpass"}}, "r.sfx:3: sox"},
        {{{"audio/r.sfx", "level -20\n0 | 0 | 0 0.1 | sine 440 | vol 0"}}, "r.sfx:1: the clip is silent"},
        {{{"audio/r.sfx", "level -3\n0 | 0 | 0 0.1 | sine 440"}}, "r.sfx:1: the clip would be clipped"},
        {{{"audio/s.abc", "%level -20\nX:1\nM:4/4\nL:1/4\nK:C\nc4 | c4 |\nc5 | c4 |\n"}}, "s.abc:7: "},
    };
    const BakeStep steps[] = {AtlasJobs, SoundJobs};
    for (const auto& mistake : cases) {
        // Clears the previous mistake, which would otherwise be reported again. Each case then has
        // only art or only audio, so the other step must cope with having no sources.
        std::filesystem::remove_all(sources);
        for (const auto& [name, text] : mistake.files) Put(name, text);
        EXPECT_THAT([&] { Bake(steps, sources, output); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake.complaint)));
    }
}

}  // namespace

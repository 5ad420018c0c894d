/*
 * Checks that the words of every configured task fit on its card beside the widest rewards and the
 * claimed mark. SetUp unlocks the tasks and opens their dialog, and the test then puts one task
 * after another into a daily and a weekly card. After one frame it measures the result:
 * WordBrokenAtLineEnd lays the words out again to look at the line ends, while Ink collects screen
 * rectangles for Overlap to compare.
 */
#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "app/config/ConfigHelper.h"
#include "app/config/GameConfig.h"
#include "app/config/beans/TaskCellBean.h"
#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "engine/draw/Text.h"
#include "engine/draw/TextLayout.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/gifts/Gifts.h"
#include "lobby/tasks/TaskDialog.h"
#include "lobby/tasks/TaskDialogGiftImgGroup.h"
#include "lobby/tasks/TaskDialogTaskItem.h"
#include "playtest/driver/GameSession.h"

namespace {

// Where a line of a task's words ends inside a word, as in "Co-" over "op"; empty when none does.
std::string WordBrokenAtLineEnd(const Text& text) {
    TextLayout layout;
    // The width is given in multiples of the letter size: a box 300 wide with words fitted to size
    // 30 is laid out 10 wide.
    layout.Arrange(text.GetText(), text.node.Size().x / text.FittedSize());
    for (const TextLayout::Line& line : layout.Lines()) {
        const auto& letters = layout.Letters();
        // The last line has no letter after it to compare with, and an empty line has none of its
        // own.
        if (line.end == line.begin || line.end >= letters.size()) continue;
        // `end` is one past the line's last letter, so a word is cut when neither neighbour of the
        // break is a space. The whole text is returned so that a failed check shows which task it
        // was.
        if (letters[line.end - 1].character != U' ' && letters[line.end].character != U' ') {
            return text.GetText();
        }
    }
    return {};
}

// The rectangles that the pictures and words under `root` cover on the screen.
std::vector<Rect> Ink(const Node& root) {
    std::vector<Rect> ink;
    // The root's own picture or words are not included; the test adds those of infoText itself. A
    // hidden child is skipped with everything below it.
    for (int i = 0; i < root.ChildCount(); ++i) {
        const Node& child = root.Child(i);
        if (!child.IsActive()) continue;
        if (const auto* text = child.Get<Text>()) {
            // Text is tried before other graphics so that the area of the words counts, not the
            // larger box they may stand in.
            const Rect local = text->TextRect();
            ink.push_back({child.ToCanvas().Apply(local.min), child.ToCanvas().Apply(local.max)});
        } else if (child.graphic) {
            ink.push_back(child.CanvasBounds());
        }
        std::ranges::copy(Ink(child), std::back_inserter(ink));
    }
    return ink;
}

bool Overlap(const std::vector<Rect>& some, const std::vector<Rect>& others) {
    return std::ranges::any_of(some, [&](const Rect& a) {
        return std::ranges::any_of(others, [&](const Rect& b) { return !a.Intersection(b).IsEmpty(); });
    });
}

class TaskCardTest : public testing::Test {
protected:
    void SetUp() override {
        session.Launch();
        session.Wait(1);
        // The battle count has to be in place before CheckUnlock looks at it, and the dialog is
        // opened only after that.
        PlayerData::battleInfo().SetNumPVPA(GameConfig::TASK_UNLOCK_AFTER_BATTLE);
        TaskModule::Instance().CheckUnlock();
        session.Wait(2);
        DialogManager::Open<TaskDialog>();
        session.Wait(1);
    }

    GameSession session;
};

TEST_F(TaskCardTest, EveryTaskTextFitsBesideItsRewardAndItsClaimedMark) {
    // A gift of gold alone, and gold with diamonds: the widest reward.
    constexpr int kGold = 10200, kDiamonds = 20030;
    const std::vector<std::vector<GiftBean>> rewards{{Gifts::WithId(kGold)},
                                                     {Gifts::WithId(kGold), Gifts::WithId(kDiamonds)}};
    int shown = 0;
    for (const std::string_view card : {"Daily1", "Weekly"}) {
        auto& item = session.Require(card).Require<TaskDialogTaskItem>();
        for (const std::string_view table :
             {TaskCellBean::kDaily, TaskCellBean::kWeek, TaskCellBean::kFirstDaily, TaskCellBean::kFirstWeek}) {
            for (const TaskCellBean& cell : ConfigHelper::GetConfig<TaskCellBean>(table)) {
                for (const auto& gifts : rewards) {
                    auto task = std::make_shared<Task>(cell);
                    task->ResetGiftBeans(gifts);
                    task->isClaimRewards = true;
                    item.SetTask(task);
                    // The card gets one frame to take up the new task before its words and
                    // pictures are measured.
                    session.Step();
                    ++shown;
                    const Text& words = *item.infoText;
                    EXPECT_FALSE(words.Overflows()) << words.GetText();
                    EXPECT_EQ(WordBrokenAtLineEnd(words), "") << words.node.Size().x;
                    const std::vector<Rect> mark = Ink(*item.claimedMaskGo);
                    std::vector<Rect> rest = Ink(item.giftImg->node);
                    rest.push_back({words.node.ToCanvas().Apply(words.TextRect().min),
                                    words.node.ToCanvas().Apply(words.TextRect().max)});
                    EXPECT_FALSE(Overlap(mark, rest)) << words.GetText();
                }
            }
        }
    }
    // Guards against tables that load empty, which would let the loops pass without a check. Every
    // cell is counted four times, for two cards and two rewards, so at least six cells are needed
    // to exceed 20.
    EXPECT_GT(shown, 20);
}

}  // namespace

// The shops, the sign-in, the tasks, the settings and the profile.

#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "framework/events/EventManager.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/gifts/Gifts.h"
#include "playtest/driver/Playbook.h"

namespace {

// Each Number() takes the next word, so these statements must keep the order given in the
// command's usage. Casts fit the numbers to the cell's fields, and the enums are given by value.
void PutOffer(GameSession&, ScriptLine& line) {
    DailyShopCell offer;
    offer.gridId = static_cast<uint8_t>(line.Number());
    offer.itemType = static_cast<DailyShopEnum>(line.Number());
    offer.itemId = static_cast<uint8_t>(line.Number());
    offer.itemNum = static_cast<uint16_t>(line.Number());
    offer.priceType = static_cast<PriceEnum>(line.Number());
    offer.unitPrice = static_cast<uint16_t>(line.Number());
    // Places count from 1 in a script and cells from 0, so place 1 fills the first cell. With
    // at(), a place beyond the shelf is an error and not a stray write. The event follows the
    // change, so that listeners find the new offer.
    PlayerData::shopInfo().dailyShopCells.at(offer.gridId - 1) = std::make_shared<DailyShopCell>(offer);
    EventManager::InvokeEvent(EventID::ON_DAILYSHOP_FRESH);
}

// Leaves the notice up, and the first daily task complete with gold and diamonds for a reward.
void UnlockTasks(GameSession& session, ScriptLine&) {
    // Both are ids of gifts, not amounts.
    constexpr int kGold = 10200, kDiamonds = 20030;
    // The count of battles has to be in place before CheckUnlock looks at it.
    PlayerData::battleInfo().SetNumPVPA(GameConfig::TASK_UNLOCK_AFTER_BATTLE);
    TaskModule::Instance().CheckUnlock();
    Task& first = *PlayerData::taskInfo().dailyTasks.front();
    first.ResetGiftBeans({Gifts::WithId(kDiamonds), Gifts::WithId(kGold)});
    // Reports five more than the task needs, so a need of 3 is answered with 8. The gifts are
    // replaced before this, while the task is still open.
    TaskModule::Instance().OnTaskProcess(first.cell.taskType, TaskBattleType::None, {}, first.cell.taskNeedTimes + 5);
    session.WaitFor("MessageBoxDialog");
}

void DismissDialog(GameSession& session, ScriptLine& line) {
    DialogManager::Close(line.Word());
    // Gives the closing time to play out, so that the script's next line meets the screen behind
    // the dialog.
    session.Wait(0.6);
}

}  // namespace

void AddShopsSubject(Playbook& book) {
    book.AddCommands({
        {"offer", "PLACE TYPE ITEM AMOUNT CURRENCY UNIT_PRICE", PutOffer},
        {"tasks", "", UnlockTasks},
        {"open", "DIALOG", [](GameSession&, ScriptLine& line) { DialogManager::Open(line.Word(), 1); }},
        {"dismiss", "DIALOG", DismissDialog},
    });
    // Opens the shop for each stop that starts with it. The newline at the end matters: without it
    // the stop's first command would run on from "wait 1".
    const std::string shop = "tap tabShop\nwait 1\n";
    book.AddStops({
        ScriptedStop("shop-daily", shop + "tap DailyShop/Shelf/2\nwait 0.6\ntap closeBtn"),
        ScriptedStop("shop-shelves", shop + "drag DailyShop/Shelf/5 DailyShop/Ribbon\nwait 2\n"
                                            "drag BoxShop/Shelf/5 BoxShop/Ribbon\nwait 2"),
        ScriptedStop("shop-chips", shop + "tap DailyShop/Shelf/4"),
        ScriptedStop("signin", "set CounterInfo.signinDays 2\nset CounterInfo.todaySignined false\nopen SigninDialog"),
        ScriptedStop("tasks", "tasks\nwait 0.6\ntap btnOk\nwait 0.6\ntap taskBtn\nwait 0.6\ntap Gift1\nwait 1"),
        ScriptedStop("settings", "open SettingDialog\nwait 0.6\ntap soundBtn"),
        ScriptedStop("settings-other-account", "open CoverHintDialog"),
        ScriptedStop("profile",
                     "trophies 530\nset UserInfo.winNum 41\nset UserInfo.loseNum 17\nwait 1\nopen UserInfoDialog"),
        ScriptedStop("rename", "open ChangeNameDialog\nwait 0.6\ntap inputField\ntype WWWWWWWWWWWWWWWWWWWW"),
    });
}

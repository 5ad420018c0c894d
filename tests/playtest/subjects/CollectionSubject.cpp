// The collection page, the dialogs about one die, and the opening of a chest.

#include <fmt/core.h>

#include "app/config/ConfigHelper.h"
#include "app/records/PlayerData.h"
#include "engine/core/EnumNames.h"
#include "lobby/boxes/TreasureBoxDialog.h"
#include "lobby/cards/RewardDiceDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "playtest/driver/Playbook.h"

namespace {

// KIND must match the enum's name exactly, as in `chips DICE_FIRE 14`. The name is looked up
// before the number is read, so an unknown kind is reported first.
void GrantChips(GameSession&, ScriptLine& line) {
    const std::string name = line.Word();
    const auto kinds = EnumValues<DiceEnum>();
    const auto kind = std::ranges::find(kinds, name, [](DiceEnum value) { return EnumName(value); });
    if (kind == kinds.end()) throw PlaytestError("there is no kind " + name);
    PlayerData::diceBagInfo().AddDice(*kind, static_cast<int>(line.Number()));
}

// A count said twice on one card reads as twice the reward.
void ExpectShownOnce(const GameSession& session, std::string_view text) {
    const std::string tree = session.Tree();
    // The quotes are part of the search, so "x13" is not found inside "x130".
    const std::string quoted = fmt::format("\"{}\"", text);
    int seen = 0;
    for (size_t at = tree.find(quoted); at != std::string::npos; at = tree.find(quoted, at + 1)) ++seen;
    // Zero is a failure as well: the text must be there, and only once.
    if (seen != 1) throw PlaytestError(fmt::format("{} reads {} times on the screen", text, seen));
}

void VisitRichChest(GameSession& session) {
    // A row written by hand, so that the pictures and the count checked below do not hang on the
    // amounts in the config.
    const TreasureBoxBean row{
        1, 1250, 40, {-1}, 3, {0}, 12, {-1}, 2, {0}, 3, {-1}, 1, {0}, 1, {29, 31, 32, 33, 48}, 1, {1, 1, 1, 1, 1}};
    const auto gifts = ConfigHelper::GetConfig<GiftBean>();
    // Counts on the config having a gift with this icon, as the iterator is used without a test.
    // It points into `gifts`, which has to live until the box is shown.
    const auto chest = std::ranges::find_if(gifts, [](const GiftBean& gift) { return gift.Icon == "3"; });
    session.Launch();
    DialogManager::Open<TreasureBoxDialog>()->ShowBoxData(*chest, row, Price::Default);
    // An empty picture name means only tap and wait, as for cards that are passed over and for the
    // last tap, after which the tour takes its own picture.
    const auto tapAndShoot = [&session](std::string_view button, double seconds, std::string_view picture) {
        session.Tap(button);
        session.Wait(seconds);
        if (!picture.empty()) session.Shot(std::string("chest_").append(picture).append(".png"));
    };
    session.Wait(0.6);
    tapAndShoot("btnTip", 0.3, "tip");
    session.TapAt({0, 600});
    session.Wait(0.3);
    tapAndShoot("okBtn", 1, "closed");
    tapAndShoot("RewardDialog/Content/Waiting/btnBox", 0.8, "burst");
    session.Wait(1.2);
    session.Shot("chest_reveal.png");
    ExpectShownOnce(session, "x13");
    // Starts at 1 because the reveal has already shown a card, and stops short of the last tap,
    // which needs a longer wait and a picture. If kMaxKinds were 5, three quick taps would come
    // before that one.
    for (int shown = 1; shown < TreasureBoxBean::kMaxKinds - 1; ++shown) tapAndShoot("btnNextSingle", 0.3, "");
    tapAndShoot("btnNextSingle", 1.3, "legend");
    tapAndShoot("btnNextSingleLegend", 0.8, "");
}

void VisitWonDie(GameSession& session) {
    session.Launch();
    // The chips go into the bag first, so that they are already there when the dialog announces
    // them.
    PlayerData::diceBagInfo().AddDice(DiceEnum::DICE_POISON, 12);
    DialogManager::Open<RewardDiceDialog>(2)->RewardSingleDice(DiceEnum::DICE_POISON, 12);
    session.Wait(1);
}

}  // namespace

void AddCollectionSubject(Playbook& book) {
    book.AddCommands({{"chips", "KIND N", GrantChips}});
    // Each script repeats the one before it and goes a step further, because every stop begins in
    // a freshly started game. All three end in a newline, without which an appended command would
    // run into the last line.
    const std::string page =
        "set UserInfo.Gold 900\nchips DICE_FIRE 14\nchips DICE_POISON 2\nchips DICE_JOKER 1\ntap tabDice\nwait 1\n";
    const std::string tip = page + "tap UnlockRoot/DiceDisPlayGo/DICE_FIRE\nwait 0.5\n";
    const std::string detail = tip + "tap btnUpLv\nwait 0.6\n";
    book.AddStops({
        ScriptedStop("collection", page),
        ScriptedStop("collection_tip", tip),
        ScriptedStop("collection_placing", tip + "tap btnUse"),
        ScriptedStop("collection_detail", detail),
        ScriptedStop("collection_upgrade", detail + "tap btnUpLv"),
        ScriptedStop("collection_critical", page + "tap btnRateTips"),
        ScriptedStop("chest_pieces", "tap btnBox"),
        {"chest_summary", VisitRichChest},
        {"chest_won_die", VisitWonDie},
    });
}

/*
 * Picks a rival or partner in order of precedence. Newcomers get prepared formations in sequence,
 * then streaks or odds may call for a special one, and otherwise an everyday row is drawn for the
 * player's level. Everyday rivals get dice levels from the average of the player's deck, while
 * drawn partners keep their table levels within limits. The partner counter in the player's
 * records carries over from one match to the next.
 */
#include "ai/matching/MatchHelper.h"

#include <algorithm>
#include <stdexcept>

#include "ai/matching/SpecialOpponentConfig.h"
#include "app/config/ConfigHelper.h"
#include "app/config/beans/AIPlayerCriticallevelBean.h"
#include "app/config/beans/AIPlayerIntellevelBean.h"
#include "app/config/beans/AIPlayerPVPConfigBean.h"
#include "app/dice/DiceModule.h"
#include "app/online/OnlineGameConfig.h"
#include "app/records/PlayerData.h"
#include "app/util/RandomUtil.h"
#include "engine/core/Math.h"
#include "framework/collections/IGroupHelper.h"
#include "framework/collections/ListExtension.h"

namespace {

constexpr int kNewRivalGrailSpread = 30;
// After so many lesser partners in a row, a strong one gets a second chance.
constexpr int kPartnerPatience = 3;
constexpr float kOverdueStrongChance = 0.6f;

// One of the rows for the lowest level that is at least `level`, or else for the highest level.
auto DrawForLevel(const auto& rows, auto levelOf, int level, const char* failure) {
    // With rows for levels 5, 10 and 15, level 7 draws from the rows for 10, and level 20 from
    // those for 15.
    const auto group = IGroupHelper::SortedAndGetGroup(rows, levelOf, [level](int key) { return key >= level; });
    if (!group) throw std::runtime_error(failure);
    return GetRandomItem(group->rows);
}

bool DoesStreakEnd(int streak, const OnlineGameConfig::GuardSweetProb& odds) {
    // The draw gives 0 to 99, so odds of 30 succeed 30 times in 100 once the streak is long
    // enough.
    return streak >= odds.num && Random::Range(0, 100) < odds.prob;
}

// Rounded up.
int AverageDeckLv() {
    DiceBagInfo& bag = PlayerData::diceBagInfo();
    const auto& deck = bag.CurGroup().items;
    const int count = static_cast<int>(std::ssize(deck));
    int sum = 0;
    for (const DiceEnum kind : deck) sum += bag.itemsHave.at(kind).baseLv;
    // Adding count - 1 before the division rounds up: five dice with a sum of 21 give 25 / 5 = 5,
    // and a sum of 20 gives 24 / 5 = 4.
    return (sum + count - 1) / count;
}

}  // namespace

AIFormation MatchHelper::MatchPVPAI() const {
    const auto& tables = SpecialOpponentConfig::Instance();
    const BattleInfo& history = PlayerData::battleInfo();
    const int grail = PlayerData::userInfo().Grail;
    if (history.NumPVPA() < tables.pvpNewRivalCount) {
        // The number of battles played is also the index, so a newcomer meets these rivals in
        // table order. Only the trophies are fitted to the player: 500 gives 470 to 530.
        AIFormation rival = tables.GetPVPNewRival(history.NumPVPA());
        rival.SetGrailAround(grail, kNewRivalGrailSpread);
        return rival;
    }
    if (const auto& config = OnlineGameConfig::config) {
        // The losing streak is asked first. When its draw fails, the winning streak still gets its
        // turn, and without a downloaded config both are passed over.
        if (DoesStreakEnd(history.comboPVPLoseNum, config->pvp_config.sweet)) return tables.GetPVPSweets(grail);
        if (DoesStreakEnd(history.comboPVPWinNum, config->pvp_config.guard)) return tables.GetPVPGuard(grail);
    }
    return DoMatchPVPAI(0);
}

AIFormation MatchHelper::DoMatchPVPAI(int diceLvDiff) const {
    const UserInfo& user = PlayerData::userInfo();
    const auto row = DrawForLevel(ConfigHelper::GetConfig<AIPlayerPVPConfigBean>(), &AIPlayerPVPConfigBean::player_lv,
                                  user.playerLv, "Can't Match PVP AI");
    // The weights choose a place in the row's list of skill levels. The skill record is then drawn
    // for the level found there, or for the next higher one that exists.
    const auto skill = MatchIntel(row.intel_lv.at(RandomUtil::GetRandomIndexByProbs(row.intel_lv_prob)));
    const auto& critical = MathchCritical(user.playerLv);
    AIFormation rival{.config_id = row.id,
                      .dices = row.dices,
                      .dice_lvs = MatchDiceLv(row.dices, row.dice_min_lv, diceLvDiff),
                      .crt_min = critical.min,
                      .crt_max = critical.max,
                      .mistake_rate = skill.Misstake,
                      .operate_time = skill.Operate};
    rival.SetGrailAround(user.Grail);
    return rival;
}

AIPlayerIntellevelBean MatchHelper::MatchIntel(uint8_t lv) const {
    return DrawForLevel(ConfigHelper::GetConfig<AIPlayerIntellevelBean>(), &AIPlayerIntellevelBean::Intellevel, lv,
                        "there is no skill level to draw");
}

std::vector<uint8_t> MatchHelper::MatchDiceLv(std::span<const DiceEnum> diceTypes, int minLv, int lvDiff) const {
    // The average is worked out once, and each kind then applies its own lower limit to it.
    const int base = AverageDeckLv() + lvDiff;
    std::vector<uint8_t> levels;
    for (const DiceEnum kind : diceTypes) levels.push_back(MatchClampDiceLv(kind, base, minLv));
    return levels;
}

const AIPlayerCriticallevelBean& MatchHelper::MathchCritical(int playerLv) const {
    const auto rows = ConfigHelper::GetConfig<AIPlayerCriticallevelBean>();
    if (rows.empty()) throw std::runtime_error("there is no critical range to choose");
    // The rows have to be in ascending order. With levels 1, 5 and 10, player level 7 lies between
    // 5 and 10 and takes the row for 5. Level 12 matches no pair and falls to the last row, as
    // does level 10, which has no successor.
    const auto found = std::ranges::adjacent_find(rows, [playerLv](const auto& row, const auto& next) {
        return row.level == playerLv || (row.level < playerLv && playerLv < next.level);
    });
    return found == rows.end() ? rows.back() : *found;
}

uint8_t MatchHelper::MatchClampDiceLv(DiceEnum kind, int lv, int minLv) {
    // The upper limit is applied last and so wins over both lower ones. With limits of 6 and 3, a
    // level of 4 is raised to 6.
    return std::min(std::max({lv, minLv, DiceModule::Instance().InitBaseLvOf(kind)}), GameConfig::MAX_LV);
}

AIFormation MatchHelper::MatchPVEAI() const {
    const auto& tables = SpecialOpponentConfig::Instance();
    const int played = PlayerData::battleInfo().NumPVEA();
    // These first partners leave the count of lesser partners alone.
    if (played < tables.pveNewRivalCount) return tables.GetPVENewRival(played);

    const std::vector<PVEMatch> odds = tables.GetPVEMatch();
    const int playerLv = PlayerData::userInfo().playerLv;
    // The first row that reaches the player's level is taken, so the rows must be in ascending
    // order. A player above them all gets the last one.
    const auto found =
        std::ranges::find_if(odds, [playerLv](const PVEMatch& row) { return row.player_lv >= playerLv; });
    const int form = RandomUtil::GetRandomIndexByProbs((found == odds.end() ? odds.back() : *found).form_weight);

    // A reference, so the changes below go straight into the player's counters.
    uint16_t& sinceStrong = PlayerData::counterInfo().pveNoAdvancedPartner;
    // After three lesser partners the count is 3, and a draw that is not strong still turns strong
    // 60 times in 100. Either way to a strong partner starts the count again.
    if (form == PVEMatch::kStrong || (sinceStrong >= kPartnerPatience && Random::Value() < kOverdueStrongChance)) {
        sinceStrong = 0;
        return MatchPVEAI(tables.GetPVEFormationHigh());
    }
    // Saturation holds the count at its maximum; wrapping round to 0 would make the player wait
    // anew.
    sinceStrong = AddSaturated<uint16_t>(sinceStrong, 1);
    return form == PVEMatch::kEveryday ? DoMatchPVPAI(0) : MatchPVEAI(tables.GetPVEFormationLow());
}

AIFormation MatchHelper::MatchPVEAI(const std::vector<AIFormationPVE>& rows) const {
    auto partner =
        DrawForLevel(rows, &AIFormationPVE::player_lv, PlayerData::userInfo().playerLv, "there is no partner to draw");
    // The row is a copy, so the table keeps its own levels. The minimum level has to be applied
    // here, because the return value keeps only the AIFormation part.
    MatchClampDiceLv(partner);
    return partner;
}

void MatchHelper::MatchClampDiceLv(AIFormationPVE& partner) {
    for (int slot = 0; slot < AIFormation::kDeckSize; ++slot) {
        partner.dice_lvs[slot] = MatchClampDiceLv(partner.dices[slot], partner.dice_lvs[slot], partner.dice_min_lv);
    }
}

// The destructor calls this, so a reference from MathchCritical must not be kept beyond the life
// of the helper.
void MatchHelper::Dispose() {
    ConfigHelper::UnloadConfig<AIPlayerPVPConfigBean>();
    ConfigHelper::UnloadConfig<AIPlayerCriticallevelBean>();
    ConfigHelper::UnloadConfig<AIPlayerIntellevelBean>();
}

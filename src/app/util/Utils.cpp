/*
 * Holds stateless helpers of three kinds. The tutorial checks compare the step in the player's
 * record with one step, a chapter or a range. The rarity helpers turn a kind or a rarity into its
 * group, colour or text, and the last ones roll a chance and format times, counts and prices.
 */
#include "app/util/Utils.h"

#include <fmt/core.h>

#include "app/dice/DiceModule.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "engine/core/Random.h"
#include "lobby/cards/DiceInfoDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/GuideStep.h"

namespace {

bool IsGuideBetween(int firstStep, int lastStep) {
    // Read afresh at each call, so the answer changes as soon as the record moves to another step.
    const int step = PlayerData::counterInfo().GuideStepID;
    return step >= firstStep && step <= lastStep;
}

bool IsGuideAt(int step) {
    return IsGuideBetween(step, step);
}

bool IsGuideInChapter(int firstStep) {
    // Both ends of the range count, hence the minus 1: a chapter of 10 steps that starts at 20
    // ends at 29.
    return IsGuideBetween(firstStep, firstStep + GuideStep::kStepsPerChapter - 1);
}

}  // namespace

namespace Utils {

bool GuideMainAvailable() {
    // Three separate stretches of the tutorial count here, so the answer can turn false and later
    // true again as the player advances.
    return IsGuideInChapter(GuideStep::kWelcome) || GuideNewPotionAvailable() ||
           IsGuideBetween(GuideStep::kCoopUnlocked, GuideStep::kStartCoop);
}
bool GuideBattleAvailable() {
    return IsGuideInChapter(GuideStep::kFirstDuel);
}
bool GuideVirusDeadAvailable() {
    return IsGuideAt(GuideStep::kFirstKill);
}
bool GuideMergeAvailable() {
    return IsGuideAt(GuideStep::kMerge);
}
bool GuideBoxAvailable() {
    return IsGuideAt(GuideStep::kFinishFirstDuel);
}
bool GuideOpenCompletedAvailable() {
    return IsGuideAt(GuideStep::kChestOpened);
}
bool GuideNewPotionAvailable() {
    return IsGuideInChapter(GuideStep::kChestEarned);
}
bool GuideUpgradeAvailable() {
    return IsGuideAt(GuideStep::kPowerUp);
}
bool GuidePVEAvailable() {
    return IsGuideAt(GuideStep::kLastLesson);
}

RareEnum GetRareEnum(DiceEnum diceEnum) {
    return DiceModule::Instance().GetRareEnum(diceEnum);
}

const std::vector<DiceEnum>& GetAllDiceEnum(RareEnum rareEnum) {
    return DiceModule::Instance().GetDiceEnums(rareEnum);
}

Color GetRareTextColor(RareEnum rareEnum) {
    switch (rareEnum) {
        case RareEnum::RARE_MAGIC: return MagicColor;
        case RareEnum::RARE_EPIC: return EpicColor;
        case RareEnum::RARE_LEGEND: return LegendColor;
        // A rarity without a case of its own gets the normal colour, and GetRareText likewise
        // falls back to the normal text.
        default: return NormalColor;
    }
}

const std::string& GetRareText(RareEnum rareEnum) {
    switch (rareEnum) {
        case RareEnum::RARE_MAGIC: return MultiLanguageUtil::Get(TextId::RarityMagic);
        case RareEnum::RARE_EPIC: return MultiLanguageUtil::Get(TextId::RarityEpic);
        case RareEnum::RARE_LEGEND: return MultiLanguageUtil::Get(TextId::RarityLegend);
        default: return MultiLanguageUtil::Get(TextId::RarityNormal);
    }
}

void ShowPotionInfo(DiceEnum diceEnum) {
    // When no dialog comes back from Open, nothing is shown.
    if (auto* dialog = DialogManager::Open<DiceInfoDialog>(1)) dialog->Show(diceEnum, false);
}

bool SmallThanPr(float pr) {
    // So that a probability of 1 never fails by a rounding.
    constexpr float kAllowance = 0.00001f;
    return Random::Value() - kAllowance < pr;
}

std::string StrFromTimeSpan(int seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    if (seconds < kMinute) return fmt::format("00:{:02}", seconds);
    if (seconds < kHour) return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
    // The remainder is under an hour, so the call goes only one level deeper and supplies minutes
    // and seconds: 3725 gives "01", then "02:05" for the 125 left. Hours are not split into days,
    // so 90000 becomes "25:00:00".
    return fmt::format("{:02}:{}", seconds / kHour, StrFromTimeSpan(seconds % kHour));
}

std::string StrOfCount(int count) {
    // The temporary text lives until the inner call has built its own string, so the view stays
    // valid.
    return StrOfCount(std::to_string(count));
}

std::string StrOfCount(std::string_view count) {
    return fmt::format("x{}", count);
}

std::string AddBlank(std::string_view origin) {
    std::string text(origin);
    const size_t firstDigit = text.find_first_of("0123456789");
    // Only the first digit matters, and a text without digits comes back unchanged.
    if (firstDigit != text.npos) text.insert(firstDigit, 1, ' ');
    return text;
}

}  // namespace Utils

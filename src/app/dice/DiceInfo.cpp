/*
 * Gathers what the screens show about one kind of dice from its catalogue row, and turns the row's
 * text ids and enums into words on request. Init has to come first, because the name and the
 * description are read through the summary pointer that it sets.
 */
#include "app/dice/DiceInfo.h"

#include "app/dice/DiceModule.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/util/Utils.h"
#include "engine/core/EnumNames.h"

void DiceInfo::Init(int diceType, int) {
    id = diceType;
    diceEnum = static_cast<DiceEnum>(diceType);
    // Points at the catalogue's own row rather than a copy. SummaryOf throws for a kind without a
    // row.
    summary = &DiceModule::Instance().SummaryOf(diceEnum);
    detectEnum = summary->detectType;
    rareEnum = summary->rare;
    affectEnum = summary->attackType;
}

std::string DiceInfo::GetName() const {
    return MultiLanguageUtil::Get(summary->name);
}

std::string DiceInfo::GetDesc() const {
    return MultiLanguageUtil::Get(summary->desc);
}

std::string DiceInfo::GetRareName() const {
    return Utils::GetRareText(rareEnum);
}

std::string DiceInfo::GetAttackTypeName() const {
    // The names of the attack types have consecutive text ids in the order of AffectEnum: value 2
    // reads the id two after AffectPhysical.
    return MultiLanguageUtil::Get(ToInt(TextId::AffectPhysical) + ToInt(affectEnum));
}

std::string DiceInfo::GetDetectName() const {
    switch (detectEnum) {
        case DetectEnum::DETECT_NONE: return "-";
        case DetectEnum::DETECT_STRONG: return MultiLanguageUtil::Get(TextId::TargetStrong);
        case DetectEnum::DETECT_WEAK: return MultiLanguageUtil::Get(TextId::TargetWeak);
        case DetectEnum::DETECT_RANDOM: return MultiLanguageUtil::Get(TextId::TargetRandom);
        default: return MultiLanguageUtil::Get(TextId::TargetFront);
    }
}

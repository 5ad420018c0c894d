/*
 * Draws one deck entry as a badge: its picture, its level and, on the player's own side, a grey
 * tint while the next level cannot be paid for. Kind, level and cost are not stored but read
 * through host and index at each call, so Init must run before the rest.
 */
#include "battle/screens/panels/UIBattleDiceUpgradeView.h"

#include "app/config/GameConfig.h"
#include "app/dice/DiceColor.h"
#include "app/dice/DiceSpriteName.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/resources/TPAtlasManager.h"
#include "battle/fighters/Fighter.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace {

constexpr Color kTooDearTint{0.5f, 0.5f, 0.5f};

}  // namespace

void UIBattleDiceUpgradeView::Init(Fighter& fighter, int deckIndex) {
    host = fighter;
    index = deckIndex;
    RefreshDiceImg();
    RefreshDiceUpgradeLvTxt();
    OnUpgradeLvChange();
}

DiceEnum UIBattleDiceUpgradeView::Kind() const {
    return host->data->Items()[index].type;
}

int UIBattleDiceUpgradeView::Level() const {
    return host->data->Items()[index].upgradeLv;
}

bool UIBattleDiceUpgradeView::IsMaxed() const {
    return Level() >= GameConfig::MAX_UPGRADE_LV;
}

int UIBattleDiceUpgradeView::Cost() const {
    // Levels count from 1 and the costs from 0, so level 1 pays entry 0 and level 2 entry 1; at()
    // throws for a level below 1.
    return IsMaxed() ? GameConfig::UPGRADE_COST.back() : GameConfig::UPGRADE_COST.at(Level() - 1);
}

bool UIBattleDiceUpgradeView::IsTooDear() const {
    // A balance equal to the cost is enough, and a maxed entry is never too dear.
    return !IsMaxed() && host->data->spBalance < Cost();
}

void UIBattleDiceUpgradeView::RefreshDiceImg() {
    const std::string prefix(DiceSpriteName::GetSpriteName(Kind()));
    diceImg->sprite = TPAtlasManager::GetSprite("HeroAtlas", prefix + "_upgrade01");
}

void UIBattleDiceUpgradeView::RefreshDiceUpgradeLvTxt() {
    // Only the colour is set here, and only on the player's side; the wording comes from
    // OnUpgradeLvChange.
    if (host->isMe) upgradeLvTxt->color = GetLvTextColor(Kind());
}

Color UIBattleDiceUpgradeView::GetLvTextColor(DiceEnum kind) {
    return DiceColorOf(kind);
}

void UIBattleDiceUpgradeView::OnUpgradeLvChange() {
    upgradeLvTxt->SetText(IsMaxed() ? MultiLanguageUtil::Get(TextId::MaxLevel) : fmt::format("lv.{}", Level()));
    // A new level has a new cost, so the tint has to be judged again.
    OnSpBalenceChange();
}

void UIBattleDiceUpgradeView::OnSpBalenceChange() {
    diceImg->color = host->isMe && IsTooDear() ? kTooDearTint : kWhite;
}

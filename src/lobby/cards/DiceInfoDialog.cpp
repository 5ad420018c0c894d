/*
 * Shows a die's details and lets the player preview, buy or use it. Show works out the state, then
 * fills the card, the texts and the buttons in that order, since the later steps read the card.
 * The previews all go through ShowIncreases, which writes the gains and runs the arrows between
 * figure and gain, and OnUpReset clears them. OnUpLv takes the gold, has the card raise the level,
 * saves and calls Show again.
 */
#include "lobby/cards/DiceInfoDialog.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "app/dice/DiceModule.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/extensions/ValueExtension.h"
#include "lobby/cards/DiceBaseLvUpDialog.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/cards/RarityLook.h"
#include "lobby/collection/MainDialog_View1.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/ToastDialog.h"
#include "lobby/widgets/ButtonExtension.h"
#include "lobby/widgets/ButtonLongPress.h"

namespace {

constexpr const char* kNoValue = "-";
// The room that the arrows leave on either side, so that the ink around the figures does not reach them.
constexpr float kMarkerClearance = 14;

// No gain gives an empty text, which ShowIncreases takes as the sign to hide that row's arrows.
std::string IncreaseText(int format, float increase) {
    return increase == 0 ? "" : DiceInfoDialog::FormatStr(format, increase, true);
}

}  // namespace

void DiceInfoDialog::OnStarted() {
    ButtonExtension::AddClick(*btnClose, {this, &Dialog::Close});
    ButtonExtension::AddClick(*btnUse, {this, &DiceInfoDialog::OnUse});
    ButtonExtension::AddClick(*btnUpLv, {this, &DiceInfoDialog::OnUpLv});
    // The preview lasts as long as the button is held: one callback shows it on the press, the
    // other ends it on the release.
    ButtonExtension::AddLongPress(*btnPowerUp, {}, {this, &DiceInfoDialog::OnPowerDown},
                                  {this, &DiceInfoDialog::OnPowerUp});
    ButtonExtension::AddLongPress(*btnBaseLv, {}, {this, &DiceInfoDialog::OnBaseLvDown},
                                  {this, &DiceInfoDialog::OnBaseLvUp});
}

void DiceInfoDialog::OnDestroyed() {
    // The card belongs to the pool, so it goes back before the base class does its part.
    disPlayGo.ReturnToPool();
    BaseDialog::OnDestroyed();
}

DiceInfoDialog::InfoState DiceInfoDialog::CalcuState(DiceEnum diceEnum) {
    if (!PlayerData::diceBagInfo().itemsHave.contains(diceEnum)) return InfoState::ViewOnly;
    const DiceItem item = CalcuDiceItem(diceEnum);
    // Tested before the price is looked up, because the highest level has no next one.
    if (item.baseLv >= DiceDisplayGo::kMaxBaseLv) return InfoState::Owned;
    const bool hasChips = item.chipNum >= DiceModule::Instance().CostOf(diceEnum, item.baseLv + 1).chipCostLvUp;
    return hasChips ? InfoState::Upgradable : InfoState::Owned;
}

// Returns a copy, so changes to it don't reach the collection. A die not yet found gets its
// initial level and no chips.
DiceItem DiceInfoDialog::CalcuDiceItem(DiceEnum diceEnum) {
    const auto& collection = PlayerData::diceBagInfo().itemsHave;
    if (collection.contains(diceEnum)) return collection.at(diceEnum);
    return DiceItem(diceEnum, DiceModule::Instance().InitBaseLvOf(diceEnum), 0, true);
}

// Prints the magnitude, with a sign in front only on request: -0.1 as seconds with the flag gives
// "-0.1s". Percentages come as fractions and are rounded to two decimals, so 0.1234 gives
// "12.34%".
std::string DiceInfoDialog::FormatStr(int type, float val, bool needFlag) {
    const char* sign = !needFlag ? "" : val > 0 ? "+" : "-";
    if (type == SkillBean::kFormatNumber) return fmt::format("{}{:g}", sign, std::abs(val));
    if (type == SkillBean::kFormatSeconds) return fmt::format("{}{:g}s", sign, std::abs(val));
    return fmt::format("{}{:g}%", sign, std::round(std::abs(val * 100) * 100.0) / 100);
}

void DiceInfoDialog::Show(DiceEnum diceEnum, bool isShowButton) {
    // Without the buttons, even an owned die is only viewed.
    infoState = isShowButton ? CalcuState(diceEnum) : InfoState::ViewOnly;
    info = DiceModule::Instance().GetDiceInfo(diceEnum);
    skill = &DiceModule::Instance().SkillOf(diceEnum);
    OnUpReset();
    ShowCard(diceEnum);
    ShowDescription();
    ShowNumbers();
    ShowButtons();
}

void DiceInfoDialog::ShowCard(DiceEnum diceEnum) {
    // The same die keeps its card. After a level-up, BaseLvUp has already redrawn it.
    if (disPlayGo && disPlayGo->Kind() == diceEnum) return;
    disPlayGo.ReturnToPool();
    disPlayGo = DiceDisplayGo::Pop();
    const auto& collection = PlayerData::diceBagInfo().itemsHave;
    // Needs a name: with a temporary in its place, the conditional below would yield a copy, and
    // the card would no longer follow the collection's entry.
    const DiceItem unfound = CalcuDiceItem(diceEnum);
    disPlayGo->SetDisPlayDice(*disPlayRoot, collection.contains(diceEnum) ? collection.at(diceEnum) : unfound,
                              DiceDisPlayEnum::DiceInfo);
}

void DiceInfoDialog::ShowDescription() {
    RarityLook::ShowName(*txtDiceName, info.diceEnum);
    RarityLook::ShowRarity(*txtDiceRare, info.diceEnum);
    txtDiceDesc->SetText(info.GetDesc());
    txtVal1->SetText(info.GetAttackTypeName());
    txtVal4->SetText(info.GetDetectName());
}

// A name of 0 marks a parameter that isn't shown.
bool DiceInfoDialog::ShowsParam(size_t index) const {
    return index < skill->param.size() && skill->paramName.at(index) != 0;
}

void DiceInfoDialog::ShowNumbers() {
    const DiceSummaryBean& summary = *info.summary;
    // Levels are counted from the die's initial one. A die that starts at 5 and stands at 7 has
    // gained 2, so a base attack of 20 with 3 per level shows 26.
    const int levels = disPlayGo->bagDiceItemData().baseLv - DiceModule::Instance().InitBaseLvOf(info.diceEnum);
    const int attack = summary.attackBase + summary.attackBaseLvUp * levels;
    const float interval = summary.attackSpdBase + summary.attackSpdBaseLvUp * static_cast<float>(levels);
    txtVal2->SetText(attack == 0 ? kNoValue : std::to_string(attack));
    txtVal3->SetText(FloatExtension::Eq(interval, 0) ? kNoValue
                                                     : FormatStr(SkillBean::kFormatSeconds, interval, false));

    const auto showParam = [&](size_t index, Text& title, Text& value) {
        // Dashes go in first, so a missing parameter doesn't keep the texts of the die shown
        // before.
        title.SetText(kNoValue);
        value.SetText(kNoValue);
        if (!ShowsParam(index)) return;
        title.SetText(MultiLanguageUtil::Get(skill->paramName[index]));
        const float number = skill->param[index] + skill->paramLvUp[index] * static_cast<float>(levels);
        value.SetText(FormatStr(skill->paramFormat[index], number, false));
    };
    showParam(0, *txtTitle5, *txtVal5);
    showParam(1, *txtTitle6, *txtVal6);
    txtCrit->SetText(MultiLanguageUtil::Format(TextId::GlobalCritical, PlayerData::diceBagInfo().CrtPercent()));
}

void DiceInfoDialog::ShowButtons() {
    const bool isUpgradable = infoState == InfoState::Upgradable;
    const bool isComplete = disPlayGo->bagDiceItemData().baseLv >= DiceDisplayGo::kMaxBaseLv;
    btnUse->node.SetActive(infoState != InfoState::ViewOnly);
    btnUpLv->node.SetActive(isUpgradable);
    // An upgradable die shows its gains all the time, so it needs no button to hold for them; an
    // owned die at the highest level has none to show.
    btnBaseLv->node.SetActive(infoState == InfoState::ViewOnly || (!isUpgradable && !isComplete));
    const bool showsActions = btnUse->node.IsActiveSelf() || btnUpLv->node.IsActiveSelf();
    // Worked out from the full height, not the current one, so repeated calls don't shrink the
    // panel further.
    panel->SetSize({panel->Size().x, kPanelHeight - (showsActions ? 0 : actionsBand)});
    if (!isUpgradable) return;
    // The card set costBean when it drew its chips; an upgradable die is below the highest level,
    // so there is a price.
    txtCost->SetText(std::to_string(disPlayGo->costBean->coinCostLvUp));
    OnBaseLvDown();
}

void DiceInfoDialog::OnBaseLvDown() {
    const auto& costs = DiceModule::Instance().DiceCostDic().at(info.rareEnum);
    int nextLevel = disPlayGo->bagDiceItemData().baseLv + 1;
    if (!PlayerData::diceBagInfo().itemsHave.contains(info.diceEnum)) {
        // For a die not owned, the preview takes the first row that raises the critical chance, or
        // level 1 if none does. If rows 1 and 2 give 0 and row 3 gives 0.02, level 3 is taken.
        const auto firstGain = std::ranges::find_if(costs, [](const auto& row) { return row.second.crtLvUp > 0; });
        nextLevel = firstGain == costs.end() ? 1 : firstGain->first;
    }
    crit->SetActive(true);
    txtCritInc->SetText(
        nextLevel < std::ssize(costs) ? FormatStr(SkillBean::kFormatPercent, costs.at(nextLevel).crtLvUp, true) : "");
    ShowIncreases({static_cast<float>(info.summary->attackBaseLvUp), info.summary->attackSpdBaseLvUp, skill->paramLvUp},
                  textures[1]);
}

void DiceInfoDialog::OnPowerDown() {
    // Clears the level-up preview first, as the critical gain has no part in this one.
    OnUpReset();
    ShowIncreases({static_cast<float>(info.summary->attackBaseUpgradeUp),
                   static_cast<float>(info.summary->attackSpdBaseUpgradeUp), skill->paramUpgradeUp},
                  textures[0]);
}

void DiceInfoDialog::OnPowerUp() {
    OnUpReset();
    // An upgradable die gets back the level-up preview that ShowButtons had put there.
    if (infoState == InfoState::Upgradable) OnBaseLvDown();
}

void DiceInfoDialog::ShowIncreases(const Increases& increases, Sprite texture) {
    const auto ofParam = [&](size_t index) {
        return ShowsParam(index) ? IncreaseText(skill->paramFormat[index], increases.params[index]) : "";
    };
    // The order is that of the rows on screen: attack, interval and the two parameters.
    // ValueTexts, IncreaseTexts and vfxs must keep the same order.
    const std::array texts{IncreaseText(SkillBean::kFormatNumber, increases.attack),
                           IncreaseText(SkillBean::kFormatSeconds, increases.interval), ofParam(0), ofParam(1)};
    for (size_t row = 0; row < texts.size(); ++row) {
        IncreaseTexts()[row]->SetText(texts[row]);
        vfxs[row]->sprite = texture;
        vfxs[row]->node.SetActive(!texts[row].empty());
        // Measures the texts, so it has to come after the new one is set.
        FitMarker(*vfxs[row], *ValueTexts()[row], *IncreaseTexts()[row]);
    }
    const auto scrollMarkers = [this](float shift) {
        for (Image* marker : vfxs) marker->scroll.x = shift;
    };
    // The old tween has to go first, or two would drive the same arrows.
    tweener.Kill();
    tweener = Tweens::Value(*this, 0, -1, 1, scrollMarkers).SetEase(Ease::Linear).SetLoops(Tween::kEndless);
}

void DiceInfoDialog::FitMarker(Image& marker, const Text& value, const Text& increase) {
    // The three lie side by side in the row, so their rectangles can be compared in the row's own space.
    const float left = value.node.LocalPosition().x + value.TextRect().max.x + kMarkerClearance;
    const float right = increase.node.LocalPosition().x + increase.TextRect().min.x - kMarkerClearance;
    // The chevrons are drawn a little larger or smaller so that a whole number of them fills the room, and the strip
    // never ends on a cut one.
    const float room = std::max(0.0f, right - left);
    const float drawn = marker.sprite.Size().x;
    // If the value ends at 86 and the gain begins at 184, the clearance leaves 100 to 170, a room
    // of 70. With a sprite 32 wide, 70 / 32 rounds to 2 chevrons of 35 each, a scale of about
    // 1.09. At least one is drawn, so a room of 10 squeezes a single chevron to 10.
    const float chevron = drawn > 0 ? room / std::max(1.0f, std::round(room / drawn)) : room;
    if (drawn > 0 && chevron > 0) marker.detailScale = chevron / drawn;
    Node& arrows = marker.node;
    arrows.SetSize({room, drawn > 0 ? marker.sprite.Size().y * marker.detailScale : arrows.Size().y});
    arrows.SetLocalPosition({(left + right) / 2, arrows.LocalPosition().y});
}

void DiceInfoDialog::OnUpReset() {
    tweener.Kill();
    crit->SetActive(false);
    for (Image* marker : vfxs) marker->node.SetActive(false);
    for (Text* increase : IncreaseTexts()) increase->SetText("");
}

void DiceInfoDialog::OnUpLv() {
    // The collection may have been replaced since the button was shown.
    if (Status() != DialogStatus::Opened || CalcuState(info.diceEnum) != InfoState::Upgradable) return;
    // Refreshes costBean from the current entry, so that the gold and the chips are taken at the
    // price of the level now due.
    disPlayGo->SetProgress(true);
    // The gold is taken first; if it doesn't suffice, the chips and the level stay as they were.
    if (!PlayerData::userInfo().ConsumeGold(disPlayGo->costBean->coinCostLvUp, CoinChangeReasonEnum::UpDiceLv)) {
        ToastDialog::ShowToast(MultiLanguageUtil::Get(TextId::NotEnoughGold));
        return;
    }
    // Read before BaseLvUp, which raises the level in the same entry.
    const int oldLevel = disPlayGo->bagDiceItemData().baseLv;
    disPlayGo->BaseLvUp();
    // Saved once the gold, the chips and the level have all changed, so that the record holds them
    // together.
    PlayerData::SaveAll();
    // Works out the state anew, since the chips left may no longer reach the next level.
    Show(info.diceEnum);
    DialogManager::Open<DiceBaseLvUpDialog>(2)->Show(info.diceEnum, oldLevel, oldLevel + 1);
}

void DiceInfoDialog::OnUse() {
    // A tap in any state but Opened is ignored.
    if (Status() != DialogStatus::Opened) return;
    Close();
    MainDialog_View1::Instance->OnChangeToDragInField(true, disPlayGo);
}

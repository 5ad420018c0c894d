/*
 * Draws one die as a pooled card and handles its taps, its level-up and its return to the pool.
 * SetDisPlayDice reads the flags set beforehand, keeps a copy of the item and lets SetStyle choose
 * the parts to show. The chips on both kinds of card go through ShowChips, which also stores in
 * costBean the price that BaseLvUp deducts. OnRecycle resets the flags and removes the listener
 * and added components before the card is reused.
 */
#include "lobby/cards/DiceDisplayGo.h"

#include <fmt/core.h>

#include "app/dice/DiceModule.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "app/tasks/TaskModule.h"
#include "app/util/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "framework/events/EventManager.h"
#include "framework/pools/PoolHelper.h"
#include "lobby/cards/DiceInfoDialog.h"
#include "lobby/cards/DisPlayDiceDragMove.h"
#include "lobby/cards/RarityLook.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/widgets/BetterSlider.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

constexpr RarityLook::Sprites kCardFrames{"frm09", "frm10", "frm11", "frm12"};
constexpr RarityLook::Sprites kRevealFrames{"frm99", "frm100", "frm101", "frm102"};
constexpr RarityLook::Sprites kLevelBadges{"icn_lv_hero_01", "icn_lv_hero_02", "icn_lv_hero_03", "icn_lv_hero_04"};

}  // namespace

DiceDisplayGo& DiceDisplayGo::Pop(std::string_view pool) {
    return PoolHelper::InitPool<DiceDisplayGo>(pool, kFolder).Pop(pool);
}

// Looks the die up on each call instead of keeping a pointer into the collection. When the die
// isn't there, or the card was given a loose item, the card's own copy is returned, and changes to
// it don't reach the collection.
DiceItem& DiceDisplayGo::bagDiceItemData() {
    auto& collection = PlayerData::diceBagInfo().itemsHave;
    return followsCollection && collection.contains(Kind()) ? collection.at(Kind()) : givenItem;
}

void DiceDisplayGo::SetDisPlayDice(Node& root, const DiceItem& diceItem, DiceDisPlayEnum displayEnum) {
    const auto& collection = PlayerData::diceBagInfo().itemsHave;
    // Compares addresses, not contents: a caller that passes a copy of an entry gets a card that
    // doesn't follow the collection.
    followsCollection = collection.contains(diceItem.type) && &collection.at(diceItem.type) == &diceItem;
    // Has to come before anything that calls Kind(), which reads this copy.
    givenItem = diceItem;
    node.SetParent(root);
    node.SetAnchor({0.5f, 0.5f}).SetLocalPosition({}).SetScale(1);
    newObject->SetActive(isOpen && diceItem.isNew);

    const bool isSmall = displayEnum == DiceDisPlayEnum::Piece || displayEnum == DiceDisPlayEnum::DiceTip;
    imgDice->sprite = DiceModule::Instance().GetCardSpriteOfDice(Kind());
    imgDice->node.SetScale(isSmall ? otherScaleNum : normalScaleNum).name = EnumName(Kind());
    SetStyle(displayEnum);
    imgBG->node.SetActive(showBG);
    SetBG(diceItem);
    node.SetActive(true);
    // Has to follow SetStyle and the frame, because for a card just won it hides the chips and the
    // frame again and shows the other set.
    SetOpenStatus(isOpen);

    SetNewStatus(isCount && diceItem.isNew);
    // OnRecycle looks at isCount to decide whether to remove this listener, so the flag must not
    // change while the card is in use.
    if (!isCount) return;
    if (diceItem.isNew) ++PlayerData::userInfo().newNum;
    EventManager::AddEvent(EventID::NEW_STATUS_CHANGE, this, &DiceDisplayGo::ChangeNewLabelStatus);
}

void DiceDisplayGo::SetStyle(DiceDisPlayEnum displayEnum) {
    using enum DiceDisPlayEnum;
    const auto isOneOf = [displayEnum](auto... styles) { return ((displayEnum == styles) || ...); };
    const bool isOwned = PlayerData::diceBagInfo().itemsHave.contains(Kind());
    diceDisPlayEnum = displayEnum;
    SetProgress(isOneOf(Piece, DiceInfo, DragToInField, UnLock));
    // A reward or the detail dialog shows the level only of a die the player owns. Of the other
    // styles, Lock and DiceTip hide it and the rest show it.
    SetBaseLv(isOneOf(Piece, DiceInfo) ? isOwned : !isOneOf(Lock, DiceTip));
    SetLock(displayEnum == Lock);
    // Taps are only ever switched on here; OnRecycle switches them off.
    if (isOneOf(InField, DragToInField, Lock, UnLock)) SetTakesTaps(true);
    if (displayEnum == DragToInField && !move) move = node.Add<DisPlayDiceDragMove>();
}

void DiceDisplayGo::SetTakesTaps(bool takesTaps) {
    node.catchesPointer = imgBG->node.catchesPointer = imgDice->node.catchesPointer = takesTaps;
}

void DiceDisplayGo::OpenDetailOnTap() {
    // The die is read at the time of the tap, not when the handler is added. OnRecycle removes the
    // button.
    ButtonExtension::AddClick(node.Add<Button>(), {this, [this] { Utils::ShowPotionInfo(Kind()); }});
}

void DiceDisplayGo::SetBG(const DiceItem& diceItem) {
    imgBG->sprite = RarityLook::Pick(kCardFrames, diceItem.type);
}

void DiceDisplayGo::SetBaseLv(bool state) {
    sptLv->node.SetActive(state);
    if (!state) return;
    txtLv->SetText(std::to_string(bagDiceItemData().baseLv));
    sptLv->sprite = RarityLook::Pick(kLevelBadges, Kind(), "BattleFieldAtlas");
}

void DiceDisplayGo::SetLock(bool state) {
    imgLock->SetActive(state);
    imgDice->tone = imgBG->tone = state ? Tone::HalfGrey : Tone::Normal;
}

void DiceDisplayGo::SetNewStatus(bool status) {
    newLabel->SetActive(status);
}

void DiceDisplayGo::ChangeNewLabelStatus() {
    SetNewStatus(bagDiceItemData().isNew);
}

// True when the chips reach the next level.
bool DiceDisplayGo::ShowChips(BetterSlider& bar, Image& fill, Text& count, Image& mark) {
    const DiceItem& item = bagDiceItemData();
    const bool isComplete = item.baseLv >= kMaxBaseLv;
    // The highest level has no next price, so costBean is left alone there, and the isComplete
    // tests below keep it from being read.
    if (!isComplete) costBean = &DiceModule::Instance().CostOf(Kind(), item.baseLv + 1);
    const bool isFull = isComplete || item.chipNum >= costBean->chipCostLvUp;

    // The bar stops at full while the text keeps the real count: with a price of 40, 30 chips give
    // 0.75 and "30/40", and 50 chips give 1 and "50/40".
    bar.SetValue(isFull ? 1 : static_cast<float>(item.chipNum) / static_cast<float>(costBean->chipCostLvUp));
    count.SetText(isComplete ? "MAX" : fmt::format("{0}/{1}", item.chipNum, costBean->chipCostLvUp));
    fill.sprite = TPAtlasManager::GetSprite("MainUIAtlas", isFull ? "frm34" : "frm33");
    mark.sprite = TPAtlasManager::GetSprite("MainUIAtlas", isFull ? "elm44" : "elm43");
    // A die at the highest level has a full bar but nothing left to buy.
    return isFull && !isComplete;
}

void DiceDisplayGo::SetProgress(bool state) {
    progress->SetActive(state);
    // With `state` false ShowChips doesn't run, so costBean keeps its former value.
    SetUpgradableLook(state && ShowChips(*sld, *imgSldForeBG, *txtNum, *upMark));
    if (canUpLv && isCount) ++PlayerData::userInfo().upgradeableNum;
    ChangeProgressPosition(canUpLv);
}

void DiceDisplayGo::SetUpgradableLook(bool isOn) {
    canUpLv = isOn;
    upAnimation->SetEnabled(isOn);
    imgLight1->node.SetActive(isOn);
    light1->SetEnabled(isOn);
}

// Moves the bar and the count aside to make room for the mark. The positions are absolute, so
// repeated calls don't add up.
void DiceDisplayGo::ChangeProgressPosition(bool canUp) {
    constexpr float kBarShift = 3, kCountShift = 6.5f;
    upMark->node.SetActive(canUp);
    progress->SetLocalPosition({canUp ? kBarShift : 0, progress->LocalPosition().y});
    txtNum->node.SetLocalPosition({canUp ? kCountShift : 0, 0});
}

void DiceDisplayGo::SetOpenStatus(bool isOpened) {
    if (isShowAll) SetBaseLv(false);
    for (Node* part : {&imgOpenBG->node, openProgress.Get(), flag.Get()}) part->SetActive(isOpened);
    if (!isOpened) return;

    // Also clears canUpLv. The second bar below calls ShowChips directly, so a won card can light
    // up as upgradable while canUpLv stays false.
    SetProgress(false);
    imgBG->node.SetActive(false);
    txtGetNum->SetText(Utils::StrOfCount(getNumber));
    imgOpenBG->sprite = RarityLook::Pick(kRevealFrames, Kind());
    const bool isUpgradable = ShowChips(*sldOpen, *imgSldOpenForeBG, *txtOpenNum, *upOpenMark);
    imgLight2->node.SetActive(isUpgradable);
    light2->SetEnabled(isUpgradable);
}

// The caller must have made sure that the chips suffice and that costBean holds the price of the
// next level, as SetProgress(true) does.
void DiceDisplayGo::BaseLvUp() {
    DiceItem& item = bagDiceItemData();
    if (item.baseLv >= kMaxBaseLv) return;
    const int level = ++item.baseLv;
    // Has to come before SetProgress below, which moves costBean on to the following level. With
    // 50 chips and a price of 40, 10 remain.
    item.chipNum -= costBean->chipCostLvUp;
    PlayerData::diceBagInfo().RefreshCrt();
    AnalyticsInfo& analytics = PlayerData::analyticsInfo();
    const int oldUpgrades = analytics.diceUpLvTimes;
    // The counter stays at its maximum instead of overflowing.
    const int upgrades = analytics.diceUpLvTimes = AddSaturated(oldUpgrades, 1);
    txtLv->SetText(std::to_string(level));
    SetProgress(true);

    // Taken before the event, so that what follows doesn't depend on what the listeners do to this
    // card.
    const DiceEnum kind = Kind();
    EventManager::InvokeEvent(EventID::BASELVUP_CHANGED);
    AnalyticsUtil::LogForPlayer("User_DiceUpLvTimesChange", {{"num_old", oldUpgrades}, {"num_new", upgrades}});
    AnalyticsUtil::LogForPlayer("DiceUpLvChange", {{"num_old", level - 1}, {"num_new", level}});
    TaskModule::Instance().OnTaskProcess(TaskType::DiceLvUp, TaskBattleType::None, ToInt(kind));
}

void DiceDisplayGo::OnPointerClick(const PointerEvent&) {
    switch (diceDisPlayEnum) {
        case DiceDisPlayEnum::InField:
            return EventManager::InvokeEvent<DiceDisplayGo&>(EventID::DISPLAY_DICEGROUP_DICEITEM_ONCLICK, *this);
        case DiceDisPlayEnum::UnLock:
            return EventManager::InvokeEvent<DiceDisplayGo&>(EventID::DISPLAYDICE_ONCLICK, *this);
        case DiceDisPlayEnum::Lock: return DialogManager::Open<DiceInfoDialog>()->Show(Kind());
        default: return;
    }
}

void DiceDisplayGo::OnRecycle() {
    // Reads isCount, so it has to come before the flags are cleared.
    if (isCount) EventManager::RemoveEvent(EventID::NEW_STATUS_CHANGE, this, &DiceDisplayGo::ChangeNewLabelStatus);
    isOpen = isCount = showBG = isShowAll = false;
    SetUpgradableLook(false);
    imgLight2->node.SetActive(false);
    light2->SetEnabled(false);
    // The card's next user must not inherit what its last one added.
    if (auto* button = node.Get<Button>()) node.Remove(*button);
    // Clears `move` as well, so that the next DragToInField style adds a new component.
    if (move) node.Remove(*std::exchange(move, nullptr));
    node.sorting.reset();
    SetTakesTaps(false);
    MonoRecycleItem::OnRecycle();
}

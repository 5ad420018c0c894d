/*
 * Runs a page with a deck row, a grid of owned and missing dice, and a placing mode that puts a
 * chosen die into the current deck. Player data holds the truth: cards are leased from a pool and
 * made anew from it rather than patched. OnStarted fills the grid's order, sets up the tabs,
 * builds the grid and then listens for events; OnDestroyed takes the same listeners off. Taps and
 * drops both end in AddDiceToDiceGroup, which edits the deck, saves it, redraws the row and leaves
 * placing mode.
 */
#include "lobby/collection/MainDialog_View1.h"

#include <algorithm>

#include "app/dice/DiceModule.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "app/util/Utils.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/EventManager.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/cards/DisPlayDiceDragMove.h"
#include "lobby/cards/DisPlayDiceTip.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/DialogRoot.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/guide/GuideProgress.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/widgets/ButtonExtension.h"
#include "lobby/widgets/ToggleMenu.h"
#include "services/server/UserProgressTools.h"

namespace {

void ShowSelectedTab(const ToggleMenu& menu, int selected, std::string_view selectedFace, std::string_view plainFace) {
    for (int i = 0; i < std::ssize(menu.btns); ++i) {
        menu.btns[i]->image->sprite =
            TPAtlasManager::GetSprite("MainUIAtlas", i == selected ? selectedFace : plainFace);
    }
}

}  // namespace

// One list serves both adding and removing, so no listener can be left behind. BASELVUP_CHANGED
// stands here twice because it redraws both the deck row and the grid.
void MainDialog_View1::ForEachListener(auto visit) {
    visit(EventID::DISPLAYDICE_ONCLICK, &MainDialog_View1::OnClickAt);
    visit(EventID::DISPLAY_DICEGROUP_DICEITEM_ONCLICK, &MainDialog_View1::OnDidClickDiceInDiceGroup);
    visit(EventID::DISPLAYDICE_DRAGEND, &MainDialog_View1::OnDisPlayDiceDragEnd);
    visit(EventID::BASELVUP_CHANGED, &MainDialog_View1::RefreshDiceItems);
    visit(EventID::BASELVUP_CHANGED, &MainDialog_View1::InitDiceBagList);
    visit(EventID::DICEBAG_CHANGED, &MainDialog_View1::InitDiceBagList);
    visit(EventID::ON_PROGRESS_COVER, &MainDialog_View1::OnCollectionReplaced);
    visit(EventID::AMEND_CANVAS, &MainDialog_View1::AmendCanvas);
}

void MainDialog_View1::OnStarted() {
    Instance = this;
    // Must come before InitDiceBagList, which makes one card for each kind in `order`.
    SetDiceOrder();
    toggleMenu1->Init({this, [this](int index, int) { ShowSelectedTab(*toggleMenu1, index, "frm26", "frm27"); }});
    toggleMenu2->Init({this, [this](int index, int) { SelectDeck(index); }});
    toggleMenu1->Select(0);
    toggleMenu2->Select(0);
    InitDiceBagList();
    ButtonExtension::AddClick(*btnCancel, {this, [this] { OnChangeToDragInField(false); }});
    ButtonExtension::AddClick(*btnRateTips, {this, &MainDialog_View1::ShowTips});
    ForEachListener([this](EventID event, auto method) { EventManager::AddEvent(event, this, method); });
}

void MainDialog_View1::OnDestroyed() {
    ForEachListener([this](EventID event, auto method) { EventManager::RemoveEvent(event, this, method); });
}

void MainDialog_View1::SetDiceOrder() {
    order.clear();
    for (const RareEnum rarity : EnumValues<RareEnum>()) {
        const auto& kinds = DiceModule::Instance().GetDiceEnums(rarity);
        order.insert(order.end(), kinds.begin(), kinds.end());
    }
}

int MainDialog_View1::GetRareNumber(RareEnum rareEnum) {
    return static_cast<int>(DiceModule::Instance().GetDiceEnums(rareEnum).size());
}

// The index goes into the player data first, because RefreshDiceItems reads the deck from there
// and takes no argument.
void MainDialog_View1::SelectDeck(int index) {
    ShowSelectedTab(*toggleMenu2, index, "frm29", "frm30");
    PlayerData::diceBagInfo().curGroupIdx = index;
    RefreshDiceItems();
}

void MainDialog_View1::OnCollectionReplaced() {
    // The die that was being placed may not be in the new collection.
    OnChangeToDragInField(false);
    // Forgetting the selected tab makes Select count the deck as a new choice even if its index is
    // the same, so the row is redrawn from the new collection.
    toggleMenu2->selectedIdx = ToggleMenu::kNone;
    toggleMenu2->Select(PlayerData::diceBagInfo().curGroupIdx);
    InitDiceBagList();
}

// The tip goes first, since the card it belongs to is about to return to the pool. Both totals are
// zeroed before any card is placed, and ARRAY_STATUS_CHANGE goes out only when the grid is
// complete.
void MainDialog_View1::InitDiceBagList() {
    HideTip();
    for (OrderDice& entry : orderDices) entry.item.ReturnToPool();
    orderDices.clear();
    UserInfo& user = PlayerData::userInfo();
    user.newNum = user.upgradeableNum = 0;
    for (const DiceEnum kind : order) orderDices.push_back(PlaceInGrid(kind));
    lockedHeading->SetActive(LockRoot->ChildCount() > 0);
    Layout::Rebuild(*content);
    EventManager::InvokeEvent(EventID::ARRAY_STATUS_CHANGE);
}

// A kind that is not owned is shown as an item at its initial base level under LockRoot. It
// returns early, so it is neither marked for counting nor listed as new.
MainDialog_View1::OrderDice MainDialog_View1::PlaceInGrid(DiceEnum kind) {
    const auto& collection = PlayerData::diceBagInfo().itemsHave;
    DiceDisplayGo& card = DiceDisplayGo::Pop();
    card.showBG = true;
    if (!collection.contains(kind)) {
        card.SetDisPlayDice(*LockRoot, DiceItem(kind, DiceModule::Instance().InitBaseLvOf(kind)),
                            DiceDisPlayEnum::Lock);
        return {false, card};
    }
    card.isCount = true;
    // Rebuilding before RefreshNewStatus can list a kind twice. That does no harm, as the flag is
    // only set to false.
    if (collection.at(kind).isNew) diceItemList.push_back(kind);
    if (kind == DiceEnum::DICE_POISON && Utils::GuideNewPotionAvailable()) guideDice = card.node;
    card.SetDisPlayDice(*UnlockRoot, collection.at(kind), DiceDisPlayEnum::UnLock);
    return {true, card};
}

// Each kind in the current deck must be in itemsHave, because it is looked up with at().
void MainDialog_View1::RefreshDiceItems() {
    DiceBagInfo& bag = PlayerData::diceBagInfo();
    for (int slot = 0; slot < DiceGroup::kSize; ++slot) {
        Lease<DiceDisplayGo>& card = diceItems[slot];
        card.ReturnToPool();
        card = DiceDisplayGo::Pop();
        card->OpenDetailOnTap();
        card->SetDisPlayDice(*diceItemRoot, bag.itemsHave.at(bag.CurGroup().items.at(slot)), DiceDisPlayEnum::InField);
        // The new card may join the row behind the old cards of later slots, so its place is set
        // explicitly.
        card->node.SetSiblingIndex(slot);
    }
    Layout::Rebuild(*diceItemRoot);
    if (MainDialog_View2::Instance) MainDialog_View2::Instance->RefreshDiceItems();
}

void MainDialog_View1::OnClickAt(DiceDisplayGo& card) {
    disPlayTip->OnClickAt(card);
    ScrollTo(card.node);
    GuideProgress::AdvanceLesson(GuideStep::kPickDie, GuideStep::kUseDie, "step_new_normal_210");
}

// Moves the list so that the card rests 50 units above the middle of the view. In a view of 760, a
// card at y -900 wants -380 + 900 + 50 = 570, which leaves it 330 below the view's top. With
// content 1200 high only 440 can be reached, so 440 is used; a card at -200 wants -130 and gets 0.
// The inner max keeps the upper bound from falling below 0 when the content is shorter than the
// view.
void MainDialog_View1::ScrollTo(const Node& card) {
    constexpr float kAboveMiddle = 50, kSeconds = 0.3f;
    const float viewHeight = content->Parent()->Size().y;
    const float wanted = -viewHeight / 2 - content->WorldToLocal(card.WorldPosition()).y + kAboveMiddle;
    const float reachable = std::clamp(wanted, 0.0f, std::max(content->Size().y - viewHeight, 0.0f));
    // Leftover momentum or an earlier tween would pull against the new movement.
    scrollRect->StopMovement();
    scrolling.Kill();
    scrolling = Tweens::MoveAnchored(*content, {content->AnchoredPosition().x, reachable}, kSeconds);
}

// The last panel's own active flag is the only record of the mode, so nothing else may switch that
// panel.
bool MainDialog_View1::IsPlacing() const {
    return contents.back()->IsActiveSelf();
}

// Starting needs a card. Stopping returns early and leaves dragDice leased under its hidden panel
// until the next start replaces it.
void MainDialog_View1::OnChangeToDragInField(bool toDragInField, DiceDisplayGo* diceDisplayGo) {
    for (Node* panel : contents) panel->SetActive((panel == contents.back()) == toDragInField);
    if (!toDragInField) return;
    const DiceItem& item = Ref(diceDisplayGo)->bagDiceItemData();
    dragDice.ReturnToPool();
    dragDice = DiceDisplayGo::Pop();
    dragDice->SetDisPlayDice(*dragDiceItemRoot, item, DiceDisPlayEnum::DragToInField);
}

// Other cards' taps are ignored: the card must sit in this page's own row, and a die must be
// waiting to be placed.
void MainDialog_View1::OnDidClickDiceInDiceGroup(DiceDisplayGo& target) {
    if (IsPlacing() && target.node.Parent() == diceItemRoot) AddDiceToDiceGroup(*dragDice, target);
}

void MainDialog_View1::OnDisPlayDiceDragEnd(DisPlayDiceDragMove& mover) {
    AddDiceToDiceGroup(*mover.dragedDice, *mover.desDice);
}

void MainDialog_View1::AddDiceToDiceGroup(const DiceDisplayGo& from, const DiceDisplayGo& to) {
    GuideProgress::AdvanceLesson(GuideStep::kPlaceDie, GuideStep::kDiePlaced, "step_new_normal_240");
    DiceBagInfo& bag = PlayerData::diceBagInfo();
    // With the deck A B C, placing D on B gives A D C, and placing B on C gives A C B. The `else`
    // keeps a slot that was just changed from being changed back. Placing a die on itself changes
    // nothing.
    for (DiceEnum& kind : bag.CurGroup().items) {
        if (kind == from.Kind()) {
            kind = to.Kind();
        } else if (kind == to.Kind()) {
            kind = from.Kind();
        }
    }
    bag.Save();
    // `to` may be a card of this row, which goes back to the pool here, so its kind must not be
    // read afterwards.
    RefreshDiceItems();
    OnChangeToDragInField(false);
    UserProgressTools::SaveProgress(false);
}

// Taking the list leaves it empty for the next build. A kind may have gone from the collection
// since the grid was built, hence the check. Only the flags change; the cards are not redrawn
// here.
void MainDialog_View1::RefreshNewStatus() {
    auto& collection = PlayerData::diceBagInfo().itemsHave;
    for (const DiceEnum kind : std::exchange(diceItemList, {})) {
        if (collection.contains(kind)) collection.at(kind).isNew = false;
    }
}

void MainDialog_View1::ResetContent() {
    if (IsPlacing()) OnChangeToDragInField(false);
}

void MainDialog_View1::ScrollToTop() {
    scrollRect->StopMovement();
    // A running ScrollTo would otherwise drag the list away from the top again.
    scrolling.Kill();
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void MainDialog_View1::HideTip() {
    disPlayTip->Hide();
}

void MainDialog_View1::AmendCanvas() {
    constexpr Sorting kOverTheLobby = DialogRoot::SortingAt(10);
    // Order 10 is where dialog layer 1 sorts, at ten orders per layer. The stand and the card's
    // root inside it get the same value.
    dragDiceItemRoot->sorting = contents.back()->Child(2).sorting = kOverTheLobby;
    disPlayTip->btnUse->node.sorting.reset();
}

void MainDialog_View1::ShowTips() {
    const std::string help = MultiLanguageUtil::Format(TextId::CriticalHelp, PlayerData::diceBagInfo().CrtPercent());
    DialogManager::Open<MessageBoxDialog>()
        ->ShowMessage(help, MessageBoxDialog::BtnType::NONE)
        .SetTitle(MultiLanguageUtil::Get(TextId::CriticalHelpTitle));
}

/*
 * Wires the buttons of the advice list: one item opens the merging tips over it, while others
 * close it and turn the lobby to the collection page.
 */
#include "lobby/guide/HowToPlayDialog.h"

#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/GuideTipDialog.h"
#include "lobby/shell/BottomMenu.h"
#include "lobby/widgets/ButtonExtension.h"
#include "lobby/widgets/PageView.h"

namespace {

void ExplainMerging() {
    if (auto* tips = DialogManager::Open<GuideTipDialog>(GuideTipDialog::kLayer)) tips->ShowContent(0);
}

void LeaveForCollection() {
    PageView::Instance->PageTo(BottomMenu::kCollectionPage);
    DialogManager::Close<HowToPlayDialog>();
}

}  // namespace

void HowToPlayDialog::OnStarted() {
    ButtonExtension::AddClick(*closeBtn, {this, &Dialog::Close});
}

void HowToPlayItem::OnStarted() {
    // An item without a type returns before its button is touched.
    if (type == PlayType::NONE) return;
    // ARRAY and UPGRADE both lead to the collection.
    ButtonExtension::AddClick(*confirmBtn, type == PlayType::MERGE ? ExplainMerging : LeaveForCollection);
}

/*
 * Runs the pages that explain merging and holds the battle still while they are open. Starting
 * wires the buttons, draws the player's deck and pauses; page turns go through TurnTo, which keeps
 * curPage and the display together. While the animation runs, fixed ticks roll new results for its
 * picture. SetGuideMode is called after opening and makes the tutorial's stricter form. Closing
 * counts the showing, keeps the wish to skip, moves the tutorial on if it was waiting for this,
 * and lets the battle go on.
 */
#include "lobby/guide/GuideTipDialog.h"

#include "app/dice/DiceModule.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "battle/core/BattleModule.h"
#include "battle/screens/BattleFieldDialog.h"
#include "battle/screens/BattleFieldPVEDialog.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/draw/Image.h"
#include "framework/events/EventManager.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

constexpr int kMovingPage = 1, kLastPage = GuideTipDialog::kPageCount - 1;

Sprite GuideSprite(std::string_view name) {
    return TPAtlasManager::GetSprite("GuideAtlas", name);
}

void CountTipShown() {
    int& shown = PlayerData::counterInfo().TipsShow;
    shown = AddSaturated(shown, 1);
    // Over the lobby neither screen exists, and only the count goes up.
    if (BattleFieldDialog::instance) BattleFieldDialog::instance->hasShowTips = true;
    if (BattleFieldPVEDialog::instance) BattleFieldPVEDialog::instance->hasShowTips = true;
}

}  // namespace

void GuideTipDialog::OnStarted() {
    ButtonExtension::AddClick(*btnClose, {this, &Dialog::Close});
    ButtonExtension::AddClick(*btnSkip, {this, &GuideTipDialog::ToggleSkip});
    ButtonExtension::AddClick(*btnCover, {this, &GuideTipDialog::MoveToNext});
    for (int page = 0; page < kPageCount; ++page) {
        // The page is captured by value, so each dot keeps its own number after the loop has moved
        // on.
        ButtonExtension::AddClick(*switches[page], {this, [this, page] { TurnTo(page); }});
    }
    ShowDeck();
    BattleModule::PauseBattle();
}

void GuideTipDialog::ShowDeck() {
    deck = PlayerData::diceBagInfo().CurGroup().items;
    // A longer deck is cut to the pictures there are, so that no kind is rolled that the row does
    // not show.
    if (deck.size() > imgChoices.size()) deck.resize(imgChoices.size());
    if (deck.empty()) return;
    for (const Ref<Image>& twin : imgTwins) twin->sprite = DiceModule::Instance().GetSpriteOfDice(deck.front());
    for (size_t i = 0; i < imgChoices.size(); ++i) {
        imgChoices[i]->node.SetActive(i < deck.size());
        if (i < deck.size()) imgChoices[i]->sprite = DiceModule::Instance().GetSpriteOfDice(deck[i]);
    }
    // Gives the result a picture before the animation reaches its first roll.
    ChangeImageResult();
}

void GuideTipDialog::SetGuideMode() {
    AnalyticsUtil::Log("step_new_normal_130");
    // Set before TurnTo, because ShowContent reads it to decide about the close button.
    isGuideMode = true;
    skipGo->SetActive(false);
    btnClose->node.SetActive(false);
    btnCover->node.SetActive(true);
    TurnTo(0);
}

void GuideTipDialog::ShowContent(int page) {
    // The button that SetGuideMode hid comes back on the last page, and stays if the player turns
    // back from there.
    if (isGuideMode && page == kLastPage) btnClose->node.SetActive(true);
    animator->SetEnabled(page == kMovingPage);
    for (int i = 0; i < kPageCount; ++i) {
        contents[i]->SetActive(i == page);
        switches[i]->node.Child(0).Require<Image>().sprite = GuideSprite(i == page ? "frm124" : "frm123");
    }
}

void GuideTipDialog::TurnTo(int page) {
    curPage = page;
    ShowContent(page);
}

void GuideTipDialog::MoveToNext() {
    // A tap on the last page does nothing; from there the close button leads out.
    if (curPage == kLastPage) return;
    TurnTo(curPage + 1);
    // curPage has already moved: going from page 0 to 1 logs the event ending in 131, and from 1
    // to 2 the one ending in 132.
    if (isGuideMode) AnalyticsUtil::Log(curPage == kLastPage ? "step_new_normal_132" : "step_new_normal_131");
}

void GuideTipDialog::ToggleSkip() {
    skipConfirm = !skipConfirm;
    imgSkip->sprite = GuideSprite(skipConfirm ? "elm94" : "frm128");
}

void GuideTipDialog::OnFixedTick() {
    constexpr float kRollFrom = 0.2f, kRollUntil = 0.3f;
    if (!animator->IsRunning()) return;
    // Only the part within the present pass counts: a time of 4.25 gives 0.25 and rolls, while 4.6
    // gives 0.6 and does not. Every tick inside the window rolls again, so the picture flickers
    // through several kinds.
    const float moment = glm::fract(animator->NormalizedTime());
    if (kRollFrom < moment && moment < kRollUntil) ChangeImageResult();
}

void GuideTipDialog::ChangeImageResult() {
    if (deck.empty()) return;
    // A picture's roll must leave the battle's own draws alone.
    const DiceEnum kind = deck[Random::Cosmetic().Range(0, static_cast<int>(deck.size()))];
    imgResult->sprite = DiceModule::Instance().GetSpriteOfDice(kind);
}

void GuideTipDialog::OnDeactivated() {
    Dialog::OnDeactivated();
    CounterInfo& counters = PlayerData::counterInfo();
    if (isGuideMode) AnalyticsUtil::Log("step_new_normal_133");
    // Comes before the report below, so that its number includes this showing. Showings up to
    // kStartCoop do not count.
    if (counters.GuideStepID > GuideStep::kStartCoop) CountTipShown();
    if (skipConfirm) {
        AnalyticsUtil::Log("MergePopup_Shut", "popup_num", counters.TipsShow);
        counters.SkipGuide = true;
    }
    // Tips opened from the help, or after the tutorial, find another step here and leave it alone.
    if (counters.GuideStepID == GuideStep::kMergeTips) {
        counters.GuideStepID = GuideStep::kMergeTipsRead;
        EventManager::InvokeEvent(EventID::VIRUS_DEAD);
    }
    // Answers the pause in OnStarted.
    BattleModule::UnPauseBattle();
}

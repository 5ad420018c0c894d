#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/dice/DiceGroup.h"
#include "app/enums/DiceEnum.h"
#include "framework/ui/Dialog.h"

class Animator;
class Button;

// Three pages that explain merging, over a paused battle or the help. The tutorial makes the player turn all three;
// after it they come up for the first few merges that change a die's kind, until the player has had enough of them.
class GuideTipDialog : public Dialog {
public:
    static constexpr std::string_view kTypeName = "GuideTipDialog";
    static constexpr int kLayer = 3;
    static constexpr int kPageCount = 3;

    std::array<Ref<Node>, kPageCount> contents;
    // A dot for each page, and their row.
    std::array<Ref<Button>, kPageCount> switches;
    Ref<Node> switcher;
    // The cover is the page itself: a tap turns it.
    Ref<Button> btnClose, btnCover;
    // The box by which the player asks for no more tips.
    Ref<Node> skipGo;
    Ref<Button> btnSkip;
    Ref<Image> imgSkip;
    // The moving picture of the second page, whose result is rolled anew in each pass from the player's deck: the
    // two dice that merge are of its first kind, and the row below shows every kind that may come of them.
    Ref<Animator> animator;
    Ref<Image> imgResult;
    std::array<Ref<Image>, 2> imgTwins;
    std::array<Ref<Image>, DiceGroup::kSize> imgChoices;
    std::vector<DiceEnum> deck;

    int curPage = 0;
    bool skipConfirm = false;
    bool isGuideMode = false;

    void SetGuideMode();
    void ShowContent(int page);
    void MoveToNext();
    void ChangeImageResult();

    void OnStarted() override;
    void OnFixedTick() override;
    void OnDeactivated() override;

private:
    void ShowDeck();
    void TurnTo(int page);
    void ToggleSkip();
};

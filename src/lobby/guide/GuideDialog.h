#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "TextId.h"
#include "lobby/dialogs/BaseDialog.h"

class Button;
class DiceStation;
class Image;
class Text;

// The tutorial's overlay. It shows the lesson of the player's step (GuideStep.h), stops the pointer everywhere but on
// the control that the lesson is about, and points a hand at that. A lesson ends with a tap on its bubble, or when the
// screen underneath sees the player do what was asked and moves the step on. The lobby's lessons and the battle's have
// a source file each.
class GuideDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "GuideDialog";
    static constexpr int kLayer = 2;
    // A lifted control lies just over the overlay, and a hand over that.
    static constexpr int kLiftedOrder = 21, kHandOrder = 22;

    // Where each hand's node lies, seen from what its fingertip touches.
    static constexpr Vec2 kMergeHandOffset{198, 216}, kPickHandOffset{50, -150}, kUseHandOffset{50, -100},
        kPlaceHandOffset{0, -144}, kPowerUpHandOffset{60, -100};
    // The place in the deck that the first new die is to take.
    static constexpr int kTaughtSlot = 2;
    // Children of a lesson's object.
    static constexpr int kPickHandChild = 2, kUseHandChild = 0, kPowerUpHandChild = 2, kCoopOnlyChild = 2;

    // The lessons of each chapter, by the last digit of their step.
    std::array<Ref<Node>, 6> levelOneGOs;
    std::array<Ref<Node>, 8> levelTwoGOs;
    std::array<Ref<Node>, 10> levelThreeGOs;
    std::array<Ref<Node>, 1> levelFourGOs;
    std::array<Ref<Node>, 3> pveGOs;

    // The hands that drag: a die onto its twin, and a card into the deck.
    Ref<Node> hand, changeArrayHand;
    Ref<Image> imgPotion;
    // These lie unseen over the buy button and the lobby's tabs.
    Ref<Button> btnBuyTwo, btnSwitchThree, btnSwitchMainThree;
    // The signs of the co-op screen, as the last lesson explains them.
    Ref<Image> pveBossImg;
    Ref<Text> pveWaveTxt, pvePieceTxt, addPieceNumTxt;

    // Opened over a duel, and not over co-op or the lobby.
    bool isPvP = false;

    // Shows the present step, or closes if that has no lesson.
    void SwitchStep();
    void MoveToNext();

    void ExecuteLevelOne();
    void ExecuteLevelTwo();
    void ExecuteLevelThree();
    void ExecuteLevelFour();
    void PVEStep0();
    void PVEStep2();
    void InitPVE();

    void BuyPotion();
    void SwitchArrayPage();
    void SwitchMainPage();

    void DoHandMove(const DiceStation& from, const DiceStation& to);
    void DoHandMove2();
    // On the power-up button.
    void SetHandPosition(Node& pointingHand);

    // Draws a node of the screen underneath over the shade, once, until the guide closes.
    void Lift(Node& control);

    void OnStarted() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    struct LiftedNode {
        Ref<Node> node;
        std::optional<Sorting> ownSorting;
    };

    static int Step();
    static void SetStep(int step);
    static void ReportStep();

    static Node& LessonOf(std::span<const Ref<Node>> chapter);
    // Hides the other lessons. Null for a step that has no object.
    Node* ShowLesson(std::span<const Ref<Node>> chapter);
    // Without an action the bubble only speaks.
    static void PrepareBubble(Node& lesson, Action<> onTap, std::optional<TextId> key = {});
    void LowerAll();
    static void PointAt(Node& pointingHand, Node& control, Vec2 offset);
    static Vec2 PlaceFor(const Node& movingHand, const Node& target, Vec2 offset);
    static void RepeatDrag(Node& movingHand, Vec2 from, Vec2 to);

    void AfterPageSettles(float seconds, void (GuideDialog::*lesson)());
    void ShowNewDie();
    void ShowUseButton();
    void ShowDeckSlot();
    void RevealCoop();
    // Records restored from a cloud copy may hold another step, and the lobby underneath has been built anew.
    void TakeUpRestoredStep();

    void ShowMerge();
    void OpenMergeTips();
    void ResumeBattle();
    // The player can do what the battle's lesson asks. A boss is not held by the pause, and may take the dice away.
    static bool CanFollowLesson();

    std::vector<LiftedNode> lifted;
};

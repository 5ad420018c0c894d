#pragma once

#include <array>
#include <span>
#include <vector>

#include "app/config/beans/GiftBean.h"
#include "app/config/beans/PassRewardBean.h"
#include "app/dice/DiceGroup.h"
#include "engine/core/Action.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "framework/pools/Lease.h"

class Button;
class CoroutineTask;
class DiceDisplayGo;
class Effect_UI_Collect_BoxPiece;
class Image;
class ScrollView;
class Text;

// The page that the lobby opens on, and from which battles start. Around the battle buttons it shows the pass track,
// the deck, the piece chest and the co-op tickets; and it is where the tutorial takes hold of the lobby.
// The tickets, the tutorial's hooks and the pass track each have a source file of their own.
class MainDialog_View2 : public Component {
public:
    // Where the battle buttons rest, side by side.
    static constexpr Vec2 kPvpHome{-171.25f, -12.35f}, kPveHome{173.27f, -28.93f};
    // The pass track's scale: where it starts, from one node to the next, and how far the strip scrolls.
    static constexpr int kPassOrigin = 109, kPassStep = 275, kPassTravel = 19700;

    static inline Ref<MainDialog_View2> Instance;
    static inline bool needShowCollectBoxPiece = false;

    Ref<Button> btnPVP, pveBtn, btnBox;
    Ref<Node> pvpGuideHand, pveGuideHand;
    Ref<Image> boxPieceImg;
    Ref<Node> diceItemRoot;

    Ref<Text> pveNumTxt, pveDiamondNumTxt, pveCDTxt, pveCDNameTxt;
    Ref<Button> pveAdBtn, pveDiamondBtn;
    Ref<Image> pveCDImg;

    Ref<ScrollView> passScroll;
    Ref<Node> passNodeContent, contentNormalNode, contentVipNode;
    Template nodeItem;
    // The bars of the present and of the highest trophies, and the marker at the end of each.
    Ref<Node> rectGrail, rectMaxGrail, maxGrail;
    Ref<Image> imgProgress;
    Ref<Text> txtCurGrail, txtMaxGrail;

    void DidClickPVPBtn();
    void DidClickPVEBtn();
    void RefreshDiceItems();
    // A tap on the card shows its die's details.
    static void DynamicAddShowInfoFunction(DiceDisplayGo& go);

    // The pieces of the last battle fly to the chest, and are booked when they get there.
    static void SetShowCollectBoxPieceEffect() { needShowCollectBoxPiece = true; }
    void CheckShowCollectBoxPieceEffect();

    // Co-op tickets.
    void InitPVE();
    void DeInitPVE();
    void PVETimesDidChange();
    void PVERefreshTimeDidChange();

    // The tutorial, and the hints that follow it.
    void RefreshPVPBtn();
    void RefreshBtnShowStatus();
    // The PvP button makes room for the co-op button.
    void Guide_ShowPVE(Action<> completeAction);
    // Moves an interrupted tutorial to a step from which it can go on.
    void AmendTimeLine();
    void ShowPVPGuideHand();
    void ShowPVEGuideHand();
    void HideAllHand();
    // Points a new player who idles at the PvP button.
    void CreateGuideTask();
    void StopGuideTask();
    void CheckPracticeUnlock();
    void ShowHowToPlay();

    // The pass track.
    void ShowPassReward();
    const GiftBean* GetGiftBean(int id) const;
    void SetGrail();
    // How far along the strip that many trophies lie.
    int CalcWidthByGrail(int grail) const;
    // Scrolls to the first gift that can be claimed or, without one, to the player's trophies.
    void MoveToMiddle();

    void OnCreated() override { Instance = this; }
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void DidClickBox();
    void ShowCollectBoxPieceEffect();
    void DropGuideTask();
    void CheckFirstName();
    void ShowPassNode(int idx, bool isNormal);

    std::array<Lease<DiceDisplayGo>, DiceGroup::kSize> diceItems;
    Lease<Effect_UI_Collect_BoxPiece> effect_UI_Collect_BoxPiece;
    Lease<CoroutineTask> pveGuideTask;

    std::span<const PassRewardBean> passRewardList;
    std::span<const GiftBean> giftBeanList;
    Tween passSlide;
    bool isFistMove = true;
};

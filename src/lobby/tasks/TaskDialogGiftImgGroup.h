#pragma once

#include <span>

#include "app/config/beans/GiftBean.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"

class Button;
class Text;

// The picture of a task's reward: one gift, or gold and diamonds together. A chest or a die can be tapped for a look.
class TaskDialogGiftImgGroup : public Component {
public:
    // Answers in its argument.
    using PreviewCheck = Action<bool&>;

    Ref<Button> boxBtn, diceBtn;
    Ref<Node> boxPiecesGo, coinGo, diamondGo, coinDiamondGo;
    Ref<Text> boxPiecesCountText, coinCountText, diamondCountText, cdCoinCountText, cdDiamondCountText;

    // Throws for any other mix of gifts.
    void SetGift(std::span<const GiftBean> gifts, PreviewCheck check);

    void OnStarted() override;

private:
    void ShowSingle();
    void ShowPair(const GiftBean& gold, const GiftBean& diamonds);
    void OnPictureClick();

    GiftBean giftBean;
    PreviewCheck checkUsePreview;
};

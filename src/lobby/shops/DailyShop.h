#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

class Button;
class DailyShopItem;
class Text;

// Today's six offers, with the time left until tomorrow's. An ad restocks them, at most once in six hours.
class DailyShop : public Component {
public:
    Ref<Text> nextText;
    Ref<Node> content;
    Template itemPrefab;
    Ref<Button> resetBtn;
    // Stands in for the button while the next restock is still to come.
    Ref<Node> resetBtnGrey;
    Ref<Text> resetNextTimeText;

    void ResetStatus();
    void RefreshItems();
    void CheckResetBtn();
    void OnResetClick();

    void OnStarted() override;
    void OnActivated() override;
    void OnDestroyed() override;

private:
    Routine CountDownToTomorrow();
    Routine CountDownToRestock();

    std::vector<Ref<DailyShopItem>> items;
    RoutineHandle restockCountdown;
    bool isFirstStart = true;
};

#include "lobby/guide/GuideHeroButton.h"

#include <string>

#include "app/records/PlayerData.h"
#include "engine/draw/Text.h"

void GuideHeroButton::OnActivated() {
    auto& newDice = PlayerData::userInfo().newNum;
    // The lesson speaks of a new die, even when it is taken up again after the die was seen.
    if (newDice == 0) newDice = 1;
    newTxt->SetText(std::to_string(newDice));
}

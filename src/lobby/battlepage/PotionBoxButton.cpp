/*
 * Keeps the chest's picture, counter and progress bar in step with the player's booked pieces. It
 * draws once at the start and again on each BOXPIECE_CHANGED event until it is destroyed; reaching
 * the box price switches the sprites and starts the shine.
 */
#include "lobby/battlepage/PotionBoxButton.h"

#include <fmt/format.h>

#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Shine.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"

void PotionBoxButton::UpdatePieces() {
    constexpr float kSeconds = 0.5f;
    const int pieces = PlayerData::userInfo().BoxPieceNum;
    const bool isFull = pieces >= GameConfig::Box_Price;
    isFull ? uiShiny->Play() : uiShiny->Stop();
    imgBox->sprite = TPAtlasManager::GetSprite("MainUIAtlas", isFull ? "frm87" : "frm86");
    imgPiecesProgress->sprite = TPAtlasManager::GetSprite("MainUIAtlas", isFull ? "frm19" : "frm21");

    // Another change can come within the half second of typing, so the running tween is ended
    // first.
    Tweens::Kill(*textPieces);
    Tweens::Type(*textPieces, fmt::format("{}/{}", pieces, GameConfig::Box_Price), kSeconds);
    // The count is below nothing while a chest that was opened with pending pieces waits for their booking.
    const float width = std::clamp(static_cast<float>(pieces) * MAX / GameConfig::Box_Price, 0.0f, MAX);
    // Half the price gives a bar of 120.5. A surplus stops at 241, though the text still shows the
    // full count.
    Node& bar = imgPiecesProgress->node;
    Tweens::Kill(bar);
    Tweens::Resize(bar, {width, bar.SizeDelta().y}, kSeconds);
}

void PotionBoxButton::OnStarted() {
    UpdatePieces();
    EventManager::AddEvent(EventID::BOXPIECE_CHANGED, this, &PotionBoxButton::UpdatePieces);
}

void PotionBoxButton::OnDestroyed() {
    EventManager::RemoveEvent(EventID::BOXPIECE_CHANGED, this, &PotionBoxButton::UpdatePieces);
}

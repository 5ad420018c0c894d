#pragma once

#include "app/config/GameConfig.h"

// The tutorial's script, as the values of CounterInfo::GuideStepID. Each ten is a chapter. The numbers are stored and
// sent to the server, so they never change.
namespace GuideStep {

// A look round the lobby.
inline constexpr int kWelcome = GameConfig::GUIDE_ID_START, kDeck = 11, kPass = 12, kPieces = 13, kHearts = 14,
                     kStartFirstDuel = 15;

// The first duel. From kFirstKill on, each lesson waits for its moment in the fight.
inline constexpr int kFirstDuel = 20, kBuy = 21, kFirstKill = 22, kMerge = 23, kMergedSameKind = 24,
                     kMergedOtherKind = 25, kMergeTips = 26, kMergeTipsRead = 27, kFinishFirstDuel = 28;

// The first chest, and its die's way into the deck.
inline constexpr int kChestEarned = 30, kOpenChest = 31, kChestOpened = 32, kGoToCollection = 33, kPickDie = 34,
                     kUseDie = 35, kPlaceDie = 36, kDiePlaced = 37, kGoToBattlePage = 38, kStartSecondDuel = 39;

// The second duel.
inline constexpr int kPowerUp = 40, kPoweredUp = 41, kFinishSecondDuel = 42;

// Co-op.
inline constexpr int kCoopUnlocked = GameConfig::GUIDE_ID_PVE_STEP0, kStartCoop = GameConfig::GUIDE_ID_PVE_STEP1,
                     kLastLesson = GameConfig::GUIDE_ID_PVE_STEP2;

inline constexpr int kFinished = GameConfig::GUIDE_ID_FINISH;

// Every step, in order. No lesson moves on from a number between them.
inline constexpr int kSteps[] = {kWelcome,
                                 kDeck,
                                 kPass,
                                 kPieces,
                                 kHearts,
                                 kStartFirstDuel,
                                 kFirstDuel,
                                 kBuy,
                                 kFirstKill,
                                 kMerge,
                                 kMergedSameKind,
                                 kMergedOtherKind,
                                 kMergeTips,
                                 kMergeTipsRead,
                                 kFinishFirstDuel,
                                 kChestEarned,
                                 kOpenChest,
                                 kChestOpened,
                                 kGoToCollection,
                                 kPickDie,
                                 kUseDie,
                                 kPlaceDie,
                                 kDiePlaced,
                                 kGoToBattlePage,
                                 kStartSecondDuel,
                                 kPowerUp,
                                 kPoweredUp,
                                 kFinishSecondDuel,
                                 kCoopUnlocked,
                                 kStartCoop,
                                 kLastLesson,
                                 kFinished};

inline constexpr int kStepsPerChapter = 10;

}  // namespace GuideStep

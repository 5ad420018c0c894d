#pragma once

#include "ai/analysis/DPSAnalyze.h"
#include "ai/analysis/DiceLists.h"
#include "ai/analysis/DiceMergeLvAnalyze.h"
#include "ai/analysis/GearAnalyze.h"
#include "ai/analysis/KindMap.h"
#include "ai/analysis/SameMergeLvAnalyze.h"

class Fighter;
class VirusGo;
struct BottomDiceData;

// When a fighter last acted, in game time, and the pair that its computer player has chosen.
struct AnalyzeResult {
    double lastDiceBuyTime = 0;
    double lastDicePowerUpTime = 0;
    double lastMergeTime = 0;
    DicePair mergeDices;
};

// A fighter's picture of its own board and deck. The fighter and its dice report every change, so that the computer
// player, the skills and the damage statistics can ask without scanning the board.
class FighterAIAnalyze {
public:
    AnalyzeResult result;
    // The slots of the host's deck.
    KindMap<BottomDiceData*> itemsDic;
    // The dice on the board, in order of arrival. Every deck kind has a list.
    KindMap<DiceList> diceDic;
    DiceMergeLvAnalyze mergeLvAnalyze;
    SameMergeLvAnalyze sameStarAnalyze{*this};
    DPSAnalyze dpsAnalyze{*this};
    GearAnalyze gearAnalyze{*this};

    Ref<Fighter> host;
    // A big boss is on the lane; one has left it.
    bool isInBossWar = false;
    bool isFirstBossDone = false;
    // As of the last CalculateDanger.
    bool isInImminentDanger = false;

    FighterAIAnalyze() = default;
    FighterAIAnalyze(const FighterAIAnalyze&) = delete;

    void Reset(Fighter& owner);

    // A change of pips is a removal before it and an addition after it. Neither throws.
    void AddDice(DiceGo& die);
    void RemoveDice(DiceGo& die);
    // Silence changes no table: the merge rules already refuse a silenced target.
    void OnDiceSlient(DiceGo&) {}
    void OnDiceReleaseSlient(DiceGo&) {}

    void AddVirus(const VirusGo& virus);
    void RemoveVirus(const VirusGo& virus);

    void OnDiceBuy();
    void OnDicePowerUp();
    void OnDiceMerge();
    void CalculateDanger();

    // Both are 0 for a kind that the fighter has never had.
    int DiceCountInFighter(DiceEnum kind) const;
    int DiceTotalMergeLvInFighter(DiceEnum kind) const;
    bool HasDiceInGroup(DiceEnum kind) const { return diceDic.Contains(kind); }
    bool HasDiceInStation(DiceEnum kind) const { return DiceCountInFighter(kind) > 0; }
    bool IsNoOperateIn10S() const;
};

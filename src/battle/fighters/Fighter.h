#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/fighters/FighterBaseData.h"
#include "battle/lane/FighterOutMonster.h"
#include "battle/lane/VirusGo.h"
#include "framework/collections/OrderedMap.h"
#include "framework/pools/Lease.h"

class DiceContent;
class DiceGo;
class DiceStation;
class DPSManager;
class FighterAIAnalyze;
class FighterDetailView;
class FighterEnvView;
class FighterView;
class SlotsInFighter;
enum class TaskType;

// One side of a battle: the player's at the bottom of the screen, or the computer's at the top. It has a deck, a purse
// of SP, the dice on its board and the viruses on its lane. The screen, the AI and the dice all change a side through
// here. Buying and powering up check nothing: that is for the caller.
//
// Its purse is in FighterEconomy.cpp, its lane in FighterLane.cpp and its board in Fighter.cpp.
class Fighter : public Object {
public:
    Ref<FighterBaseData> data;
    bool isMe = false;
    Ref<Fighter> opponent;

    // The board and lane, the panel with the purse and the deck, and the one with the lives.
    Ref<FighterView> view;
    Ref<FighterDetailView> detailView;
    Ref<FighterEnvView> envView;

    std::unique_ptr<FighterAIAnalyze> analyze;
    std::unique_ptr<SlotsInFighter> slots;
    std::unique_ptr<DPSManager> dpsManager;
    Ref<FighterOutMonster> outMonster;

    // In the order in which they were placed.
    std::vector<Ref<DiceGo>> diceGos;
    // By station index, in the order in which they were marked.
    OrderedMap<int, Ref<DiceStation>> starActiveStations;
    bool starIsPlaying = false;
    // What the other side's Flow dice lay on this lane.
    Lease<MonoRecycleItem> effectFlow;

    // How far the front virus has walked, as of the last CompareVirusDanger.
    float frontVirusDis = 0;
    // Only a deck with a kind that aims at the strongest virus keeps the lane in the order of hit points.
    bool isUseHPCompare = false;
    std::vector<Ref<VirusGo>> enermyMonsterHPSort;

    Fighter();
    ~Fighter() override;

    virtual void Init(FighterBaseData& fighterData, bool isLocal);
    virtual void DeInit();
    // A side that is not shown in full may lack the two panels.
    void SetView(FighterView& fighterView, FighterDetailView* detail, FighterEnvView* env);

    // The purse.

    void UpdateSPBalance(int sp);
    int BuyCost() const { return data->price; }
    bool CheckPrice() const { return data->spBalance >= data->price; }
    bool CheckFull() const;
    bool CanBuy() const { return CheckPrice() && !CheckFull(); }
    void BuyDice();
    // -1 for a kind that is not in the deck or is at the highest level.
    int UpgradeCost(DiceEnum diceEnum) const;
    bool CanUpgrade(DiceEnum diceEnum) const;
    void Upgrade(DiceEnum diceEnum) { Upgrade(data->IndexOfDice(diceEnum)); }
    void Upgrade(int idx);
    // Pays for a virus that has left the lane.
    void OnMonsterDead(const VirusGo& enermy);

    // The board.

    DiceContent& Board() const;
    void AddDice(DiceGo& diceGo);
    void RemoveDice(DiceGo& diceGo);
    void RecycleDiceGos();
    int DiceCountInFighter(DiceEnum diceEnum) const;
    int DiceTotalMergeLvInFighter(DiceEnum diceEnum) const;
    BottomDiceData& ItemOfDice(DiceEnum diceEnum) const { return data->GetDiceData(diceEnum); }
    bool IsStationFull() const { return CheckFull(); }
    int StationEmpty() const;
    void ReleaseSilent();
    // Darkens the dice that the dragged one cannot be dropped on; none when nothing is dragged.
    void Select(const DiceGo* selected);

    // Drops `res` on `des`.
    void DoMerge(DiceGo& res, DiceGo& des);
    // The analysis decides which is dropped on which.
    void DoMergeCheckFromTo(DiceGo& a, DiceGo& b);
    void DoMergeCheckFromTo(std::array<Ref<DiceGo>, 2>& pair);
    void DoMergeAISelected();

    void GenStarActiveStationsIfCan();
    void GenStarActiveStations();

    // The lane. Its orders may be a frame old, and a picker answers null when it finds nobody.

    // The front virus first.
    const std::vector<Ref<VirusGo>>& Lane() const { return outMonster->monsters; }
    void AddVirusEnermy(VirusGo& enermy);
    void RemoveVirusEnermy(VirusGo& enermy);
    void CompareVirusDanger();
    // The viruses are about to get through. The AI reads this.
    virtual bool IsInImminentDanger() const { return false; }

    std::vector<VirusGo*> GetMostDangerEnermys(int nums) const;
    VirusGo* GetMaxHPEnemy() const;
    VirusGo* GetMaxHPEnemy(MonsterEnum monsterEnum) const;
    VirusGo* GetEnemyForIce() const { return FrontVirus(); }
    VirusGo* FrontVirus() const { return Lane().empty() ? nullptr : Lane().front().Get(); }
    template <class Buff>
    VirusGo* GetNoBuffEnemy() const {
        for (VirusGo* virus : Lane()) {
            if (!virus->HasBuff<Buff>()) return virus;
        }
        return nullptr;
    }
    template <class Buff>
    VirusGo* GetNoBuffOrFirstEnemy() const {
        VirusGo* virus = GetNoBuffEnemy<Buff>();
        return virus ? virus : FrontVirus();
    }

protected:
    // The front virus is far along, or `dps` cannot kill `viruses` before the first of them arrives.
    bool IsOverrun(std::span<const Ref<VirusGo>> viruses, const BigInt& dps) const;

private:
    // Only the player has tasks.
    void ReportTask(TaskType type, std::optional<int> itemId = {}, int times = 1) const;
    void PromptTutorial();
    void RefuseMerge(const DiceGo& res, const DiceGo& des) const;
    void MarkStarStations();
    void UnmarkStarStations();
    std::string StarTimerKey() const;
};

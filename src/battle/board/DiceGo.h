#pragma once

#include <functional>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "app/enums/DiceEnum.h"
#include "app/enums/SeekDirection.h"
#include "app/number/BigInt.h"
#include "battle/board/DiceMarks.h"
#include "engine/draw/Sprite.h"
#include "engine/tween/Tween.h"

class BarrelGo;
class DiceStation;
class Fighter;
class IBuff;
class Image;
class ISkill;
class VirusGo;
struct DiceSerialUnit;
struct DiceSummaryBean;

// One die on a board. It has a kind and one to seven pips, works out its numbers from the tables and from the dice
// around it, and whenever its interval has passed picks a virus and lets its skill act.
//
// Its life is in DiceGo.cpp, its numbers in DiceGoNumbers.cpp, its shots in DiceGoShooting.cpp and its searches in
// DiceGoNeighbours.cpp.
class DiceGo : public MonoRecycleItem {
public:
    static constexpr std::string_view kTypeName = "DiceGo";
    // The tag by which a drag knows a die under the finger.
    static constexpr std::string_view kTag = "Dice";
    // A die is built at twice the size it has on the board. Its effect nodes undo that.
    static constexpr float DICE_SCALE = 0.5f;

    using Filter = std::function<bool(const DiceGo&)>;

    Ref<Node> content;
    // Effects go over the whole die, behind it, or between its plate and its pips.
    Ref<Node> effectNode;
    Ref<Node> effectNodeBg;
    Ref<Node> effectNodeAvatar;
    Ref<Node> barrelNode;
    // Darkens the die while one that cannot merge with it is dragged.
    Ref<Node> mask;
    Ref<Image> basePlateImg;

    Ref<Fighter> host;
    // Null while a new die works out its first numbers. A die that has left the board still names its last station.
    Ref<DiceStation> diceStation;
    int index = 0;
    // The number of pips.
    int mergeLv = 1;
    DiceEnum diceEnum{};
    Ref<BarrelGo> barrel;
    Ref<ISkill> skill;
    std::vector<Ref<IBuff>> buffs;
    // The target of the latest shot, if it found one.
    Ref<VirusGo> enermy;
    bool isSlient = false;
    // It outlasts a rest in the pool.
    double lastShotTime = std::numeric_limits<double>::lowest();

    int attack = 30;
    // The share of damage that a Lunar neighbour adds.
    float attackScl = 0;
    float shotInterval = 1;
    float attackCrtPr = 0;
    float attackDeathPr = 0;

    // Skills write these for the AI to read.
    bool isSolarOrLunarWake = false;
    bool isFlaming = false;
    int gearConnectNum = 0;

    // The kind's row of the dice table.
    const DiceSummaryBean& Summary() const { return *summary; }

    // Life on the board.

    void OnCreated() override;
    // Seats a die that has come from its pool. Throws std::out_of_range unless it has 1 to 7 pips.
    void SetDice(Fighter& owner, int pips, DiceEnum diceType, DiceStation& station);
    void SetDiceStation(DiceStation& station);
    // Frees the die's station, unless another die has taken it.
    void DeInitDiceStation();
    void UpMergeLv();
    // A die that loses its last pip leaves the board.
    void DownMergeLv();
    // Leaves the board to a die of as many pips and a random kind of the deck, which is the result.
    DiceGo& ReplaceFromDeck();
    // The kind has been powered up.
    void OnUpUpgradeLv();
    void Slient();
    void ReleaseSlient();
    void OnRecycle() override;

    // Looks.

    // Refreshes the numbers, and shows the pips anew.
    void ChangeBarrel();
    void ShowBornAni();
    void ShowMask(bool isShown);
    void SetBasePlateSprite(Sprite sprite);
    // Shows the kind's plate with a single pip.
    void SetDisPlayDice();

    // Numbers. Whoever changes what feeds one of them refreshes it.

    // All five numbers, and then the skill's own.
    void RefreshDiceInfo();
    void RefreshBaseInfo();
    void RefreshAttak();
    void RefreshShotInterval();
    void RefreshAttackCrtPr();
    void RefreshAttackScl();
    void RefreshAttackDeathPr();
    // A damage with the Lunar share added.
    [[nodiscard]] int CalcuAtkAtAtkScl(int atk) const;
    // Rolls for a critical hit: raises `atk` and answers true if it is one.
    bool CalcuAtkAtCrt(int& atk) const;
    // The damage a second that one more power-up would add.
    BigInt CalcuDPSIncreForUpgrade() const;

    // Shots.

    void OnUpdate();
    void Shot();
    void SeekEnermy();
    void SetEnermy(VirusGo* target);

    // Buffs.

    void AddBuff(IBuff& buff);
    void RemoveBuff(IBuff& buff);
    template <class T>
    T* FindBuff() const {
        for (IBuff* buff : buffs) {
            if (auto* match = dynamic_cast<T*>(buff)) return match;
        }
        return nullptr;
    }
    // Any buff or badge at all.
    bool HasBuff() const { return marks.IsAnyShown() || !buffs.empty(); }

    // Neighbours: the accepted dice beside this one, leaving out the side `fromDirection`; with `isRecursion`, all the
    // accepted dice that are joined to it side by side.

    std::vector<DiceGo*> FindNearby(const Filter& filter, SeekDirection fromDirection = SeekDirection::None,
                                    bool isRecursion = true);
    std::vector<DiceGo*> FindNearby(DiceEnum kind, SeekDirection fromDirection = SeekDirection::None,
                                    bool isRecursion = true);
    std::vector<DiceGo*> FindNearby(std::span<const DiceEnum> kinds, SeekDirection fromDirection = SeekDirection::None,
                                    bool isRecursion = true);
    int FindNearbyNum(const auto& accepted, SeekDirection fromDirection = SeekDirection::None,
                      bool isRecursion = true) {
        return static_cast<int>(FindNearby(accepted, fromDirection, isRecursion).size());
    }
    // The other dice of its kind that are joined to this one.
    int FindNearbyNum() { return FindNearbyNum(diceEnum); }
    // The dice beside this one, in the order up, right, down, left.
    std::vector<DiceGo*> FindNearbyNum4Side();

    DiceSerialUnit ToSerialUnit() const;
    // Below, at or above 0 as `a` has fewer, as many or more pips than `b`.
    static int DiceMergeLvCompare(const DiceGo& a, const DiceGo& b) { return a.mergeLv - b.mergeLv; }

private:
    void StandOn(DiceStation& station);
    void AddMergeLv(int pips);
    void CheckShouldAddBuffs();
    void ReplaceBarrel(int pips);
    float BaseShotInterval() const;
    // What the other board's Time die makes of this one's pace.
    float PaceUnderTime();
    VirusGo* PickTarget() const;
    void SearchNearby(const Filter& filter, SeekDirection excluded, bool isRecursion, std::vector<DiceGo*>& found);

    const DiceSummaryBean* summary = nullptr;
    DiceMarks marks;
    Lease<MonoRecycleItem> buffEffectSilence;
    Tween bornTween;
    bool hasFind = false;
};

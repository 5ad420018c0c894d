#pragma once

#include <unordered_map>

#include "app/number/BigInt.h"
#include "engine/scene/Node.h"

class VirusGo;

// Shows the damage numbers of a battle screen, few enough that they can be read.
class HUDManager : public Component {
public:
    // The least time between two numbers of one virus.
    static constexpr float MIN_INTERVAL = 0.1f;

    static inline Ref<HUDManager> instance;

    // Holds the numbers and nothing else. Unless it is set, that is the manager's own node.
    Ref<Node> parent;

    void OnCreated() override;
    void OnDeactivated() override;

    void ShowDamage(const BigInt& damage, const VirusGo& virusGo, bool isCritical);
    // At a world position, however often.
    void ShowDamage(const BigInt& damage, Vec2 targetPosition, bool critical);

private:
    // When each virus last showed a number, by instance id.
    std::unordered_map<int, double> record;
};

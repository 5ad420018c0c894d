#pragma once

#include <limits>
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

    // Numbers rise no higher than this edge, in the parent's space, so that they stay clear of the panels above it.
    void SetCeiling(float edge);

    void OnCreated() override;
    void OnDeactivated() override;

    void ShowDamage(const BigInt& damage, const VirusGo& virusGo, bool isCritical);
    // At a world position, however often.
    void ShowDamage(const BigInt& damage, Vec2 targetPosition, bool critical);

private:
    // For a number's middle.
    float ceiling = std::numeric_limits<float>::infinity();

    // When each virus last showed a number, by instance id.
    std::unordered_map<int, double> record;
};

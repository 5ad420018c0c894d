#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/enums/DiceEnum.h"
#include "engine/scene/Node.h"

class BulletGo;
class Fighter;
class VirusGo;

// Hands out the bullets of a battle screen, and keeps those in flight together.
class BulletManager : public Component {
public:
    static constexpr std::string_view kFolder = "PoolPrototype/Bullet";
    static constexpr std::string_view kPlainTemplate = "BulletGoNormal";
    // The kinds that have a bullet of their own.
    static constexpr std::array specialBulletGo = {
        DiceEnum::DICE_FIRE, DiceEnum::DICE_ELECT,           DiceEnum::DICE_POISON,
        DiceEnum::DICE_ICE,  DiceEnum::DICE_INFECT,          DiceEnum::DICE_ARROW,
        DiceEnum::DICE_WAVE, DiceEnum::DICE_REMODELED_ELECT, DiceEnum::DICE_ENERGY};

    static bool HasOwnBullet(DiceEnum kind);
    static std::string OwnTemplateOf(DiceEnum kind);

    static inline Ref<BulletManager> instance;

    // Holds the bullets and nothing else. Unless it is set, that is the manager's own node.
    Ref<Node> parent;

    void OnCreated() override;

    // A bullet that waits for its hurts and for a barrel to fire it: of the kind's own sort, or a plain one.
    BulletGo& CreateBullet(Fighter& host, DiceEnum diceEnum, VirusGo& enemy);
    BulletGo& CreateNormalBullet(Fighter& host, DiceEnum diceEnum, VirusGo& enemy);
    // Takes back every bullet, without its hits.
    void RecycleBullets();

private:
    BulletGo& Load(std::string_view templateName, Fighter& host, DiceEnum diceEnum, VirusGo& enemy);
};

#pragma once

#include <string_view>

#include "app/enums/DiceEnum.h"
#include "engine/scene/Node.h"

class BulletGo;
class Fighter;
class VirusGo;

// Hands out the bullets of a battle screen, and keeps those in flight together.
class BulletManager : public Component {
public:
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

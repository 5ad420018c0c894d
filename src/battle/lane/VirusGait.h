#pragma once

#include "app/number/BigInt.h"
#include "engine/scene/Node.h"

class VirusGo;

// The life in a virus's picture: it hops and waddles in step with its walk, breathes while it stands, flinches when it
// is hit, and as a boss rears up to cast. It only watches the virus, and changes nothing that the rules read.
class VirusGait : public Component {
public:
    struct Style {
        // The way covered by one hop, in world units, and the hop's height in canvas units.
        float stride;
        float hop;
        // How far it leans to either side, in degrees, and by what share a landing flattens it.
        float sway;
        float squash;
    };

    explicit VirusGait(Style style) : style(style) {}

    void OnCreated() override;
    void OnActivated() override;
    void OnLateFrame() override;

private:
    void FollowVirus();
    void Pose() const;

    Style style;
    Ref<VirusGo> virus;
    BigInt lastHP = 0;
    // Each runs from 0 to 1.
    float walking = 0;
    float casting = 0;
    float flinch = 0;
};

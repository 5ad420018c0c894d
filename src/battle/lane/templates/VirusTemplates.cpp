/*
 * Builds the node tree of each kind of virus from one row of a table. Registration ties a pool
 * path such as PoolPrototype/Virus/VirusFast to a builder. When that runs, the row's add function
 * puts on the components, and BuildVirus then hangs the shadow, picture, effect nodes, label and
 * body under the same root and stores in the VirusGo those it will need.
 */
#include "battle/lane/templates/VirusTemplates.h"

#include <fmt/core.h>

#include "battle/bosses/KnightBoss.h"
#include "battle/bosses/LionKingBoss.h"
#include "battle/bosses/MagicianBoss.h"
#include "battle/bosses/SilentBoss.h"
#include "battle/bosses/SnakeKingBoss.h"
#include "battle/lane/VirusGait.h"
#include "battle/lane/VirusGoMetastasis.h"
#include "engine/scene/Templates.h"
#include "kit/Kit.h"

namespace {

constexpr float kVirusRadius = 25;
constexpr float kBossRadius = 40;
// How far up its picture a virus's weight rests: it leans and squashes about that point.
constexpr float kFooting = 0.25f;

template <class Virus = VirusGo>
VirusGo& AddVirus(Node& root) {
    return root.Add<Virus>();
}

template <class Boss>
VirusGo& AddBoss(Node& root) {
    auto& virus = root.Add<VirusGo>();
    // BuildVirus takes a filled boss as the mark of a big one, and the virus asks it for a speed
    // boost when its speed is worked out.
    virus.boss = root.Add<Boss>();
    return virus;
}

// AddBoss comes first, because Require looks for the boss it has put on the root. The detector is
// a child with a body of its own, apart from the virus's, and starts with radius 0 and switched
// off.
VirusGo& AddMagician(Node& root) {
    VirusGo& virus = AddBoss<MagicianBoss>(root);
    auto& magician = root.Require<MagicianBoss>();
    Node& detector = root.AddChild("detector");
    // Fields are areas, which notice only bodies.
    magician.detector = detector.Add<CircleCollider>(ColliderRole::Body, 0.0f);
    detector.Add<MagicianBossDetector>().boss = magician;
    detector.SetActive(false);
    return virus;
}

struct VirusKind {
    std::string_view prefabName;
    VirusGo& (*add)(Node& root);
    // The side of its picture.
    float size;
    VirusGait::Style gait;
};

constexpr VirusKind kVirusKinds[] = {
    {"VirusNormal", AddVirus, 74, {.stride = 0.19f, .hop = 5, .sway = 8, .squash = 0.06f}},
    {"VirusFast", AddVirus, 74, {.stride = 0.18f, .hop = 7, .sway = 12, .squash = 0.05f}},
    {"VirusTiny", AddVirus, 90, {.stride = 0.19f, .hop = 4, .sway = 7, .squash = 0.06f}},
    {"VirusClone", AddVirus, 76, {.stride = 0.26f, .hop = 3, .sway = 3, .squash = 0.13f}},
    {"VirusMetastasis", AddVirus<VirusGoMetastasis>, 86, {.stride = 0.24f, .hop = 2, .sway = 10, .squash = 0.09f}},
    // The Knight marches, the Lion prowls, the Magician and the Silent float, and the Snake slithers.
    {"VirusKnight", AddBoss<KnightBoss>, 116, {.stride = 0.15f, .hop = 5, .sway = 5, .squash = 0.02f}},
    {"VirusLionKing", AddBoss<LionKingBoss>, 116, {.stride = 0.15f, .hop = 4, .sway = 4, .squash = 0.05f}},
    {"VirusMagician", AddMagician, 116, {.stride = 0.34f, .hop = 9, .sway = 6, .squash = 0.01f}},
    {"VirusSilent", AddBoss<SilentBoss>, 116, {.stride = 0.4f, .hop = 8, .sway = 3, .squash = 0.02f}},
    {"VirusSnake", AddBoss<SnakeKingBoss>, 116, {.stride = 0.2f, .hop = 0, .sway = 9, .squash = 0.04f}},
};

// On a tag of its own, a number covers the next virus's in a crowd instead of running into it.
Text& AddHitPointTag(Node& virus, Vec2 position, Vec2 size) {
    Node& tag = kit::Picture(virus, "Tag", position, {"BattleFieldAtlas", "tag"}, size).node;
    const float width = size.x - 8;
    Text& label = kit::Label(tag, "txtHp", {}, width, {}, kit::kSmall.Sized(0.86f * size.y));
    // Any height: a vast number takes several rows.
    label.node.SetSize({width, 0});
    label.lineSpacing = 1;
    label.shadow = 0;
    return label;
}

void BuildVirus(Node& root, const VirusKind& kind) {
    VirusGo& virus = kind.add(root);
    root.Add<VirusGait>(kind.gait);
    const float size = kind.size;
    // The tiny boss has no BossGo, so it gets the small label and radius 25 like a common virus.
    const bool isBig = virus.boss != nullptr;

    kit::Picture(root, "Shadow", {0, -0.38f * size}, {"VirusAtlas", "shadow"}, Vec2{0.8f, 0.28f} * size);
    virus.effectNodeBg = root.AddChild("effectNodeBg");
    // Footing and pivot cancel out, so the picture stays centred on the root: at size 116 the
    // footing is 29 below the centre, and the pivot is 29 above the picture's lower edge, itself
    // 58 below.
    Node& footing = root.AddChild("Footing", {0, (kFooting - 0.5f) * size});
    virus.icon = kit::Picture(footing, "icon", {}, {}, Vec2(size));
    virus.icon->node.SetPivot({0.5f, kFooting});
    virus.effectNode = root.AddChild("effectNode");
    virus.txtHp = AddHitPointTag(root, {0, -0.32f * size}, isBig ? Vec2{92, 30} : Vec2{62, 23});

    virus.bodyCollider = root.AddChild(std::string(VirusGo::kBodyName));
    virus.bodyCollider->Add<CircleCollider>(ColliderRole::Body, isBig ? kBossRadius : kVirusRadius);
}

}  // namespace

void RegisterVirusTemplates() {
    for (const VirusKind& kind : kVirusKinds) {
        // The builder keeps a reference to its row, so the table must outlive the registration; at
        // namespace scope it does.
        Templates::Register(fmt::format("{}/{}", VirusGo::kFolder, kind.prefabName),
                            [&kind](Node& root) { BuildVirus(root, kind); });
    }
}

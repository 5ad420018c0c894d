// Contact sheets of every effect, early, midway and late, on the die or virus that it plays on.

#include <map>

#include <fmt/core.h>

#include "abilities/effects/Effects.h"
#include "abilities/effects/kinds/CollectEffects.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterModule.h"
#include "battle/lane/FighterOutMonster.h"
#include "kit/Kit.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Playbook.h"
#include "playtest/driver/SheetOfCells.h"

namespace {

using ExpressionModule::ShowOn;

// The last three stands draw the same die and differ only in the layer that the effect joins. The
// first three have no such layers: a bare cell, a virus or a boss.
enum class Stand { Nothing, Virus, Boss, OverDie, UnderPips, BehindDie };
using enum Stand;

// One entry becomes three cells of a sheet, one for each moment, so its function runs three times
// and has to build a fresh effect on each call.
struct Exhibit {
    std::string_view name;
    Stand stand;
    // The time over which its moments are spread.
    float seconds;
    // The scale of the cell's node, under which both the stand and the effect hang, so the two
    // shrink together. Effects that reach beyond their cell take a value below 1.
    float zoom;
    // Called with the node that BuildStand returned, at the frame from which the effect must run
    // to reach its moment.
    std::function<void(Node&)> show;
};

// For effects that play by themselves once they are created. ShowOn<T> serves as the function as
// it is, and what it returns is dropped.
template <class T>
Exhibit Plain(Stand stand, float seconds, float zoom = 1) {
    return {T::kTypeName, stand, seconds, zoom, ShowOn<T>};
}

// `show` is given the effect, which is already in its place, and that place.
template <class T>
Exhibit Set(Stand stand, float seconds, float zoom, auto show) {
    // `show` is copied into the closure because the exhibit outlives this call. ShowOn creates the
    // effect first, so `show` can set it up before any frame passes.
    return {T::kTypeName, stand, seconds, zoom, [show](Node& place) { show(ShowOn<T>(place), place); }};
}

// Turns a point given relative to the place into world space, so that the lists can write
// positions around the middle of a cell without knowing where the sheet has put that cell.
Vec2 PointOf(Node& place, Vec2 local = {}) {
    return place.LocalToWorld(local);
}

// Serves the effects that ask for a Fighter, as these sheets are shown without entering a battle.
// `isMe` is set again on each call, so the effect plays as on the player's own side.
Fighter& LocalSide() {
    auto& side = Lasting<Fighter>();
    side.isMe = true;
    return side;
}

// The default position is the middle of the cell, for a single virus. ShowChain passes positions
// of its own to spread several of them.
Node& AddVirusStand(Node& cell, Vec2 position = {}) {
    return kit::Picture(cell, "Virus", position, {"VirusAtlas", "normal"}).node;
}

// Returns the node that the effect goes under.
Node& BuildStand(Node& cell, Stand stand) {
    // Without a stand the effect hangs directly under the cell. This is also the choice for
    // effects that bring their own targets, such as the chains of ShowChain.
    if (stand == Nothing) return cell;
    if (stand == Virus) return AddVirusStand(cell);
    if (stand == Boss) return kit::Picture(cell, "Boss", {}, {"VirusAtlas", "magician"}).node;

    // Added before the plate, so that whatever is put under it later is still drawn before the
    // die. It stays empty for the other two die stands.
    Node& behind = cell.AddChild("Behind");
    Node& plate = kit::Picture(cell, "Plate", {}, {"HeroAtlas", "bx_body01"}, {96, 96}).node;
    // The pips are children of the cell and not of the plate. Were they under the plate, an effect
    // added there afterwards would cover them, and UnderPips would look like OverDie.
    for (const Vec2 pip : {Vec2{-22, -19}, {22, -19}, {0, 3}, {-22, 25}, {22, 25}}) {
        kit::Picture(cell, "Pip", pip, {"HeroAtlas", "pip"});
    }
    // Later siblings are drawn over earlier ones. An effect in `behind` is therefore below the
    // plate, one under `plate` lies between plate and pips, and one added to the cell after the
    // pips covers the whole die.
    return stand == BehindDie ? behind : stand == UnderPips ? plate : cell;
}

// Needs targets to jump between, so it puts three viruses into the cell itself, which is why its
// exhibits stand on Nothing. Taking the base type lets the modified chain use it too.
void ShowChain(Effect_IV_Electric& chain, Node& place) {
    std::vector<VirusGo*> viruses;
    for (const Vec2 position : {Vec2{-55, -35}, {-10, 45}, {58, -15}}) {
        viruses.push_back(&AddVirusStand(place, position).Add<VirusGo>());
        // The x coordinate doubles as the distance moved, which gives the viruses different values
        // that rise in list order: -55, -10 and 58.
        viruses.back()->movedDistance = position.x;
    }
    // ShowOn created the chain before the viruses were added to the same place, so without this
    // they would be drawn over it.
    chain.node.MoveToFront();
    chain.Show(viruses);
}

// The order of a list is the order of its cells, two exhibits to a row. These 20 make 10 rows. The
// seconds are chosen per effect, since the three moments are fractions of them: 0.8 gives pictures
// at 0.16, 0.36 and 0.6 seconds.
std::vector<Exhibit> HitExhibits() {
    return {
        Plain<Effect_IV_HitNormal>(Virus, 0.22f),
        Plain<Effect_IV_Energy>(Virus, 0.3f),
        Plain<Effect_IV_Fire>(Virus, 0.4f),
        Plain<Effect_IV_Flame>(Virus, 0.45f),
        Plain<Effect_IV_Ice>(Virus, 0.35f),
        Plain<Effect_IV_Poison>(Virus, 0.38f),
        Plain<Effect_IV_Arrow>(Virus, 0.45f),
        Plain<Effect_IV_RollWood>(Virus, 0.45f),
        Plain<Effect_IV_Wave>(Virus, 0.4f),
        Plain<Effect_IV_Solar>(Virus, 0.4f, 0.8f),
        Plain<Effect_IV_Slots_Damage>(Virus, 0.6f),
        Plain<Effect_IV_Death>(Nothing, 0.8f),
        Plain<Effect_IV_Teleport>(Nothing, 0.5f),
        Plain<Effect_IV_Teleport_END>(Nothing, 0.5f),
        Set<Effect_IV_Electric>(Nothing, 0.3f, 0.65f, ShowChain),
        Set<Effect_IV_ElectricModified>(Nothing, 0.3f, 0.65f, ShowChain),
        Set<Effect_IV_Holysword>(Virus, 0.55f, 0.8f, [](auto& sword, Node&) { sword.SetIsDivineSword(false); }),
        Plain<Effect_IO_DeInit_Bullet>(Nothing, 0.25f),
        Set<Effect_IO_DeInit>(
            Nothing, 0.4f, 1,
            [](auto& end, Node& at) { end.Show(at, PointOf(at), kit::Art("VirusAtlas", "fast").sprite); }),
        Plain<Effect_ID_Metastasis>(Nothing, 0.8f),
    };
}

// An effect with two looks is listed twice, as the landmine is here. Both entries get the same
// label, so only their order tells them apart: the plain one comes first, the special one second.
std::vector<Exhibit> LaneExhibits() {
    return {
        Set<Effect_BV_Absorb>(Virus, 0.8f, 1, [](auto& jaws, Node&) { jaws.ShowOccludeAni(6); }),
        Plain<Effect_BV_Crack>(Virus, 0.6f),
        Plain<Effect_BV_Ice>(Virus, 1.6f),
        Plain<Effect_BV_Inflect>(Virus, 1.5f),
        Set<Effect_BV_Lock>(Virus, 0.5f, 1, [](auto& lock, Node& at) { lock.Show(at, MonsterEnum::MONSTER_NORMAL); }),
        Plain<Effect_BV_Poison>(Virus, 1.1f),
        Plain<Effect_BV_Poison1>(Virus, 1),
        Plain<Effect_P_Infect>(Nothing, 2),
        Plain<Effect_P_Sand>(Nothing, 2, 0.9f),
        Plain<Effect_P_Shield>(Nothing, 1.2f),
        Plain<Effect_P_Thorn>(Nothing, 0.8f),
        Set<Effect_P_Landmine>(Nothing, 0.9f, 1, [](auto& mine, Node&) { mine.SetSpecial(false); }),
        Set<Effect_P_Landmine>(Nothing, 0.9f, 1, [](auto& mine, Node&) { mine.SetSpecial(true); }),
        Plain<Effect_IV_Landmine>(Nothing, 0.55f),
        Plain<Effect_IV_Nuclear>(Nothing, 0.4f),
        Plain<Effect_IV_StarFall>(Nothing, 0.6f, 0.6f),
        Plain<Effect_IV_StarHit>(Virus, 0.5f),
        Plain<Effect_IV_StarFlow>(Nothing, 0.6f),
        Plain<Effect_IV_StarSit>(OverDie, 2),
        Set<Effect_IV_Laser>(Nothing, 0.5f, 0.6f,
                             [](auto& laser, Node& at) {
                                 // Both ends are world points, taken from a diagonal across the
                                 // cell. At the zoom of 0.6 the start at -70, -70 lies 42 units
                                 // left of and below the middle.
                                 laser.SetLine(PointOf(at, {-70, -70}), PointOf(at, {60, 70}));
                             }),
    };
}

std::vector<Exhibit> DiceExhibits() {
    // A generic function, so that one definition serves both auras below, whose types differ.
    const auto twoRows = [](auto& aura, Node& at) { aura.Show(at, 2); };
    return {
        Plain<Effect_ID_Fail>(OverDie, 0.9f),
        Plain<Effect_ID_PowerUp>(OverDie, 0.65f),
        Plain<Effect_ID_Summon>(OverDie, 0.75f),
        Plain<Effect_ID_Supplement>(OverDie, 0.75f),
        Set<Effect_ID_Mine>(OverDie, 1, 1, [](auto& gain, Node& at) { gain.Show(at, PointOf(at), 24); }),
        Set<Effect_ID_Sacrifice>(OverDie, 1, 0.9f, [](auto& gain, Node& at) { gain.Show(at, PointOf(at), 160); }),
        Plain<Effect_ID_Slots>(OverDie, 0.6f),
        Set<Effect_ID_Slots1>(OverDie, 1.3f, 1, [](auto& reel, Node& at) { reel.Show(at, 2); }),
        Set<Effect_ID_Assassin>(OverDie, 1.4f, 0.8f,
                                [](auto& assassin, Node& at) {
                                    // The assassin sets out 160 units above the die, which the
                                    // zoom of 0.8 turns into 128, and ends at its middle.
                                    assassin.Show(PointOf(at, {0, 160}), PointOf(at), LocalSide(), {});
                                }),
        Set<Effect_BD_Light>(OverDie, 0.8f, 1, twoRows),
        Set<Effect_BD_Critical>(OverDie, 0.9f, 1, twoRows),
        Plain<Effect_BD_Hell>(OverDie, 0.7f),
        Plain<Effect_BD_Lunar>(OverDie, 1.6f),
        Plain<Effect_BD_Time>(OverDie, 2),
        Set<Effect_BS_Silence>(OverDie, 0.6f, 1, [](auto& seal, Node& at) { seal.Show(at, false); }),
        Set<Effect_BS_Silence>(OverDie, 0.6f, 1, [](auto& seal, Node& at) { seal.Show(at, true); }),
        Plain<Effect_BS_Change>(OverDie, 0.7f),
        Plain<Effect_BS_Downgrade>(OverDie, 0.9f),
    };
}

std::vector<Exhibit> MorphExhibits() {
    const auto combo = [](auto& counter, Node&) { counter.SetComboText(12); };
    // Returns a function with the type bound into it, so that the three gun exhibits differ in one
    // number. The type is captured by value because the parameter is gone once `gun` returns.
    const auto gun = [](int type) { return [type](auto& weapon, Node& at) { weapon.Show(at, PointOf(at), type); }; };
    return {
        Set<Effect_MR_Combo>(UnderPips, 0.5f, 1, combo),
        Set<Effect_MR_ComboHalf>(UnderPips, 0.5f, 1, combo),
        Set<Effect_MR_Combo_Count>(OverDie, 0.5f, 1, [](auto& pop, Node& at) { pop.Show(at, PointOf(at)); }),
        Plain<Effect_MR_Flame>(UnderPips, 0.7f),
        Plain<Effect_MR_Gale>(OverDie, 0.35f),
        Plain<Effect_MR_Gale1>(UnderPips, 0.6f),
        Plain<Effect_MR_Gear>(UnderPips, 0.5f),
        Plain<Effect_MR_Growth>(OverDie, 0.8f),
        Set<Effect_MR_Gun>(OverDie, 0.9f, 1, gun(0)),
        Set<Effect_MR_Gun>(OverDie, 0.9f, 1, gun(1)),
        Set<Effect_MR_Gun>(OverDie, 0.9f, 1, gun(2)),
        Plain<Effect_MR_Lunar>(OverDie, 2),
        Plain<Effect_MR_Solar>(UnderPips, 2),
        Plain<Effect_MR_Solar1>(BehindDie, 2, 0.9f),
        Plain<Effect_MR_Typhoon>(UnderPips, 0.6f),
    };
}

std::vector<Exhibit> BossExhibits() {
    // Shared by the plain boss effects, so that the boss has the same size in their cells. The
    // larger effects at the end of the list set smaller values of their own.
    constexpr float kZoom = 0.7f;
    return {
        Plain<Effect_BS_BeckonSelf>(Boss, 1, kZoom),
        Plain<Effect_BS_BeckonEnter>(Nothing, 1.2f, kZoom),
        Plain<Effect_BS_ChangeSF>(Boss, 1, kZoom),
        Plain<Effect_BS_Charge>(Boss, 1, kZoom),
        Plain<Effect_BS_CleanUpSF>(Boss, 1, kZoom),
        Plain<Effect_BS_DowngradeSF>(Boss, 1, kZoom),
        Plain<Effect_BS_MeteoriteSF>(Boss, 1, kZoom),
        Plain<Effect_BS_RecoverySF>(Boss, 1, kZoom),
        Plain<Effect_BS_Recovery>(Boss, 1.1f, kZoom),
        Plain<Effect_BS_Silence_Start>(Boss, 1, kZoom),
        Set<Effect_BS_CleanUp>(Boss, 0.2f, 0.12f, [](auto& ring, Node& at) { ring.Show(at); }),
        // Its parts, since a real one would shake the sheet.
        Set<Effect_BS_Meteorite>(OverDie, 0.6f, 0.45f,
                                 [](auto& meteor, Node&) {
                                     // Only `fx` is moved, up and to the right, while the rest of
                                     // the meteorite stays over the die. At the zoom of 0.45 the
                                     // shift is about 25 by 43 units.
                                     meteor.fx->SetLocalPosition({55, 95});
                                 }),
        Set<Effect_BS_Meteorite>(OverDie, 0.5f, 0.45f,
                                 [](auto& meteor, Node&) {
                                     // Leaves `jz` as the only active direct child, so that this
                                     // exhibit shows that part alone and the one above shows the
                                     // falling one.
                                     for (Node* part : meteor.node.Children()) part->SetActive(part == meteor.jz);
                                 }),
        Set<Effect_IV_Nuclear>(Virus, 1.1f, 0.38f, [](auto& bomb, Node&) { bomb.Bomb(); }),
        Set<Effect_IV_Holysword>(Nothing, 1.9f, 0.5f,
                                 [](auto& sword, Node&) {
                                     sword.SetIsDivineSword(true);
                                     // Raises the sword by 60 units, 30 at this zoom, after the
                                     // switch to the divine look.
                                     sword.node.SetLocalPosition({0, 60});
                                 }),
    };
}

std::vector<Exhibit> ScreenExhibits() {
    // For effects made to fill the battlefield: 1000 units of the field shrink to 160 in the cell.
    // The blood flush takes half of that again.
    constexpr float kWholeField = 0.16f;
    // For wide pieces that do not fill the field, which can therefore stay larger than the field
    // effects.
    constexpr float kBanner = 0.27f;
    const auto onMySide = [](auto& flow, Node&) { flow.ConfigPos(LocalSide()); };
    // There is no top bar on the sheet, so an empty node is handed over as the counter. It sits
    // 300 units above the middle, which is 81 at the banner zoom.
    const auto collect = [](auto& winnings, Node& at) { winnings.Init(0, 0, at.AddChild("Counter", {0, 300}), {}); };
    return {
        Set<Effect_IV_Blizzard>(Nothing, 1.2f, kWholeField, [](auto& snow, Node&) { snow.SetIsUp(false); }),
        Set<Effect_IO_Blood>(Nothing, 1, kWholeField / 2, [](auto& flush, Node& at) { flush.Show(at); }),
        Set<Effect_BV_Flow>(Nothing, 0.6f, kWholeField, onMySide),
        Set<Effect_BV_Flow_PVE>(Nothing, 0.9f, kWholeField, onMySide),
        Plain<Effect_IO_DiceContent_SlotsResult>(Nothing, 1, kBanner),
        Plain<Effect_IO_DiceContent_SlotsResult1>(Nothing, 1, kBanner),
        Plain<Effect_IO_DiceContent_SlotsResult2>(Nothing, 1, kBanner),
        Plain<Effect_IO_DiceContent_SlotsResult3>(Nothing, 1, kBanner),
        Set<Effect_UI_Collect_BoxPiece>(Nothing, 1.4f, kBanner, collect),
        Set<Effect_UI_Collect_Grail>(Nothing, 1.4f, kBanner, collect),
    };
}

// Each cell starts so long before the picture is taken that it shows its moment then.
void ShowExhibits(GameSession& session, const std::vector<Exhibit>& exhibits) {
    // Fractions of the exhibit's own seconds. An effect of 2 seconds is pictured 0.4, 0.9 and 1.5
    // seconds after its start.
    constexpr float kMoments[] = {0.2f, 0.45f, 0.75f};
    // Two exhibits side by side, each with its three moments in a row, which makes 6 columns.
    constexpr int kColumns = 2 * std::size(kMoments);
    // Rounds up, so that an odd number of exhibits gets a last row that is half full: 15 exhibits
    // need (15 + 1) / 2 = 8 rows.
    SheetOfCells sheet(kColumns, (static_cast<int>(exhibits.size()) + 1) / 2);

    // Keyed by how many frames before the picture an effect must start, the longest lead first. It
    // is a multimap because effects of equal length share a key, and a plain map would drop all
    // but one of them.
    std::multimap<int, std::function<void()>, std::greater<>> showsByFramesLeft;
    for (const Exhibit& exhibit : exhibits) {
        for (const float moment : kMoments) {
            // The label is what follows the first underscore: Effect_IV_Fire becomes IV_Fire. A
            // name without one is kept whole, since npos + 1 wraps round to 0.
            Node& cell = sheet.AddCell(std::string(exhibit.name.substr(exhibit.name.find('_') + 1)));
            // The stands are built at once and only the effects wait for their frame, so the order
            // of the cells does not depend on the order in which the effects start.
            Node& place = BuildStand(cell.SetScale(exhibit.zoom), exhibit.stand);
            const auto frames = std::lround(exhibit.seconds * moment / Time::kFrameSeconds);
            // Both are held by reference. The exhibits belong to the caller and the places to the
            // scene, and the functions run before this method returns.
            showsByFramesLeft.emplace(frames, [&exhibit, &place] { exhibit.show(place); });
        }
    }

    // The first key is the largest, so the countdown starts at the longest lead. The list must not
    // be empty, as there would be no first entry to read.
    int framesLeft = showsByFramesLeft.begin()->first;
    for (const auto& [frames, show] : showsByFramesLeft) {
        // Steps from the previous lead down to this one. With leads of 90, 54, 54 and 24 frames
        // the steps are 0, 36, 0 and 30, and the last 24 follow after the loop. Each effect thus
        // runs for exactly its own lead.
        session.Step(std::exchange(framesLeft, frames) - frames);
        show();
    }
    // Plays out the shortest lead. Without it the effects that started last would be pictured at
    // their first frame.
    session.Step(framesLeft);
}

// Full boards against a procession of tough viruses, to see that the effects leave a busy battle readable.
void ShowBusyBattle(GameSession& session, const BattleSetup& setup) {
    SkipTutorial();
    EnterBattle(session, setup);
    AwaitFight(session);
    // Read only after AwaitFight, because the fighters belong to the battle that has just been
    // entered.
    Fighter* const sides[] = {FighterModule::Instance().downFighter, FighterModule::Instance().upFighter};
    for (Fighter* side : sides) FillBoard(*side, 3);
    // Each turn sends one virus to each side, 18 in all over about 10 seconds. The spacing of 1.13
    // seconds strings them out along the lane, and the wait after the last pair lets it come into
    // play as well.
    for (int i = 0; i < 9; ++i) {
        for (Fighter* side : sides) side->outMonster->GenMonster({MonsterEnum::MONSTER_NORMAL, 90'000, 0, 0});
        session.Wait(1.13);
    }
}

// The setup is copied into the stop, which runs long after this call. The longer prefix keeps
// "effects-battle-hits" apart from the sheet "effects-hits".
TourStop BattleStop(std::string_view name, BattleSetup setup) {
    return {fmt::format("effects-battle-{}", name), [setup](GameSession& session) { ShowBusyBattle(session, setup); }};
}

// Takes the function and not its list, so the exhibits are built when the stop is visited. The
// list is a temporary that lasts until ShowExhibits returns, which is as long as the references to
// it are needed.
TourStop SheetStop(std::string_view name, std::vector<Exhibit> (*exhibits)()) {
    return {fmt::format("effects-{}", name), [exhibits](GameSession& session) { ShowExhibits(session, exhibits()); }};
}

}  // namespace

// A new effect needs only an entry in one of the lists. A new list needs a SheetStop here as well,
// or it is not shown.
void AddEffectsSubject(Playbook& book) {
    book.AddStops({SheetStop("hits", HitExhibits), SheetStop("lane", LaneExhibits), SheetStop("dice", DiceExhibits),
                   SheetStop("morphs", MorphExhibits), SheetStop("bosses", BossExhibits),
                   SheetStop("screen", ScreenExhibits)});

    using enum DiceEnum;
    // The two battles use different dice on each side, 20 kinds between them, so that many effects
    // overlap in a single picture.
    book.AddStops({
        BattleStop("hits", {.deck = {DICE_FIRE, DICE_ELECT, DICE_LIGHT, DICE_ICE, DICE_THORN},
                            .otherDeck = {DICE_POISON, DICE_CRITICAL, DICE_LANDMINE, DICE_HELL, DICE_CRACK}}),
        BattleStop("morphs", {.deck = {DICE_SOLAR, DICE_LUNAR, DICE_FLAME, DICE_SLOTS, DICE_GEAR},
                              .otherDeck = {DICE_FLOW, DICE_TIME, DICE_GALE, DICE_SAND_SWAMP, DICE_SHIELD}}),
    });
}

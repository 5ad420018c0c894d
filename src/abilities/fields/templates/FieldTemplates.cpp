/*
 * Each kind of field object is registered as a template that builds its nodes, pictures and
 * colliders on demand. RegisterField wraps a build function in a callback that adds the field
 * component to the root and then lets the function fill it. The build functions share AddArea and
 * AddActingArea, which tie a collider to its field through a trigger component.
 */
#include "abilities/fields/templates/FieldTemplates.h"

#include <fmt/core.h>

#include "abilities/fields/MagicFieldManager.h"
#include "kit/Idle.h"
#include "kit/Pictures.h"

namespace {

// As far as an edge station is from the lane.
constexpr float kAtomOrbit = 105;
// The side of an atom's square collider.
constexpr float kAtomSide = 26;
// The blade is seen from above, so its fall is foreshortened; that also keeps it off the other lane.
constexpr float kBladeForeshortening = 0.3f;
constexpr Vec2 kBladeSize{90, 200};

kit::Art FieldArt(std::string_view name) {
    return {"BattleFieldAtlas", name};
}

// An area of `field` on `node`, switched off until the field has use for it.
template <class Trigger, class Shape>
Collider& AddArea(MagicFieldGo& field, Node& node, auto size) {
    // The trigger has to know its field, since the collider may sit on a child node.
    node.Add<Trigger>().magicFieldGo = field;
    Collider& area = node.Add<Shape>(ColliderRole::Area, size);
    area.SetEnabled(false);
    return area;
}

template <class Shape>
void AddActingArea(MagicFieldGo& field, Node& parent, auto size) {
    // The area gets a child node of its own and is listed in hurtColliders, through which the
    // field can reach it later.
    field.hurtColliders.emplace_back(AddArea<MagicFieldTriggerHurt, Shape>(field, parent.AddChild("HurtRadius"), size));
}

// The atom stands 105 units above the given root, so turning that root carries it round in a
// circle. Its area is not entered in hurtColliders.
void BuildAtom(MagicFieldGoAtomic& ring, Node& root) {
    Node& atom = root.AddChild(std::string(MagicFieldGoAtomic::kHurtName), {0, kAtomOrbit});
    AddArea<MagicFieldTriggerHurt, BoxCollider>(ring, atom, Vec2{kAtomSide, kAtomSide});
    kit::Picture(atom, "Picture", {}, FieldArt("field_atom"));
}

void BuildAtomRing(MagicFieldGoAtomic& field) {
    field.atomicsRoot = field.node.AddChild("atomicsRoot");
    // The callback is kept in the field that it refers to, and must not be copied to anything that
    // outlives it. Each call builds one atom on the node it is given.
    field.prefabAtomicGO = [&field](Node& root) { BuildAtom(field, root); };
}

void BuildHolySword(MagicFieldGoHolySword& field) {
    // The squeeze sits on a parent node, so it shortens both the blade and its way down: a length
    // of 200 becomes 200 * 0.3 = 60.
    Node& stroke = field.node.AddChild("Stroke").SetScale({1, kBladeForeshortening});
    field.swordTransf = stroke.AddChild("swordTransf", {0, MagicFieldGoHolySword::kFallHeight});
    AddActingArea<BoxCollider>(field, *field.swordTransf, kBladeSize);
}

void BuildInfection(MagicFieldGoInfect& field) {
    AddActingArea<CircleCollider>(field, field.node, FieldReach::kInfectionRadius);
}

void BuildLandMine(MagicFieldGoLandMine& field) {
    // A mine's area goes into checkColliders with a check trigger. That keeps detection apart from
    // the hurt colliders, and the blast measures its own, wider radius.
    field.checkColliders.emplace_back(AddArea<MagicFieldTriggerCheck, CircleCollider>(
        field, field.node.AddChild("CheckRadius"), FieldReach::kMineDetectionRadius));
}

void BuildLaser(MagicFieldGoLaser& field) {
    field.laserTransf = field.node.AddChild("laserTransf");
    // The area hangs on the moving node, so it follows the beam's end without further code.
    AddActingArea<CircleCollider>(field, *field.laserTransf, FieldReach::kLaserRadius);
}

// No collider is added, because the log searches around rollWood itself.
void BuildRollingLog(MagicFieldGoRollWood& field) {
    field.rollWood = field.node.AddChild("rollWood");
    kit::Picture(*field.rollWood, "Picture", {}, FieldArt("field_log")).node.Add<kit::Pulse>(0.08f, 0.22f);
}

void BuildSandSwamp(MagicFieldGoSandSwamp& field) {
    field.img = kit::Picture(field.node, "img", {}, FieldArt("field_sand"));
    field.img->node.Add<kit::Spin>(540.0f);
    // The area belongs to the field's node, not to img: the swamp switches img off as it lands,
    // and an area on it would go too.
    AddActingArea<CircleCollider>(field, field.node, FieldReach::kSwampRadius);
}

void BuildShield(MagicFieldGoShield& field) {
    AddActingArea<BoxCollider>(field, field.node, Vec2{FieldReach::kShieldSide, FieldReach::kShieldSide});
}

void BuildThorns(MagicFieldGoThorn& field) {
    AddActingArea<CircleCollider>(field, field.node, FieldReach::kThornRadius);
}

// A field whose picture is all an effect's, and which measures its own distances, has nothing to build.
template <class T>
void RegisterField(void (*build)(T&) = nullptr) {
    // The type's kTypeName is the last part of the template's name, so it must be unique among the
    // fields. The callback keeps its own copy of the build pointer, which may be null.
    Templates::Register(fmt::format("{}/{}", MagicFieldManager::kTemplateFolder, T::kTypeName), [build](Node& root) {
        T& field = root.Add<T>();
        if (build) build(field);
    });
}

}  // namespace

// The type follows from the build function where there is one, and has to be spelled out for the
// last four. A new kind of field needs a line here to have a template.
void RegisterFieldTemplates() {
    RegisterField(BuildAtomRing);
    RegisterField(BuildHolySword);
    RegisterField(BuildInfection);
    RegisterField(BuildLandMine);
    RegisterField(BuildLaser);
    RegisterField(BuildRollingLog);
    RegisterField(BuildSandSwamp);
    RegisterField(BuildShield);
    RegisterField(BuildThorns);
    RegisterField<MagicFieldGoAssassin>();
    RegisterField<MagicFieldGoNuclear>();
    RegisterField<MagicFieldGoStar>();
    RegisterField<MagicFieldGoStarSuper>();
}

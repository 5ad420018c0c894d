/*
 * Builds a ring of atoms, turns it without end, and hurts the viruses that touch it. Init makes
 * the atoms and adds their colliders to the field's acting area, the controller switches these on
 * at set-up, and DeInit destroys the atoms, as the next Init builds its own set.
 */
#include "abilities/fields/kinds/AtomicField.h"

#include "battle/lane/VirusGo.h"
#include "engine/tween/Tweens.h"

void MagicFieldGoAtomic::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds, int numSrc,
                              float rotateSpd) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    num = numSrc;
    for (int i = 0; i < num; ++i) {
        Node& atom = atomicsRoot->BuildChild("Atom", prefabAtomicGO);
        // With 4 atoms they stand at 0, 90, 180 and 270 degrees.
        atom.SetRotation(360.0f / static_cast<float>(num) * static_cast<float>(i));
        atomicGos.emplace_back(atom);
        hurtColliders.emplace_back(atom.Find(kHurtName)->Require<BoxCollider>());
    }
    SetRoateSpd(rotateSpd);
}

void MagicFieldGoAtomic::SetRoateSpd(float rotateSpd) {
    // The old turn is stopped first, so that only one tween moves the root; the new one goes on
    // from the present angle.
    tween.Kill();
    tween = Tweens::Rotate(*atomicsRoot, atomicsRoot->Rotation() + 360, rotateSpd)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kEndless);
}

void MagicFieldGoAtomic::DeInit() {
    for (Node* atom : atomicGos) atom->Destroy();
    atomicGos.clear();
    hurtColliders.clear();
    tween.Kill();
    MagicFieldGo::DeInit();
}

void MagicFieldAtomic::Init(MagicFieldGo& fieldGo, float share, float critChance) {
    MagicFieldBase::Init(&fieldGo);
    damageFactor = share;
    crtPr = critChance;
}

void MagicFieldAtomic::OnSetup() {
    magicFieldGo->SetHurtColliders(true);
}

void MagicFieldAtomic::OnEnterHurtTrigger(VirusGo& virus) {
    // A share of 0.1 asks for 100 at 1000 hit points, and for 90 at a later touch with 900 left.
    if (virus.HP > 0) Strike(virus, virus.HP * damageFactor, crtPr);
}

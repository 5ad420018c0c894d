// TODO(cards): delete this file. It keeps the lobby running until the cards and the collection page have bodies, which
// take the place of these weak ones.
#include "app/dice/DiceModule.h"
#include "engine/draw/Image.h"
#include "framework/pools/MonoPool.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/collection/MainDialog_View1.h"

[[gnu::weak]] DiceDisplayGo& DiceDisplayGo::Pop(std::string_view pool) {
    // Adds the Image along with the component, since SetDisPlayDice requires one on the same node.
    const Template build = [](Node& root) {
        root.SetSize({116, 116}).Add<DiceDisplayGo>();
        root.Add<Image>();
    };
    // Init comes before every Pop, so a pool name needs no set-up elsewhere before its first use.
    return MonoPool<DiceDisplayGo>::Instance().Init(pool, build).Pop(pool);
}
[[gnu::weak]] void DiceDisplayGo::SetDisPlayDice(Node& root, const DiceItem& diceItem, DiceDisPlayEnum) {
    givenItem = diceItem;
    node.SetParent(root);
    node.Require<Image>().sprite = DiceModule::Instance().GetCardSpriteOfDice(diceItem.type);
    node.SetActive(true);
}
[[gnu::weak]] void DiceDisplayGo::ReturnToPool() {
    // The qualified name is needed: a plain call would come back to this override and never end.
    MonoRecycleItem::ReturnToPool();
}
[[gnu::weak]] void DiceDisplayGo::OnRecycle() {}
[[gnu::weak]] void DiceDisplayGo::OnPointerClick(const PointerEvent&) {}
[[gnu::weak]] void MainDialog_View1::OnStarted() {
    // BottomMenu reaches the collection through Instance on each change of tab, so it must be set
    // before the first tab is selected.
    Instance = this;
}
[[gnu::weak]] void MainDialog_View1::OnDestroyed() {}
[[gnu::weak]] void MainDialog_View1::RefreshNewStatus() {}
[[gnu::weak]] void MainDialog_View1::ResetContent() {}
[[gnu::weak]] void MainDialog_View1::HideTip() {}
[[gnu::weak]] void BuildCollectionPage(Node& page) {
    // Without this component on the page, nothing here would set Instance.
    page.Add<MainDialog_View1>();
}
[[gnu::weak]] void AddUpgradeableHint(Node&, Vec2) {}

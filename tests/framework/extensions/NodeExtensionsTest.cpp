/*
 * Checks that node helpers cope with inactive children, scaled parents and references to destroyed
 * nodes. Destruction is completed by a frame, hence the Step before those checks.
 */
#include "framework/extensions/GameObjectExtension.h"
#include "framework/extensions/TransformExtension.h"
#include "support/EngineTest.h"

namespace {

using NodeExtensionsTest = EngineTest;

TEST_F(NodeExtensionsTest, DestroyAllChildrenTakesTheChildrenAndLeavesTheParent) {
    const Ref<Node> parent = stage.AddChild("Parent");
    parent->AddChild("Showing");
    parent->AddChild("Hidden").SetActive(false);
    TransformExtension::DestroyAllChildren(parent);
    Step();
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(NodeExtensionsTest, ARectangleIsMeasuredThroughItsParentsScale) {
    // The holder stands one world unit to the right and doubles the plate's one unit, so the plate
    // covers x from 0 to 2 and y from -1 to 1.
    Node& plate = stage.AddChild("Holder", {kCanvasUnitsPerWorldUnit, 0}).SetScale(2).AddChild("Plate");
    plate.SetSize({kCanvasUnitsPerWorldUnit, kCanvasUnitsPerWorldUnit});
    EXPECT_TRUE(TransformExtension::IsPositionIn(&plate, {1.9f, 0.9f}));
    EXPECT_FALSE(TransformExtension::IsPositionIn(&plate, {2.1f, 0}));
    EXPECT_FALSE(TransformExtension::IsPositionIn(&plate, {1.9f, 0}, true, 0.5f));
}

TEST_F(NodeExtensionsTest, ALinkToADestroyedNodeIsPassedOver) {
    const Ref<Node> gone = stage.AddChild("Gone");
    gone->Destroy();
    Step();
    // An empty reference passes through these two calls and ends as null, whereas the NotNull
    // variant throws.
    EXPECT_EQ(TransformExtension::LastSibling(GameObjectExtension::Active(gone)), nullptr);
    EXPECT_THROW(GameObjectExtension::GetComponentNotNull<Component>(gone), NullReferenceError);
}

}  // namespace

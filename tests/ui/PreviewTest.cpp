/*
 * Tests the model preview rooms and the roulette that picks a shop entry, each in a small scene of
 * its own without the game's screens. The rooms test puts the same statue into two rooms with
 * opposite settings and compares place, size, layer and turning. The roulette test runs frame by
 * frame with a growing number of views and records which one is enlarged.
 */
#include "engine/scene/Layers.h"
#include "support/EngineTest.h"
#include "ui/shops/roles/UIRolling.h"
#include "ui/showrooms/ModelShowRoomManager.h"

namespace dralm {
namespace {

using PreviewTest = EngineTest;

TEST_F(PreviewTest, ARoomPlacesAndTurnsItsModel) {
    // The template's odd scale and position show what a room overrides: both rooms reset the
    // position, but only Still, with m_originScale, keeps the scale of 2.
    WriteTemplate("Statue", "{scale: 2, position: [5, 0, 0], children: [{name: Head}]}");
    AddScene(R"(
- name: Rooms
  ModelShowRoomManager:
  children:
    - name: Turning
      ModelShowRoom: {m_showRoomType: Shop, m_root: ., m_rotate: true, m_rotateSpeed: 40}
      children: [{name: Left}, {name: Right}]
    - name: Still
      ModelShowRoom: {m_showRoomType: Camp, m_parents: [.], m_originScale: true}
)");
    const auto rooms = ModelShowRoomManager::Instance();
    EXPECT_FALSE(rooms->GetRenderTexture(EModelShowRoom::Skill));

    const auto turning = rooms->GetShowRoom(EModelShowRoom::Shop);
    turning->CreateModel(LoadTemplate("Statue"), 1);
    const Ref<SceneObject> first = turning->ModelObj();
    // The layer is read on the child, as the whole model has to be moved to the room's layer and
    // not just its root.
    EXPECT_EQ(first->Find("Head")->Layer(), Layers::Index("Show Room"));
    EXPECT_EQ(first->GetTransform().WorldScale(), Vec3(1));
    RunSeconds(1);
    turning->Release();
    turning->CreateModel(LoadTemplate("Statue"), 2);
    // Place 2 is the second child, Right. The room Still has one place only, and there a request
    // for 7 falls back on it.
    EXPECT_EQ(turning->ModelObj()->Parent()->Name(), "Right");
    // One second at a speed of 40 turned the room by 40 degrees, and the model created after the
    // release stands at that angle.
    EXPECT_NEAR(turning->ModelTransfrom()->Euler().y, 40, 1);
    RunFrames();
    // Release takes effect by the end of the next frame, when the reference to the first model has
    // become empty.
    EXPECT_FALSE(first);

    const auto still = rooms->GetShowRoom(EModelShowRoom::Camp);
    still->CreateModel(LoadTemplate("Statue"), 7);
    EXPECT_EQ(still->ModelObj()->Parent()->Name(), "Still");
    EXPECT_EQ(still->ModelTransfrom()->Position(), Vec3());
    EXPECT_EQ(still->ModelTransfrom()->WorldScale(), Vec3(2));
}

TEST_F(PreviewTest, TheRouletteKeepsMovingAndEndsOnTheWinner) {
    AddScene("- {name: Wheel, UIRolling: {}}");
    const auto rolling = Object("Wheel").GetComponent<UIRolling>();
    std::vector<Ref<Component>> views;
    // A view is added at the end of each round, so the round runs with exactly count views,
    // beginning with none.
    for (int count = 0; count <= 5; ++count) {
        SCOPED_TRACE(count);
        const int winner = count / 2;
        int finishes = 0;
        rolling->StartRolling(views, winner, [&] { ++finishes; });
        if (rolling->IsRolling()) {
            // A start while it is already rolling must be ignored: its callback would add 10, and
            // finishes has to be exactly 1.
            rolling->StartRolling(views, 0, [&] { finishes += 10; });
        }
        std::vector<int> visited;
        while (rolling->IsRolling()) {
            RunFrames();
            for (int i = 0; i < count; ++i) {
                const bool isLit = views[i]->GetTransform().LocalScale().x > 1;
                // A view stays enlarged for several frames, so it is noted only when the light has
                // moved on from the last one.
                if (isLit && (visited.empty() || visited.back() != i)) {
                    visited.push_back(i);
                }
            }
        }
        EXPECT_EQ(finishes, 1);
        // A view that came twice in a row would be missing here.
        ASSERT_EQ(std::ssize(visited), count < 2 ? count : 22);
        if (count > 0) {
            EXPECT_EQ(visited.back(), winner);
            // The winner too goes back to its normal size once the roulette has stopped.
            EXPECT_EQ(views[winner]->GetTransform().LocalScale(), Vec3(1));
        }
        views.emplace_back(&SceneObject::Create("View")->GetTransform());
    }
}

}  // namespace

}  // namespace dralm

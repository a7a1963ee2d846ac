/*
 * Sets colliders and bodies into small YAML scenes and checks what queries, contact reports and
 * body movement make of them. Queries are asked straight after a change, with no frame between,
 * whereas contacts arrive only as frames run. A ContactDiary on the moving object writes contacts
 * down in order of arrival, so that one string shows their kind, partner and sequence.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

class ContactDiary final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override { Note("+", other); }
    // Counted rather than written, since a stay may repeat for as long as the contact lasts and
    // would swamp the text.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("-", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit ", *collision.collider);
        // Holds the latest hit only, so a test has to read it before the next collision begins.
        normal = collision.normal;
    }
    void OnCollisionExit(const Collision& collision) override {
        Note("left ", *collision.collider);
    }

    std::string text;
    int stays = 0;
    Vec3 normal;

private:
    void Note(const std::string& what, const Collider& other) {
        text += what + other.Object().Name() + " ";
    }
};

std::string Names(const std::vector<Ref<Collider>>& colliders) {
    std::string names;
    for (const Ref<Collider>& collider : colliders) {
        names += collider->Object().Name();
    }
    return names;
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, OverlapsAreExactFilteredAndInOrderOfMaking) {
    AddScene(R"(
- {name: A, position: [4, 0, 0], rotation: [0, 45, 0], scale: 2, layer: Building, BoxCollider: {}}
- {name: B, layer: Soldier, CapsuleCollider: {center: [0, 1, 0]}}
- {name: C, position: [-2, 0, 0], layer: Resources, SphereCollider: {isTrigger: true}})");
    // Switching A off and on must not move it behind B and C in the results, which follow the
    // order of making.
    Object("A").SetActive(false);
    Object("A").SetActive(true);
    const LayerMask all = LayerMask::All();
    EXPECT_EQ(Names(Physics::OverlapSphere({}, 10)), "ABC");
    EXPECT_EQ(Names(Physics::OverlapSphere({}, 10, all, Triggers::Ignore)), "AB");
    EXPECT_EQ(Names(Physics::OverlapSphere({}, 10, LayerMask::Of({"Resources"}))), "C");

    // Each pair is a near hit and a near miss, both within the collider's bounds.
    EXPECT_EQ(Names(Physics::OverlapSphere({4.75f, 0, 0.75f}, 0.1f)), "A");
    // A's face lies 1 from its centre along the diagonal. This offset of (0.8, 0.8) is 1.13 out, a
    // gap of 0.13 that a radius of 0.1 does not close; (0.75, 0.75) is 1.06 out and does touch.
    EXPECT_EQ(Names(Physics::OverlapSphere({4.8f, 0, 0.8f}, 0.1f)), "");
    EXPECT_EQ(Names(Physics::OverlapBox({5.65f, 0, 1.65f}, {1, 1, 1}, Quat())), "A");
    // The size is given as half extents: the box's near corner is at an offset of (0.75, 0.75),
    // 1.06 from A's centre and just past its face, while 0.65 gives 0.92, inside.
    EXPECT_EQ(Names(Physics::OverlapBox({5.75f, 0, 1.75f}, {1, 1, 1}, Quat())), "");
    EXPECT_EQ(Names(Physics::OverlapCapsule({0.4f, 1.9f, -5}, {0.4f, 1.9f, 5}, 0.1f)), "B");
    EXPECT_EQ(Names(Physics::OverlapCapsule({0.45f, 2, -5}, {0.45f, 2, 5}, 0.1f)), "");
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnce) {
    AddScene("- {name: Root, children: [{name: A, layer: Hero, SphereCollider: {}}]}");
    const auto at = [](float x, const char* layer) {
        return Names(Physics::OverlapSphere({x, 0, 0}, 0.1f, LayerMask::Of({layer})));
    };
    EXPECT_EQ(at(0, "Hero"), "A");
    for (const float x : {20.0f, 0.0f, 40.0f}) {
        Object("Root").GetTransform().SetPosition({x, 0, 0});
        // A single "A" from three probes means that it is found in its new place and in neither of
        // the others. At x = 20 the probe at x - 20 = 0 is the place it has just left.
        EXPECT_EQ(at(x, "Hero") + at(x + 20, "Hero") + at(x - 20, "Hero"), "A");
    }
    Object("A").SetLayer(Layers::Index("Soldier"));
    EXPECT_EQ(at(40, "Hero") + "," + at(40, "Soldier"), ",A");
    Object("A").GetComponent<SphereCollider>()->SetRadius(5);
    EXPECT_EQ(at(44, "Soldier"), "A");
    Object("Root").GetTransform().SetPosition({41, 0, 0});
    // Moved and then disabled with no query between, the collider must not come back through the
    // pending move.
    Object("A").GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(at(41, "Soldier"), "");
}

TEST_F(PhysicsTest, CastsFindTheNearestSurface) {
    AddScene(R"(
- {name: Ground, BoxCollider: {center: [0, -1, 0], size: [64, 2, 34]}}
- {name: Rock, position: [10, 1, 0], SphereCollider: {radius: 1}})");
    // Stopping short of x = 8 keeps the sphere off the rock, which begins at x = 9. The centre
    // halts 0.7 above the ground, hence a distance of 99.3.
    for (float x = -31; x < 8; x += 1.37f) {
        const auto hit = Physics::SphereCast({x, 100, x / 2}, 0.7f, -Axis::Up, 100);
        ASSERT_TRUE(hit) << x;
        EXPECT_LT(glm::distance(hit->point, Vec3(x, 0, x / 2)), 0.02f) << x;
        EXPECT_NEAR(hit->distance, 99.3f, 0.01f);
    }
    // The rock's centre is 1.5 away sideways: less than the radii together, 1.7, though a thin ray
    // here would pass it by.
    EXPECT_EQ(Physics::SphereCast({11.5f, 100, 0}, 0.7f, -Axis::Up, 100)->collider->Object().Name(),
              "Rock");
    EXPECT_FALSE(Physics::SphereCast({33, 100, 0}, 0.7f, -Axis::Up, 200));

    // The direction has length 5, yet the reach and the distance are in metres: from x = 0 to the
    // rock's surface at x = 9.
    const auto ray = Physics::Raycast({0, 1, 0}, {5, 0, 0}, 9.1f);
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->distance, 9, 0.01f);
    EXPECT_NEAR(ray->normal.x, -1, 0.01f);
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {1, -1, 0}, 1.5f));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Axis::Right, 8.9f));
    EXPECT_FALSE(Physics::Raycast({10, 1, 0}, Axis::Right, 5)) << "it starts inside";
}

TEST_F(PhysicsTest, TriggersReportContactsAtSpawnAndThoseFlownThrough) {
    AddScene(R"(
- {name: Archer, layer: Soldier, CapsuleCollider: {}}
- {name: Target, position: [5, 0, 0], layer: Soldier, CapsuleCollider: {}}
- {name: Bush, position: [7, 0, 0], SphereCollider: {}}
- {name: Arrow, SphereCollider: {radius: 0.1, isTrigger: true, touches: Soldier}})");
    const Ref<ContactDiary> diary = Object("Arrow").AddComponent<ContactDiary>();
    RunFrames(3);
    EXPECT_EQ(diary->text, "+Archer ");
    EXPECT_EQ(diary->stays, 1);
    Object("Arrow").GetTransform().SetPosition({10, 0, 0});
    RunFrames(6);
    // The arrow jumps from x = 0 to 10 and rests nowhere near Target, so the way between is
    // searched as well. Bush lies on it too, but is not on the layer that the arrow touches.
    EXPECT_EQ(diary->text, "+Archer +Target -Archer -Target ");

    diary->text.clear();
    Object("Arrow").SetActive(false);
    Object("Arrow").SetActive(true);
    Object("Arrow").GetTransform().SetPosition({});
    RunFrames(3);
    Destroy(&Object("Archer"));
    RunFrames(3);
    // A sweep from x = 10 back to 0 would have met Target. Destroying Archer while they touch adds
    // no exit either.
    EXPECT_EQ(diary->text, "+Archer ") << "a reused object has not flown from where it was";
}

TEST_F(PhysicsTest, ABodySlidesAlongWallsAndStopsInACorner) {
    AddScene(R"(
- {name: Ground, BoxCollider: {center: [0, -1, 0], size: [64, 2, 34]}}
- {name: Gate, position: [2, 1, 0], BoxCollider: {size: 4, isTrigger: true, touches: Ground}}
- {name: East, position: [5, 1, 0], BoxCollider: {size: [0.1, 4, 34]}}
- {name: North, position: [0, 1, 10], BoxCollider: {size: [64, 4, 0.1]}}
- name: Hero
  RigidBody: {}
  children: [{name: Figure, CapsuleCollider: {center: [0, 1.5, 0], height: 3}}])");
    const Ref<ContactDiary> diary = Object("Hero").AddComponent<ContactDiary>();
    const Transform& hero = Object("Hero").GetTransform();
    Object("Hero").GetComponent<RigidBody>()->SetVelocity({90, 0, 5});
    RunSeconds(1);
    // At 90 m/s the body would leap the thin wall if only its end positions were tested. The
    // wall's face is at x = 4.95 and the body stops half a metre short, while its z speed carries
    // on to 5.
    EXPECT_LT(glm::distance(hero.Position(), Vec3(4.45f, 0, 5)), 0.1f);
    EXPECT_NEAR(diary->normal.x, -1, 0.01f);
    for (int frame = 0; frame < 20; ++frame) {
        engine->RunFrame(Engine::LongestFrame);
    }
    EXPECT_LT(glm::distance(hero.Position(), Vec3(4.45f, 0, 9.45f)), 0.02f);
    Object("Hero").GetComponent<RigidBody>()->SetVelocity({0, 0, -5});
    RunSeconds(0.2);
    // The hero draws back along East and stays on Ground, so North alone is left. Gate, a trigger
    // that touches another layer, neither stops nor reports him.
    EXPECT_EQ(diary->text, "hit Ground hit East hit North left North ");
}

}  // namespace
}  // namespace dralm

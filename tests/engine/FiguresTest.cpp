// The figures' clips and controllers, as the battle drives them.
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Operations.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

// Collects the events that a figure's clips send. They are sent by operation name, so the
// component offers Note under the name "AnimationCallBack" and has to sit on the figure itself.
class ActionLog : public Component {
public:
    void Expose(Operations& operations) override {
        operations("AnimationCallBack", this, &ActionLog::Note);
    }

    std::vector<std::string> notes;

private:
    void Note(const std::string& note) { notes.push_back(note); }
};

class FiguresTest : public EngineTest {};

// Goes through every figure that has a mesh, so a new one is covered without a change here.
// Figures with an "Upper Layer" count as heroes and have other actions than the rest.
TEST_F(FiguresTest, EveryActionOfEveryFigureHasOneEventAndEnds) {
    const std::vector<std::string> figures = Resources::List("Figures", Mesh::Extension);
    ASSERT_FALSE(figures.empty());
    for (const std::string& path : figures) {
        SCOPED_TRACE(path);
        const Ref<SceneObject> figure = Instantiate(LoadTemplate(path));
        const Ref<ActionLog> log = figure->AddComponent<ActionLog>();
        Animator& animator = *figure->GetComponent<Animator>();
        const bool isHero = animator.GetLayerIndex("Upper Layer") >= 0;
        // Actions are watched on the last layer, which lies above the base layer in a figure that
        // has several.
        const int last = animator.LayerCount() - 1;
        for (const std::string action :
             isHero ? std::vector{"Attack", "Collect", "Build"} : std::vector{"Attack", "Skill"}) {
            isHero ? animator.Play(action) : animator.SetTrigger(action);
            // An ordered action starts with the next frame, so one has to run before the state is
            // read.
            RunFrames();
            EXPECT_EQ(animator.CurrentState(last).name, action);
            // The small extra time carries the animator past the clip's end and back to Idle.
            RunSeconds(animator.CurrentState(last).length + 0.05);
            EXPECT_EQ(animator.CurrentState(last).name, "Idle");
            // Exactly one event is allowed for each action, and the exchange empties the log for
            // the next. A hero's event says "Attack" for all three actions; the others' events
            // carry the action's own name.
            EXPECT_EQ(std::exchange(log->notes, {}), std::vector{isHero ? "Attack" : action});
        }

        // The battle's end cuts off a blow that has begun, and one that has only been ordered.
        animator.Play("Attack");
        animator.SetTrigger("Attack");
        animator.Play("Victory");
        RunSeconds(2);
        EXPECT_EQ(animator.CurrentState(0).name, "Victory");
        EXPECT_TRUE(log->notes.empty());
        Destroy(figure);
    }
}

TEST_F(FiguresTest, BonesThatAreObjectsGiveTheSamePoseAndTakeEdits) {
    // Both knights stand at the same place, so their hands can be compared in world space.
    AddScene(R"(
        - {template: Figures/Knight, name: Plain}
        - {template: Figures/Knight, name: Editable, Animator: {m_bonesAreObjects: true}})");
    const auto handOf = [](const char* name) {
        const Ref<MeshRenderer> renderer = Object(name).GetComponent<MeshRenderer>();
        return renderer->BonePosition(renderer->Model()->FindBone("HandR"));
    };
    const Vec3 atRest = handOf("Plain");
    for (const char* name : {"Plain", "Editable"}) {
        Object(name).GetComponent<Animator>()->Play("Attack");
    }
    RunFrames(12);
    EXPECT_GT(glm::distance(handOf("Plain"), atRest), 0.5f);
    EXPECT_LT(glm::distance(handOf("Plain"), handOf("Editable")), 1e-4f);
    // Only the editable knight has its bones as objects, so this finds its hand.
    EXPECT_LT(glm::distance(handOf("Plain"), Object("HandR").GetTransform().Position()), 1e-4f);

    Transform& body = Object("Body").GetTransform();
    body.SetLocalPosition(body.LocalPosition() + Axis::Up);
    // No frame has run since the edit, so the bone's position must come from the object at once.
    // The frame after it poses the bones anew and the edit is gone.
    EXPECT_LT(glm::distance(handOf("Plain") + Axis::Up, handOf("Editable")), 1e-4f);
    RunFrames();
    EXPECT_LT(glm::distance(handOf("Plain"), handOf("Editable")), 1e-4f);
}

TEST_F(FiguresTest, TheStaffTipRidesOnTheHand) {
    // Placed and turned away from the origin, so a tip left in the figure's own space would be
    // noticed. The turn of 90 degrees makes the blow go towards +x.
    AddScene("- {template: Figures/Witch, position: [5, 0, 3], rotation: [0, 90, 0]}");
    const Ref<MeshRenderer> renderer = Object("Witch").GetComponent<MeshRenderer>();
    const Transform& tip = Object("StaffTip").GetTransform();
    const auto reach = [&] {
        return glm::distance(tip.Position(),
                             renderer->BonePosition(renderer->Model()->FindBone("HandR")));
    };
    const Vec3 atRest = tip.Position();
    const float staffLength = reach();
    Object("Witch").GetComponent<Animator>()->SetTrigger("Attack");
    RunSeconds(0.42);
    EXPECT_GT(tip.Position().x, atRest.x + 0.5f);
    // The distance to the hand stays the same in the middle of the blow, so the tip has moved with
    // the hand and not merely forwards.
    EXPECT_NEAR(reach(), staffLength, 1e-3f);
}

}  // namespace
}  // namespace dralm

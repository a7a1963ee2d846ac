/*
 * Tests the bone editor, the bone files it writes, the pets that wear them and the clip players,
 * mostly through the same clicks and files a user would produce. The fixture points BoneFile at a
 * temporary folder and starts from a bone file without bones, so an offset found later comes from
 * the test itself. Tests of the whole editor call OpenEditor first, which fills tool and
 * previewer; the others build a pet with AddPet or a small scene of their own. Clicks are posted
 * as input and take effect in the frames run after them.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "frame/editing/AnimationPlayer.h"
#include "frame/editing/BoneFile.h"
#include "frame/editing/ModelPanel.h"
#include "frame/editing/petbone.h"
#include "frame/resources/ResLoader.h"
#include "support/EngineTest.h"
#include "support/Pointing.h"

namespace dralm {
namespace {

using namespace testing;

class ModelToolsTest : public EngineTest {
protected:
    ModelToolsTest() {
        BoneFile::SetResourcesFolder(TempFolder() + "/my_texts");
        WriteBones("<Model/>");
    }

    // Unloading afterwards drops the text read earlier; without it a later import could still get
    // the previous content.
    void WriteBones(const std::string& xml) {
        WriteAsset("Pets/cat_bone.bytes", xml);
        Resources::UnloadUnused();
    }

    // Must come before a test uses tool or previewer, which are null until then.
    void OpenEditor() {
        Scenes::Load("ModelEditor");
        RunFrames(3);
        tool = Object("Controller").GetComponent<BoneController>();
        previewer = Object("Controller").GetComponent<AnimationController>();
    }

    // The part before the first slash is looked up in the scene and the rest below it, so
    // "Model/Next" is Next under Model. Without a slash the whole path is one object's name. The
    // object must exist, as the result of Find is dereferenced.
    void Click(const std::string& path) {
        const std::size_t slash = path.find('/');
        const SceneObject& first = Object(path.substr(0, slash));
        PostClick(slash == path.npos ? first : *first.Find(path.substr(slash + 1)));
        RunFrames(2);
    }

    void ClickAt(Vec2 point) {
        Input::PostPointerDown(point);
        Input::PostPointerUp(point);
        RunFrames(2);
    }

    // Clicks one pixel inside the right edge at mid-height, which puts the slider at or next to
    // its maximum; a click on the edge itself could miss it.
    void SlideToTheEnd(const std::string& row, const std::string& axis) {
        const Area area = Canvas::ScreenArea(*Object(row).Find(axis));
        ClickAt({area.max.x - 1, area.Center().y});
    }

    // Searches the whole tree below the model and dereferences the result, so the name must be
    // there.
    static Transform& Bone(const SceneObject& model, std::string_view name) {
        return model.FindDescendant(name)->GetTransform();
    }

    static Ref<petbone> AddPet() {
        return Instantiate(LoadTemplate("Pets/cat_02"))->AddComponent<petbone>();
    }

    Ref<BoneController> tool;
    Ref<AnimationController> previewer;
};

TEST_F(ModelToolsTest, ABoneEditedInTheSceneIsSavedAndSeenOnTheAnimatedPet) {
    OpenEditor();
    EXPECT_THAT(DebugLines::All(), Not(IsEmpty()));
    const SceneObject& model = *tool->SelectionModel();
    // Selects the bone as a user does, by a click on the spot where the main camera shows it.
    ClickAt(Camera::Main()->WorldToScreenPoint(Bone(model, "R_Leg").Position()));
    Click("Add");
    SlideToTheEnd("Position", "X");
    SlideToTheEnd("Scale", "Y");
    // Carries the edit to the other leg with X negated: 0.5 on R_Leg becomes -0.5 on L_Leg, while
    // the scale stays the same.
    Click("Flip X");
    // Thirty frames give an offset that is added again each frame time to show. The leg rests at
    // 0.22 and must stay at 0.72.
    RunFrames(30);
    EXPECT_FLOAT_EQ(Bone(model, "R_Leg").LocalPosition().x, 0.22f + 0.5f);

    Click("Save");
    EXPECT_THAT(Files::Read(TempFolder() + "/my_texts/Pets/cat_bone.xml").value(),
                AllOf(StartsWith(R"(<?xml version="1.0" encoding="utf-8"?>)"),
                      HasSubstr(R"(<Model Name="cat_01">)"),
                      HasSubstr(R"(<Position X="-0.5" Y="0" Z="0" />)")));
    RunSeconds(4);
    const SceneObject& pet = Object("SavedStand").Child(0);
    EXPECT_TRUE(pet.GetComponent<ClipPlayer>()->IsPlaying("Root_NormalRest"));
    EXPECT_FLOAT_EQ(Bone(pet, "L_Leg").LocalPosition().x, -0.22f - 0.5f);
    EXPECT_EQ(Bone(pet, "L_Leg").LocalScale(), Vec3(1, 2, 1));
    const MeshRenderer& drawn = *pet.GetComponent<MeshRenderer>();
    // Compares the renderer's own bone with the scene node, so an offset that moved the node but
    // not the drawn mesh would fail here.
    EXPECT_LT(glm::distance(drawn.BonePosition(drawn.Model()->FindBone("L_Leg")),
                            Bone(pet, "L_Leg").Position()),
              1e-4f);

    // Add entered both legs. Remove takes out the selected R_Leg, and Reset all clears the values
    // of L_Leg but keeps its entry.
    Click("Remove");
    Click("Reset all");
    ASSERT_EQ(tool->m_bones.size(), 1u);
    EXPECT_TRUE(tool->m_bones.At("L_Leg").isDefault());
    Click("Model/Next");  // one of the same family, whose file is read again
    EXPECT_EQ(tool->m_bones.At("R_Leg").position_x, 0.5f);
}

TEST_F(ModelToolsTest, OffsetsCrossYAndZAndNeitherPileUpNorVanish) {
    // Joint and Other are unknown elements and are skipped, and 1E+01 is read as 10. The file's
    // rotation about Y must turn up about Z on the ear, while the scale keeps its axis.
    WriteBones(R"(<Model><Joint Name="Ghost"/>
        <Bone Name="R_Ear"><Scale X="1" Y="2" Z="1"/><Other/><Rotation X="0" Y="1E+01" Z="0"/></Bone>
        <Bone Name="L_Ear"><Position X="0" Y="1" Z="0"/></Bone></Model>)");
    const Ref<petbone> pet = AddPet();
    ASSERT_TRUE(pet->ImportBoneFile("Pets/cat_02", &pet->Object()));
    // Five frames in each situation: an offset added to its own result would grow past 10 degrees,
    // and one overwritten by the clip would be gone.
    const auto expectOffsetsOnce = [&](const char* when) {
        RunFrames(5);
        const Transform& ear = Bone(pet->Object(), "R_Ear");
        EXPECT_LT(glm::distance(ear.LocalEuler(), Vec3(0, 0, 10)), 0.01f) << when;
        EXPECT_EQ(ear.LocalScale().y, 2) << when;
    };
    expectOffsetsOnce("before any clip");
    // L_Ear has no Scale element, and a missing one is read as zeros, not as 1, so the bone
    // shrinks to nothing.
    EXPECT_EQ(Bone(pet->Object(), "L_Ear").LocalScale(), Vec3());
    pet->GetComponent<ClipPlayer>()->Play("Root_Jump");
    expectOffsetsOnce("while playing");
    // With time standing still the clip's pose does not advance, yet the offsets must neither be
    // added again nor get lost.
    Time::SetScale(0);
    expectOffsetsOnce("while paused");
    Time::SetScale(1);
    RunSeconds(2);
    expectOffsetsOnce("after the clip");
}

TEST_F(ModelToolsTest, AMissingOrMalformedFileLeavesThePetUnready) {
    const Ref<petbone> pet = AddPet();
    // Each text breaks one thing: an unclosed root, a wrong root, a comment inside Model, a
    // comment inside Bone, a Scale without Z, and a comma as the decimal sign.
    for (const char* xml : {
             "<Model>",
             "<Other/>",
             "<Model><!-- note --></Model>",
             R"(<Model><Bone Name="Body"><!-- note --></Bone></Model>)",
             R"(<Model><Bone Name="Body"><Scale X="1" Y="1"/></Bone></Model>)",
             R"(<Model><Bone Name="Body"><Scale X="1" Y="1" Z="1,5"/></Bone></Model>)",
         }) {
        WriteBones(xml);
        EXPECT_THROW(pet->ImportBoneFile("Pets/cat_02", &pet->Object()), std::runtime_error) << xml;
    }
    // The number at the end of a model's name gives way to "bone", so dog_01 looks for dog_bone. A
    // missing file is logged and returns false, unlike a malformed one, which throws.
    ExpectError("can not find petbone at path:Pets/dog_bone");
    EXPECT_FALSE(pet->ImportBoneFile("Pets/dog_01", &pet->Object()));
    EXPECT_FALSE(pet->ready);
}

TEST_F(ModelToolsTest, SavingEscapesNamesAndAFailureKeepsTheOldFile) {
    // The names hold quotes, angle brackets and an ampersand, which would break the XML if written
    // as they are.
    AddScene(R"([{name: Controller, BoneController: {}},
                 {name: 'a"<b>&', children: [{name: 'Bip L "<&'}, {name: 'Bip R "<&'}]}])");
    tool = Object("Controller").GetComponent<BoneController>();
    tool->SetModelPath(BoneFile::ResourcesFolder() + "/Pets/odd_01");
    tool->SetSelectionModel(&Object("a\"<b>&"));
    tool->SetSelectionBone(&Object("Bip L \"<&"));
    // Enters the selected bone and its counterpart on the other side, which is why Bip R is found
    // after the import too.
    tool->AddBoneList();
    tool->BoneSelectChanged();
    // Small enough to be written with an exponent, and it must come back as exactly the same
    // float.
    tool->SetRotationZ(0.00001f);
    tool->SaveBoneFile();
    const std::string file = BoneFile::ResourcesFolder() + "/Pets/odd_bone.xml";
    const std::string saved = Files::Read(file).value();
    EXPECT_THAT(saved, HasSubstr("1E-05"));

    // With the list empty, a save that got through would change the file, so equal content proves
    // that the old one was kept. It also means that the bones checked below were read from the
    // file.
    tool->m_bones.Clear();
    Files::FailWriteStepAfter(1);
    EXPECT_THROW(tool->SaveBoneFile(), std::system_error);
    EXPECT_EQ(Files::Read(file), saved);
    ASSERT_TRUE(tool->ImportBoneFile(tool->ModelPath()));
    EXPECT_EQ(tool->m_bones.At("Bip L \"<&").rotation_z, 0.00001f);
    EXPECT_TRUE(tool->m_bones.At("Bip R \"<&").isDefault());
}

TEST_F(ModelToolsTest, ThePreviewerPlaysABodyClipBesideAPartClip) {
    OpenEditor();
    Click("Model/Next");
    EXPECT_THAT(previewer->RootAnimations(), SizeIs(4));
    EXPECT_THAT(previewer->NodeAnimations(), SizeIs(3));
    const Ref<ClipPlayer> player = tool->SelectionModel()->GetComponent<ClipPlayer>();
    // Lists the playing clips in the player's own order, which the expectations below rely on.
    const auto playing = [&] {
        std::vector<std::string> names;
        for (const Ref<ClipState>& state : player->States()) {
            if (state->IsPlaying()) {
                names.push_back(state->name);
            }
        }
        return names;
    };
    Click("BodyClip/Next");
    Click("PartClip/Previous");
    RunSeconds(2);
    EXPECT_THAT(playing(), ElementsAre("Root_Run", "Node_Tail_Wag"));
    // Switches looping off, so both clips run out within the second that follows.
    Click("Loop");
    RunSeconds(1);
    EXPECT_THAT(playing(), IsEmpty());
    // Does not leave the model without a clip: a body clip and a part clip are playing again.
    Click("Stop");
    EXPECT_THAT(playing(), ElementsAre("Root_Stay", "Node_Eye_Wink"));

    // The node's name is the clip's without its last part, so Node_Wing_Flap looks for Node_Wing.
    // The model has none, which is logged, but the clip is listed all the same.
    player->AddClip(player->GetClip("Root_Run"), "Node_Wing_Flap");
    previewer->SetAnimationList();
    EXPECT_EQ(CountLogged("Node Node_Wing is not exist!"), 1);
    EXPECT_THAT(previewer->NodeAnimations(), SizeIs(4));
}

TEST_F(ModelToolsTest, ClipsAreFetchedByNameOrFromAScrambledBundle) {
    const std::string clip = Resources::ReadFile("Pets/Cat/Root_Run.clip").value();
    // The clip is looked up in a folder named after the model, here cat_02.
    WriteAsset("animations/cat_02/Dash.clip", clip);
    ClipPlayer& player = *AddPet()->GetComponent<ClipPlayer>();
    AnimationPlayer::LoadAndCrossFade(player, "Dash", 0.1f, ClipStop::All, 2);
    RunFrames(6);
    // At speed 2 a clip time of 0.2 means 0.1 seconds passed in six frames, 1/60 second each.
    EXPECT_NEAR(player.State("Dash")->time, 0.2f, 1e-4f);
    EXPECT_FALSE(AnimationPlayer::GetClip(player, "Unknown"));

    const std::string bundle = AssetBundle::Pack({{"Run.clip", clip}});
    // LoadAssetBundle expects the form that Scramble makes, so the same bundle stored as it is
    // gives null, just like a missing file.
    WriteAsset("animations/good.bytes", AnimationPlayer::Scramble(bundle));
    WriteAsset("animations/plain.bytes", bundle);
    ASSERT_TRUE(AnimationPlayer::LoadAssetBundle("good"));
    EXPECT_EQ(AnimationPlayer::LoadAssetBundle("good")->Length(), 0.5f);
    EXPECT_FALSE(AnimationPlayer::LoadAssetBundle("plain"));
    EXPECT_FALSE(AnimationPlayer::LoadAssetBundle("none"));
}

}  // namespace
}  // namespace dralm

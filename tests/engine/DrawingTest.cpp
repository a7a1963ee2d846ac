/*
 * Checks what reaches the screen, from the mapping between world and pixels up to whole scenes.
 * The first tests need no picture: they use camera arithmetic, the particle clock and the winding
 * of the baked meshes. The others share a fixture with a hidden window, where a scene is added
 * from text, a screenshot is taken and single pixels are compared. Drawing::LastFrame() tells
 * about the frame drawn last, so its counts are read after a screenshot or a draw.
 */
#include "engine/render/Drawing.h"

#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

constexpr Color Red = Color::FromHex(0xFF0000);
constexpr Color Green = Color::FromHex(0x00FF00);

using CameraTest = EngineTest;

TEST_F(CameraTest, ScalesLikeACanvasAndMapsBothWays) {
    AddScene("[{name: Eye, tag: MainCamera, position: [-10, 12, 0], rotation: [50, 90, 0], "
             "Camera: {}}]");
    const Camera& camera = *Camera::Main();
    const Vec3 point(1, 0, -2);
    const Vec3 onCanvas = Canvas::ScreenToWorld(camera.WorldToScreenPoint(point));
    EXPECT_GT(onCanvas.x, 0) << "-z is to the right of a camera that looks along +x";

    // The picture is at most three quarters as wide as the window is high: 1080 * 0.75 = 810,
    // which leaves bars of (1920 - 810) / 2 = 555. The two narrower windows are filled and have no
    // bars.
    for (const auto& [width, height, pictureWidth] :
         {std::tuple(900, 2100, 900), {768, 1024, 768}, {1920, 1080, 810}}) {
        Screen::SetWindowSize(width, height);
        EXPECT_EQ(Screen::Width(), pictureWidth);
        EXPECT_EQ(Screen::SideBar(), (width - pictureWidth) / 2);
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(Canvas::ScreenToWorld(pixel), onCanvas), 0.1f);
        const Ray ray = camera.ScreenPointToRay(pixel);
        // Follows the ray to the ground at y = 0, where the point lies, so going to the screen and
        // back must return the same point.
        const Vec3 hit = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
        EXPECT_LT(glm::distance(hit, point), 1e-3);
    }
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, PlaysByTheClockWithoutAPicture) {
    AddScene("[{name: Dust, ParticleSystem: {duration: 1, life: 0.5, loop: true}, "
             "children: [{name: Sparks, ParticleSystem: {duration: 1}}]}]");
    ParticleSystem& dust = *Object("Dust").GetComponent<ParticleSystem>();
    ParticleSystem& sparks = *Object("Sparks").GetComponent<ParticleSystem>();
    EXPECT_FALSE(dust.IsPlaying());
    dust.Play();
    EXPECT_TRUE(sparks.IsPlaying());
    RunSeconds(3.2);
    EXPECT_FALSE(sparks.IsPlaying());

    dust.SetLoop(false);
    // The loop is switched off at 3.2 s, inside the fourth round. That round ends at 4 s and its
    // last particles at 4.5 s, so the effect still plays at 4.4 s and has stopped at 4.6 s.
    RunSeconds(1.2);
    EXPECT_TRUE(dust.IsPlaying()) << "it ends its round, and the last particles live on";
    RunSeconds(0.2);
    EXPECT_FALSE(dust.IsPlaying());

    dust.Play();
    Object("Dust").SetActive(false);
    Object("Dust").SetActive(true);
    EXPECT_FALSE(dust.IsPlaying()) << "a pooled effect comes back silent";
}

TEST_F(EngineTest, BakedSolidsFaceOutwards) {
    for (const auto& mesh : Resources::LoadAll<Mesh>("Buildings")) {
        float volume = 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto corner = [&](int n) {
                return mesh->vertices[mesh->indices[i + n]].position;
            };
            // Adds six times the signed volume of the tetrahedron between the origin and this
            // triangle. Over a closed mesh the sum is positive when the faces are wound outwards,
            // wherever the origin lies, and negative when they are wound inwards.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
        }
        EXPECT_GT(volume, 0) << mesh->Path();
    }
}

/// Real pixels from a hidden window.
class DrawingTest : public EngineTest {
protected:
    static Color32 At(const Bitmap& picture, const Vec2& pixel) {
        // Pixels count upwards from the bottom while the bitmap's rows count downwards: in a
        // picture 320 high, y = 0.5 is row 319.
        return picture.ColorAt(FloorToInt(pixel.x), picture.height - 1 - FloorToInt(pixel.y));
    }

    // Takes a new screenshot each time, so a change made to the scene just before is already in
    // it. The main camera looks straight down in AddField's scene, so the colour is that of the
    // topmost thing above or below the point.
    Color32 Seen(const Vec3& point) {
        return At(window.Screenshot(), Camera::Main()->WorldToScreenPoint(point));
    }

    // Adds a ground seen from straight above, with the sun towards -x so that shadows fall towards
    // +x. The objects are written as the rest of a list, separated by commas. The camera draws the
    // Default layer only.
    void AddField(const std::string& objects) {
        AddScene(R"([{tag: MainCamera, position: [0, 30, 0], rotation: [90, 0, 0],
                      Camera: {orthographic: true, orthographicSize: 12, cullingMask: Default},
                      Lighting: {toSun: [-1, 1, 0]}},
                     {position: [0, 0, -1], scale: [6, 1, 6],
                      MeshRenderer: {model: Buildings/Apron, shadow: Receive}}, )" +
                 objects + "]");
    }

    Window window{{.width = 180, .height = 320, .hidden = true}};
};

TEST_F(DrawingTest, ModelsArePosedColouredShadowedAndCulled) {
    // Only the first figure may be drawn: the second is far outside the view and the third is on a
    // layer that the camera leaves out.
    AddField(R"({name: Slime, position: [-2, 0, 0], MeshRenderer: {model: Figures/Slime}},
                {position: [90, 0, 0], MeshRenderer: {model: Figures/Slime}},
                {layer: UI, MeshRenderer: {model: Figures/Slime}})");
    MeshRenderer& slime = *Object("Slime").GetComponent<MeshRenderer>();
    const Vec3 back(-2, 0, -1.5f);
    // Towards the sun, the line from here rises by one for each unit of -x, so it meets the figure
    // at x = -2 and the point lies in its shadow.
    const Vec3 shade(1.5f, 0, 0);
    const Color32 ground = Seen({5, 0, 8});
    EXPECT_EQ(Drawing::LastFrame().drawCalls, 3) << "the ground, one figure and the shadows";
    EXPECT_LT(Seen(shade).r, ground.r - 30);

    slime.SetTeam(Red);
    EXPECT_GT(Seen(back).r, Seen(back).b + 80);
    slime.SetFloat("_Threshold", 0);
    EXPECT_NEAR(Seen(back).r, Seen(back).b, 35) << "stone";
    slime.SetFloat("_Threshold", 1);
    EXPECT_GT(Seen(back).r, Seen(back).b + 80);

    // Moves the drawn figure 7 units along z while its object stays, so both the place where it
    // stood and its old shadow must show bare ground.
    slime.SetPoser([](const Mesh&, std::span<BonePose> poses) { poses[0].offset.z = 7; });
    EXPECT_EQ(Seen(back), ground);
    EXPECT_EQ(Seen(shade), ground) << "the shadow follows the pose";
}

TEST_F(DrawingTest, AModelShowsThroughWhatHidesItButNotThroughTheGround) {
    AddField(R"({name: Slime, MeshRenderer: {model: Figures/Slime, team: "#00FF00", shadow: None}},
                {name: Cover, position: [0, 8, 0], scale: 3,
                 MeshRenderer: {model: Figures/Slime, team: "#FF0000"}})");
    MeshRenderer& slime = *Object("Slime").GetComponent<MeshRenderer>();
    const Vec3 middle(0, 0, 0);
    const Color32 cover = Seen(middle);
    slime.SetSeenThrough(Color::FromHex(0x0000FF));
    EXPECT_EQ(Seen(middle), Color32(Color::FromHex(0x0000FF)));

    slime.SetSeenThrough(Color::FromHex(0x0000FF, 0.5f));
    const Color32 washed = Seen(middle);
    // Half of the cover and half of pure blue. With a cover blue of 41 that is (255 + 41) / 2 =
    // 148; blending a second hidden face would give about 201.
    EXPECT_NEAR(washed.r, cover.r / 2, 2);
    EXPECT_NEAR(washed.b, (255 + cover.b) / 2, 2) << "once, however many faces lie behind";

    Object("Cover").GetTransform().SetPosition({90, 0, 0});
    const Color32 own = Seen(middle);
    slime.SetSeenThrough(std::nullopt);
    EXPECT_EQ(Seen(middle), own) << "nothing in front, and it hides nothing of itself";

    const Color32 ground = Seen({5, 0, 8});
    // Right below the sampled ground, so the ground hides the figure from the camera and must keep
    // its colour.
    Object("Slime").GetTransform().SetPosition({5, -12, 8});
    slime.SetSeenThrough(Color::FromHex(0x0000FF));
    EXPECT_EQ(Seen({5, 0, 8}), ground);
}

TEST_F(DrawingTest, ParticlesCatchUpWithFramesThatWereNotDrawn) {
    AddField(R"({position: [0, 1, 0],
                 ParticleSystem: {playOnShow: true, burst: 1, life: 2, velocity: [0, 0, 5],
                                  shape: Square, colors: ["#00FF00"]}})");
    // No frame is drawn during this second, yet the particle must be at 1 s * 5 = 5 along z. At
    // 2.1 s it would have reached 10.5, but its life of 2 s is over.
    RunSeconds(1);
    EXPECT_EQ(Seen({0, 0, 5}), Color32(Green));
    RunSeconds(1.1);
    EXPECT_NE(Seen({0, 0, 10.5f}), Color32(Green));
}

TEST_F(DrawingTest, OverlayIsUprightClippedAndFollowsItsTexture) {
    Texture texture(Bitmap(1, 2, PixelFormat::Alpha));
    *texture.EditPixels().Pixel(0, 0) = 255;
    Drawing::Overlay().Add([&](DrawList& list) {
        // Texture row 0 belongs to the upper edge at y = 100. Only that row is opaque at first, so
        // the upper half is red, the lower half is not, and the clip cuts off everything right of
        // x = 50.
        list.AddQuad({.texture = &texture, .clip = Vec4(0, 0, 50, 100)}, {{0, 0, 0}, {0, 1}, Red},
                     {{0, 100, 0}, {0, 0}, Red}, {{100, 100, 0}, {1, 0}, Red},
                     {{100, 0, 0}, {1, 1}, Red});
    });
    const Bitmap picture = Bitmap::Decode(window.Screenshot().ToPng());
    EXPECT_EQ(At(picture, {25, 90}), Color32(Red));
    EXPECT_NE(At(picture, {25, 10}), Color32(Red));
    EXPECT_NE(At(picture, {75, 90}), Color32(Red));

    *texture.EditPixels().Pixel(0, 1) = 255;
    // The overlay was not added again: editing the texture's pixels is enough for the next
    // screenshot to show them.
    EXPECT_EQ(At(window.Screenshot(), {25, 10}), Color32(Red));
}

TEST_F(DrawingTest, PreviewsAreTransparentUprightAndDrawnOnlyWhenShown) {
    AddScene(R"([{name: Eye, position: [0, 0, -20], Camera: {clear: Color}},
                 {MeshRenderer: {model: Figures/Slime, team: "#00FF00"}}])");
    const auto texture = std::make_shared<RenderTexture>(64, 64);
    Object("Eye").GetComponent<Camera>()->SetTargetTexture(texture);
    const Color32 backdrop = At(window.Screenshot(), {32, 20});
    // Nothing shows the texture yet, so its camera draws nothing.
    EXPECT_EQ(Drawing::LastFrame().drawCalls, 0);

    Drawing::Overlay().Add([&](DrawList& list) {
        list.AddQuad({.texture = texture.get()}, {{0, 0, 0}, {0, 1}}, {{0, 64, 0}, {0, 0}},
                     {{64, 64, 0}, {1, 0}}, {{64, 0, 0}, {1, 1}});
    });
    const Bitmap picture = window.Screenshot();
    // The camera is level with the figure's feet, which puts them at the middle row, 32. Row 42
    // therefore hits the body and row 20 the empty part below; an upside-down picture would swap
    // them.
    EXPECT_NE(At(picture, {32, 42}), backdrop);
    EXPECT_EQ(At(picture, {32, 20}), backdrop);
    EXPECT_EQ(At(Drawing::Read(*texture), {32, 42}).a, 255);
    EXPECT_EQ(At(Drawing::Read(*texture), {32, 20}).a, 0);
}

TEST_F(DrawingTest, TheGalleriesAndTheBackdropRun) {
    AddScene("[{template: HomeBackdrop}]");
    for (const char* scene : {"Gallery", "EffectGallery", "Crowd200"}) {
        for (int step = 0; step < 4; ++step) {
            RunSeconds(0.3);
            window.Draw();
        }
        // Loading comes after drawing, so each round draws what the round before has loaded, and
        // the last scene is drawn after the loop.
        Scenes::Load(scene);
    }
    RunFrames(2);
    window.Draw();
    EXPECT_THAT(Drawing::LastFrame().drawCalls, testing::AllOf(testing::Gt(200), testing::Le(210)));
}

}  // namespace
}  // namespace dralm

/*
 * Lays out small interfaces from YAML and checks where they land, how they answer the pointer and
 * keys, and what they draw. Show fixes the window at 720 by 1280 and runs a frame, so the expected
 * pixels can be worked out by hand, with y counted from the bottom. Input is posted to a queue and
 * takes effect when a frame runs, so a frame lies between posting and checking. Drawing is checked
 * by raising the overlay event on a DrawList and reading its batches, indices and vertices.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Strings.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"
#include "support/Pointing.h"

namespace dralm {
namespace {

class CanvasTest : public EngineTest {
protected:
    /// At one pixel to a unit.
    void Show(const std::string& children) {
        Screen::SetWindowSize(720, 1280);
        AddScene("- {name: Canvas, Canvas: {}, children: [" + children + "]}");
        RunFrames();
    }

    template <class T> static Ref<T> Get(std::string_view name) {
        return Object(name).GetComponent<T>();
    }

    static Area Pixels(std::string_view name) { return Canvas::ScreenArea(Object(name)); }

    // Posts press and release together; the frame that follows delivers them.
    void Click(std::string_view name) {
        PostClick(Object(name));
        RunFrames();
    }

    void CountClicks(std::string_view name) {
        Get<Button>(name)->onClick.Add(this, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(CanvasTest, RectanglesKeepToTheirAnchorsAndFollowTheirTransforms) {
    Show(R"({name: Bar, Rect: {anchor: FillTop, size: [0, 100], margin: [20, 0]}, children: [
              {name: Corner, Rect: {anchor: BottomRight, at: [-10, 10], size: 40}}]})");
    // 720 less a margin of 20 on both sides gives x 20 to 700, and the top 100 units give y 1180
    // to 1280. Corner then ends 10 to the left of 700 and starts 10 above 1180.
    EXPECT_EQ(Pixels("Bar"), (Area{{20, 1180}, {700, 1280}}));
    EXPECT_EQ(Pixels("Corner"), (Area{{650, 1190}, {690, 1230}}));

    Transform& corner = Object("Corner").GetTransform();
    // A move made through the transform has to survive the next layout. In the wider window Bar
    // ends at 940, so Corner's right edge is 940 - 10 - 100 = 830.
    corner.SetLocalPosition(corner.LocalPosition() - Vec3(100, 0, 0));
    RunFrames();
    Screen::SetWindowSize(960, 1280);
    RunFrames();
    EXPECT_EQ(Pixels("Corner"), (Area{{790, 1190}, {830, 1230}}));
    const auto copy = Instantiate(&Object("Corner"), &Object("Bar"));
    // Read without a frame in between: the copy must already be in place.
    EXPECT_EQ(Canvas::ScreenArea(*copy), Pixels("Corner"));

    Screen::SetWindowSize(360, 840);
    RunFrames();
    // The window is half as wide and about 0.66 times as high as the base, and the smaller ratio
    // sets the scale. Bar's 100 units become 50 pixels and its margin 10.
    EXPECT_EQ(Pixels("Bar"), (Area{{10, 790}, {350, 840}}));
}

TEST_F(CanvasTest, AClickNeedsPressAndReleaseOnAButtonThatCanBeReached) {
    // Decoration comes after Play but does not ask to block, so it must let presses through. Cover
    // does block, once it is active.
    Show(R"({name: Play, Rect: {size: 200}, Button: {}, CanvasGroup: {}},
            {name: Decoration, Image: {}},
            {name: Cover, active: false, Canvas: {order: 1}, Image: {blocks: true}})");
    CountClicks("Play");
    // Both clicks are queued before a frame runs, and neither may swallow the other.
    PostClick(Object("Play"));
    PostClick(Object("Play"));
    RunFrames(2);
    EXPECT_EQ(clicks, 2);

    // Released away from the button, so no click.
    Input::PostPointerDown({360, 640});
    Input::PostPointerUp({10, 10});
    RunFrames();
    Input::PostPointerDown({360, 640});
    RunFrames();
    // Pausing in the middle of a press ends it: the pointer reports a release, but the button gets
    // no click.
    engine->Pause();
    engine->Resume(1);
    RunFrames();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(clicks, 2);

    const Callback<void(bool)> obstacles[]{
        [](bool on) { Object("Cover").SetActive(on); },
        [](bool on) { Get<Button>("Play")->SetInteractable(!on); },
        [](bool on) { Get<CanvasGroup>("Play")->SetInteractable(!on); },
        [](bool on) { Get<CanvasGroup>("Play")->SetBlocksPointer(!on); }};
    for (const auto& obstruct : obstacles) {
        // Also shows that the obstacle before this one has been fully undone.
        EXPECT_TRUE(Canvas::CanPress(Object("Play")));
        obstruct(true);
        EXPECT_FALSE(Canvas::CanPress(Object("Play")));
        Click("Play");
        obstruct(false);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasTest, OnlyTheFirstFingerIsThePointer) {
    Input::PostTouch(7, TouchPhase::Began, {1, 1});
    Input::PostTouch(8, TouchPhase::Began, {50, 50});
    RunFrames();
    EXPECT_EQ(Input::Touches().size(), 2u);
    Input::PostTouch(8, TouchPhase::Ended, {60, 60});
    // The second frame lets the ended touch leave the list. The pointer stays with finger 7 and
    // does not jump to where finger 8 was.
    RunFrames(2);
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
}

TEST_F(CanvasTest, AListScrollsInsteadOfClickingAndHidesWhatLiesBeyondItsEdge) {
    Show(R"({name: List, Rect: {size: 200}, ScrollView: {content: Content}, children: [
              {name: Content, Rect: {anchor: FillTop},
               GridLayout: {cell: [150, 100], spacing: 10, fit: true}, children: [
                {name: A, Rect: {}, Button: {}}, {name: B, Rect: {}},
                {name: C, Rect: {}}, {name: D, Rect: {}, Button: {}}]}]})");
    CountClicks("A");
    // The list is 200 wide, too narrow for two cells of 150, so there is a single column. The
    // list's top is at 740, A takes 100 and the gap 10, which puts B's top at 630.
    EXPECT_EQ(Pixels("B"), (Area{{285, 530}, {435, 630}}));
    EXPECT_FALSE(Canvas::CanPress(Object("D")));

    Input::PostPointerDown(Pixels("A").Center());
    Input::PostPointerUp(Pixels("A").Center() + Vec2(0, 500));
    RunSeconds(2);
    EXPECT_EQ(clicks, 0);
    // Four cells and three gaps make 430, of which 200 are in view, so 230 is the furthest offset
    // although the pointer moved 500.
    EXPECT_EQ(Get<ScrollView>("List")->Offset(), 230);
    EXPECT_TRUE(Canvas::CanPress(Object("D")));

    // Brings A back into view. That it can be clicked now shows that the drag, not the button,
    // prevented the first click.
    Get<ScrollView>("List")->ScrollTo(Object("A"));
    Click("A");
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, SlidersAndTogglesAnswerThePointer) {
    Show(R"({name: Slider, Rect: {anchor: Top, size: [400, 40]},
             Slider: {max: 10, wholeNumbers: true, fill: Fill}, children: [{name: Fill, Rect: {}}]},
            {name: Tabs, ToggleGroup: {}, RowLayout: {}, children: [
              {name: One, Rect: {size: 90}, Toggle: {isOn: true}},
              {name: Two, Rect: {size: 90}, Toggle: {}}]})");
    EXPECT_EQ(Pixels("Fill").Size().x, 0);
    Input::PostPointerDown({170, 1260});
    // The track runs from x 160 to 560, so 365 is 5.125 of 10 and rounds to 5, a fill of 200
    // pixels. The release lies far below the slider, which still follows the pointer's x.
    Input::PostPointerUp({365, 900});
    RunFrames();
    EXPECT_EQ(Get<Slider>("Slider")->Value(), 5);
    EXPECT_EQ(Pixels("Fill"), (Area{{160, 1240}, {360, 1280}}));

    Click("Two");
    // A second click on the chosen tab must not turn it off, or the group would be left with none.
    Click("Two");
    EXPECT_FALSE(Get<Toggle>("One")->IsOn());
    EXPECT_TRUE(Get<Toggle>("Two")->IsOn());
}

TEST_F(CanvasTest, ARoundEndedBarIsAsLongAsItsValueAndShrinksToADotBelowItsHeight) {
    // A short, thick bar, as the camps' life at the top of the battle: 100 long, 25 high.
    Show(R"({name: Slider, Rect: {anchor: Top, size: [100, 25]},
             Slider: {roundEnds: true, fill: Fill, reversed: true},
             children: [{name: Fill, Rect: {}}]})");
    const Area track = Pixels("Slider");
    for (const float value : {1.0f, 0.6f, 0.25f, 0.1f, 0.02f}) {
        Get<Slider>("Slider")->SetValue(value);
        RunFrames();
        const Area fill = Pixels("Fill");
        // At 0.6 the fill is 60 long and 25 high. At 0.25 it is a circle of 25, and at 0.1 a dot
        // of 10 by 10, still centred in height and resting against the right end because the bar
        // is reversed.
        EXPECT_NEAR(fill.Size().x, 100 * value, 0.01f) << value;
        EXPECT_NEAR(fill.Size().y, std::min(25.0f, 100 * value), 0.01f) << "round at " << value;
        EXPECT_NEAR(fill.max.x, track.max.x, 0.01f) << value;
        EXPECT_NEAR(fill.Center().y, track.Center().y, 0.01f) << value;
    }
    Get<Slider>("Slider")->SetValue(0);
    RunFrames();
    EXPECT_EQ(Pixels("Fill").Size().x, 0);
}

TEST_F(CanvasTest, TextWrapsAndShrinksToStayInItsRoom) {
    // Lays the text out at size 40, checks that it fits with one unit to spare, and joins the
    // lines with bars.
    const auto lines = [](std::string_view text, Vec2 room) {
        const TextLayout layout(text, {.size = 40}, room);
        EXPECT_TRUE(layout.Extent().x <= room.x + 1 && layout.Extent().y <= room.y + 1) << text;
        std::vector<std::string> texts;
        for (const auto& line : layout.lines) {
            texts.push_back(
                EncodeUtf8(layout.characters.substr(line.begin, line.end - line.begin)));
        }
        return Join(texts, "|");
    };
    EXPECT_EQ(lines("gather stones\nnow", {150, 400}), "gather|stones|now");
    // Four characters of 40 would fit into 165, but then the comma would begin the second line, so
    // the character before it moves down as well.
    EXPECT_EQ(lines("收集石头，造兵", {165, 400}), "收集石|头，造兵");
    // A single word is not broken, so it has to be drawn smaller to fit.
    EXPECT_EQ(lines("Achievements", {100, 400}), "Achievements");
    EXPECT_EQ(lines("", {100, 100}), "");
}

TEST_F(CanvasTest, AFieldEditsWholeCharactersAndEndsOnAPressElsewhere) {
    Show(R"({name: Field, Rect: {size: [300, 60]}, InputField: {label: Label},
             children: [{name: Label, Text: {}}]})");
    std::string entered;
    Get<InputField>("Field")->onEndEdit.Add([&](const std::string& text) { entered = text; });
    Click("Field");
    Input::PostText("a勇士");
    // The caret moves in front of the last character, so Backspace removes the whole middle one,
    // three bytes in UTF-8. The unfinished composition then shows at the caret, between "a" and
    // the last character.
    Input::PostKey(Key::Left);
    Input::PostKey(Key::Backspace);
    Input::PostComposition("da");
    RunFrames();
    EXPECT_EQ(Get<Text>("Label")->GetText(), "ada士");
    EXPECT_TRUE(Input::TextEntry().wanted);

    Input::PostPointerDown({5, 5});
    RunFrames();
    // The press outside ends the edit with the committed text; the composition is not part of it.
    EXPECT_EQ(entered, "a士");
    EXPECT_FALSE(Input::TextEntry().wanted);
}

TEST_F(CanvasTest, NeighboursShareADrawCallAndFadedGroupsCostNone) {
    Show(R"({name: A, Image: {}}, {name: B, Image: {}}, {name: C, Text: {text: 好}},
            {name: D, Image: {}, CanvasGroup: {alpha: 0}})");
    DrawList list;
    Drawing::Overlay().Raise(list);
    // A and B go into one batch and the text into a second. Three quads of six indices make 18, so
    // the group at alpha 0 adds nothing.
    EXPECT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Indices().size(), 18u);
}

TEST_F(CanvasTest, AWindowThatIsGoneFadesOutButTakesNoPress) {
    Show("{name: Window, FadeOut: {}, Image: {blocks: true}}");
    // Reads the first vertex, which belongs to the window as nothing else is on the canvas. An
    // empty list counts as alpha 0.
    const auto drawnAlpha = [] {
        DrawList list;
        Drawing::Overlay().Raise(list);
        return list.Vertices().empty() ? 0 : list.Vertices().front().color.a;
    };
    EXPECT_EQ(drawnAlpha(), 255);
    Destroy(&Object("Window"));
    RunFrames(5);
    EXPECT_NEAR(drawnAlpha(), 128, 30);
    // The fading picture is still drawn here, but Destroy has already taken it out of reach of the
    // pointer, blocks or not.
    EXPECT_FALSE(Canvas::HitTest({360, 640}));
    RunFrames(10);
    EXPECT_EQ(drawnAlpha(), 0);
}

}  // namespace
}  // namespace dralm

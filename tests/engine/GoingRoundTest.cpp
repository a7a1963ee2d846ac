#include "engine/navigation/GoingRound.h"

#include <gtest/gtest.h>

namespace dralm {
namespace {

// A giant of radius 1 at the origin and a walker of radius 0.5: they touch 1.5 apart.
const Vec3 Center;
constexpr float GiantRadius = 1;
constexpr float WalkerRadius = 0.5f;
constexpr float Reach = GiantRadius + WalkerRadius;
/// Where the walker stands pressed against the giant, coming from -x.
const Vec3 BeforeTheGiant(-Reach, 0, 0);

GoingRound Meeting(const Vec3& position, std::vector<Vec3> corners, const Vec3& end) {
    return GoingRound(Center, GiantRadius, position, WalkerRadius, corners, end);
}

float Bearing(const Vec3& direction) {
    return std::atan2(direction.z, direction.x) * RadiansToDegrees;
}

TEST(GoingRoundTest, TheWayHeadsOnFromItsFirstCornerPastTheGiantAndIsBarredOnlyIfItGoesOn) {
    struct Case {
        std::vector<Vec3> corners;
        Vec3 end;
        Vec3 wayOn;
        bool barred;
    };
    const Vec3 beyond(8, 0, 0);
    const Vec3 underTheGiant(0.5f, 0, 0.5f);
    const Vec3 onTheRim(0, 0, -Reach);
    const std::vector<Case> cases{
        {{}, beyond, beyond, true},
        {{underTheGiant, onTheRim, beyond, Vec3(9, 0, 9)}, Vec3(9, 0, 9), beyond, true},
        // A way that ends under the giant or on its rim has nothing beyond to go round to.
        {{underTheGiant, onTheRim}, beyond, onTheRim, false},
        {{}, underTheGiant, underTheGiant, false},
        // A giant behind the walker or beside its way does not bar it.
        {{Vec3(-8, 0, 0)}, Vec3(-8, 0, 0), Vec3(-8, 0, 0), false},
        {{Vec3(-Reach, 0, 8)}, Vec3(-Reach, 0, 8), Vec3(-Reach, 0, 8), false},
    };
    for (const Case& test : cases) {
        const Vec3 wayOn = GoingRound::WayOn(Center, Reach, test.corners, test.end);
        EXPECT_EQ(wayOn, test.wayOn) << test.corners.size() << " corners";
        EXPECT_EQ(Meeting(BeforeTheGiant, test.corners, test.end).Barring() > 0, test.barred)
            << test.corners.size() << " corners to " << test.end.x << ", " << test.end.z;
    }
    EXPECT_FLOAT_EQ(Meeting(BeforeTheGiant, {}, beyond).Barring(), 1) << "dead ahead";
}

TEST(GoingRoundTest, TheArcRunsFromTheWalkerToBesideTheGiantAndPastItAsFarAsItsWayOnAllows) {
    // Its way goes on towards +x; side 1 is the side towards +z.
    const Vec3 farAhead(30, 0, 0);
    const Vec3 justPast(Reach + 0.1f, 0, 0);
    for (const float side : {1.0f, -1.0f}) {
        const GoingRound round = Meeting(BeforeTheGiant, {}, farAhead);
        const std::vector<Vec3> arc = round.Arc(side, false);
        ASSERT_FALSE(arc.empty());
        float last = 180;  // the walker's own bearing
        for (const Vec3& bearing : arc) {
            EXPECT_NEAR(glm::length(bearing), 1, 1e-5f);
            const float turned = std::remainder(Bearing(bearing) - last, 360.0f);
            EXPECT_LT(turned * side, 0) << "it goes round against the side, never back";
            EXPECT_LE(std::abs(turned), GoingRound::ArcBetweenPlaces * RadiansToDegrees + 1e-3f);
            last = Bearing(bearing);
        }
        const float beside = 90 * side;
        const float past = GoingRound::ArcPastBeside * RadiansToDegrees;
        EXPECT_NEAR(last, beside - past * side, 1e-3f) << side;
        EXPECT_NEAR(glm::length(round.Place(arc.back(), 0) - Center), Reach, 1e-5f);
        EXPECT_NEAR(glm::length(round.Place(arc.back(), GoingRound::SqueezeSteps) - Center),
                    GiantRadius, 1e-5f)
            << "squeezed as near as the giant's own radius";

        // Squeezing, it looks only as far as where the line on to the next corner leaves the rim.
        const Vec3 leaves = round.Place(round.Arc(side, true).back(), 0);
        EXPECT_NEAR(glm::dot(Normalized(leaves - Center), Normalized(farAhead - leaves)), 0, 1e-3f);
        EXPECT_GT(leaves.z * side, 0);
        // A way that leaves the rim long after beside the giant is looked at only as far past as
        // without squeezing.
        EXPECT_NEAR(Bearing(Meeting(BeforeTheGiant, {}, justPast).Arc(side, true).back()),
                    beside - past * side, 1e-3f);
    }
}

TEST(GoingRoundTest, AWalkerGoesRoundOnTheSideItStandsOnAndIsNotHeldBackByItsHeading) {
    const Vec3 ahead(8, 0, 0);
    for (const float side : {1.0f, -1.0f}) {
        const Vec3 position(-1.4f, 0, 0.3f * side);
        const GoingRound round = Meeting(position, {}, ahead);
        EXPECT_EQ(round.SideItStandsOn(), side);
        const Vec3 tangent = round.Tangent(side);
        EXPECT_NEAR(glm::dot(tangent, Normalized(Center - position)), 0, 1e-5f);
        EXPECT_GT(tangent.z * side, 0);
        // The crowd carries it along its heading. Going round against that, it still gets as far
        // round the giant as the part of its step that led into it, and from straight ahead all
        // of its step goes round.
        const float back = glm::dot(Normalized(ahead - position), round.Tangent(-side));
        EXPECT_NEAR(back + round.Stride(-side, 1), round.Barring(), 1e-5f);
        EXPECT_FLOAT_EQ(Meeting(BeforeTheGiant, {}, ahead).Stride(side, 1), 1);
    }
}

}  // namespace
}  // namespace dralm

/*
 * Works out where the copies of one part go. TakePlacements takes the posing keys from the part
 * and multiplies the copies in a fixed order: spots from scatter and places, then repeats of each
 * spot, then mirror images of all of them. A part with 2 places, 3 repeats and one mirror thus
 * gets 12 placements. Later stages work on the results of earlier ones, so changing the order
 * changes the model.
 */
#include "bake/models/Placement.h"

#include <algorithm>

#include "bake/models/Solids.h"
#include "engine/core/Random.h"

namespace dralm::bake {
namespace {

struct Repeat {
    int count = 1;
    Vec3 move;
    Quat turn;

    void Describe(Fields& fields) {
        fields("count", count);
        fields("move", move);
        fields("turn", turn);
    }
};

struct Scatter {
    int count = 0;
    Vec2 area;
    Vec2 size{1, 1};
    int seed = 0;

    void Describe(Fields& fields) {
        fields("count", count);
        fields("area", area);
        fields("size", size);
        fields("seed", seed);
    }
};

Mat4 Standing(const Vec3& position, float yaw, float scale) {
    return Compose(position, FromAngleAxis(yaw, Axis::Up), Vec3(scale));
}

/// Each copy takes the loneliest of several chance spots, which spreads them without a pattern.
std::vector<Mat4> Scattered(const Scatter& scatter) {
    constexpr int Tries = 8;
    // The same seed gives the same spots, so a model does not change from one bake to the next.
    RandomSource random(static_cast<std::uint64_t>(scatter.seed));
    std::vector<Mat4> copies;
    for (int i = 0; i < scatter.count; ++i) {
        Vec3 best;
        float bestRoom = -1;
        for (int attempt = 0; attempt < Tries; ++attempt) {
            const Vec3 spot{(random.Value() - 0.5f) * scatter.area.x, 0,
                            (random.Value() - 0.5f) * scatter.area.y};
            // For the first copy there is nothing to keep away from: each try has this room, and
            // the first one wins, since later ones are not greater.
            float room = 1e9f;
            for (const Mat4& other : copies) {
                // Column 3 of the matrix is the position of the copy.
                room = std::min(room, glm::distance(spot, Vec3(other[3])));
            }
            if (room > bestRoom) {
                best = spot;
                bestRoom = room;
            }
        }
        const float yaw = random.Range(0.0f, 360.0f);
        copies.push_back(Standing(best, yaw, random.Range(scatter.size.x, scatter.size.y)));
    }
    return copies;
}

Mat4 ReadPlace(const DataNode& node) {
    const auto values = ReadAs<std::vector<float>>(node);
    if (values.size() < 3 || values.size() > 5) {
        node.Fail("a place is [x, y, z], and may go on with a yaw and a scale");
    }
    return Standing({values[0], values[1], values[2]}, values.size() > 3 ? values[3] : 0,
                    values.size() > 4 ? values[4] : 1);
}

std::vector<Mat4> TakeSpots(DataNode& part) {
    std::vector<Mat4> spots = Scattered(TakeOr(part, "scatter", Scatter()));
    const DataNode places = part.Take("places");
    for (const DataNode& place : places.List()) {
        spots.push_back(ReadPlace(place));
    }
    // Without scatter or places the part itself still needs one spot, a default matrix.
    return spots.empty() ? std::vector<Mat4>(1) : spots;
}

void AddMirrorImages(std::vector<Placement>& placements, const DataNode& axes) {
    for (const char axis : axes.Text()) {
        if (axis != 'x' && axis != 'z') {
            axes.Fail("a mirror is x, z or xz");
        }
        const Mat4 flip = Compose({}, {}, axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1));
        // Walks over a copy, since the vector grows in the loop. With "xz" the second axis mirrors
        // the first images too: 1, 2, then 4 placements.
        for (const Placement& original : std::vector(placements)) {
            placements.push_back({flip * original.matrix, original.swapsSides || axis == 'x'});
        }
    }
}

}  // namespace

std::vector<Placement> TakePlacements(DataNode& part) {
    const Mat4 at = Compose(TakeOr(part, "at", Vec3()), {}, Vec3(1));
    const Mat4 pose = Compose({}, TakeOr(part, "turn", Quat()), TakeOr(part, "scale", Vec3(1)));
    const Repeat repeat = TakeOr(part, "repeat", Repeat());
    std::vector<Placement> placements;
    for (const Mat4& spot : TakeSpots(part)) {
        // Read from the right: scale and turn the part, set it on its spot, then shift by "at".
        Mat4 matrix = at * spot * pose;
        for (int i = 0; i < repeat.count; ++i) {
            placements.push_back({matrix});
            // Applied from the left, each step turns round the origin of the group and then moves.
            // A move of [2, 0, 0] with count 3 shifts the copies by 0, 2 and 4; with a turn and no
            // move they form a ring.
            matrix = Compose(repeat.move, repeat.turn, Vec3(1)) * matrix;
        }
    }
    AddMirrorImages(placements, part.Take("mirror"));
    return placements;
}

}  // namespace dralm::bake

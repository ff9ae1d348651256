// The world as the player sees it: shapes, surfaces, the room's light and contact shades, each
// read back from an offscreen frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/input/Picking.h"
#include "engine/input/TapAim.h"
#include "tests/engine/render/CaptureProbe.h"

namespace {

using WorldLook = CaptureProbe;

std::string Scene(const std::string& camera, const std::string& objects) {
    return R"({"objects": [{"name": "Camera", )" + camera +
           R"(, "components": [{"class": "Camera", "scaleWithScreen": false, "isMain": true, "fieldOfView": 60}]}, )" +
           objects + "]}";
}
const char* const kLookingAhead = R"("position": [0, 0, 0])";
const char* const kLookingDown = R"("position": [0, 4, 0], "rotation": [90, 0, 0])";

// A tappable object that hides its marker child "Hit" when a tap lands on it.
std::string Tappable(const std::string& name, const std::string& transform,
                     const std::string& components) {
    return R"({"name": ")" + name + R"(", )" + transform + R"(, "components": [)" + components +
           R"(, {"class": "Clickable", "onClick": [{"target": "/)" + name +
           R"(/Hit", "call": "GameObject.SetActive", "arg": false}]}], "children": [{"name": "Hit"}]})";
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
    ma /= static_cast<double>(n), mb /= static_cast<double>(n);
    double num = 0, va = 0, vb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        num += (a[i] - ma) * (b[i] - mb);
        va += (a[i] - ma) * (a[i] - ma);
        vb += (b[i] - mb) * (b[i] - mb);
    }
    return num / std::sqrt(std::max(va * vb, 1e-12));
}

// The lag (pixels) at which a profile best matches itself shifted: its period.
int Period(const std::vector<double>& profile, int minLag, int maxLag) {
    int best = 0;
    double bestScore = -2;
    for (int lag = minLag; lag <= maxLag && lag + 16 < static_cast<int>(profile.size()); ++lag) {
        std::vector<double> head(profile.begin(), profile.end() - lag);
        std::vector<double> tail(profile.begin() + lag, profile.end());
        double score = Correlation(head, tail);
        if (score > bestScore) bestScore = score, best = lag;
    }
    return best;
}

// White rows 0.2 m tall between black grout lines: four rows to a 0.8 m tile.
const char* const kRows =
    R"({"Rows": {"pattern": "tiles", "tile": [1.0, 0.8], "colors": ["#ffffff"],
    "tiles": [1, 4], "line": "#000000", "lineWidth": 0.1}})";

TEST_F(WorldLook, APatternRepeatsAtTheSameWorldSizeOnFacesOfDifferentSizes) {
    // Two walls 2.5 m ahead, one three times the other's height: both show rows 0.2 m apart,
    // at the same heights, rather than a tile's four rows stretched over each face.
    UseSurfaces(kRows);
    Load(Scene(kLookingAhead,
               R"({"name": "Short", "position": [-0.4, 0, 2.5], "components": [
                   {"class": "MeshRenderer", "size": [0.6, 0.6, 0.1], "surface": "Rows"}]},
                  {"name": "Tall", "position": [0.4, 0, 2.5], "components": [
                   {"class": "MeshRenderer", "size": [0.6, 1.8, 0.1], "surface": "Rows"}]})"));
    Render(300, 400);
    const float face = 2.45f;  // the front faces' distance
    const float pxPerMetre = 200.0f / std::tan(glm::radians(30.0f)) / face;
    const int expected = static_cast<int>(std::lround(0.2f * pxPerMetre));
    // Down the middle of each wall, row by row.
    std::vector<std::vector<double>> profiles;
    std::vector<int> firstRow;
    for (auto [box, half] : {std::pair("/Short", 0.3f), std::pair("/Tall", 0.9f)}) {
        glm::vec2 top = Project(WorldPoint(box, {0, half, -0.05f}));
        glm::vec2 bottom = Project(WorldPoint(box, {0, -half, -0.05f}));
        firstRow.push_back(static_cast<int>(top.y) + 3);
        profiles.emplace_back();
        for (int y = firstRow.back(); y < static_cast<int>(bottom.y) - 3; ++y)
            profiles.back().push_back(Luminance(At(static_cast<int>(top.x), y)));
    }
    EXPECT_NEAR(Period(profiles[1], expected / 2, expected * 2), expected, 1) << "tall wall";
    // The short wall shows the same logs at the same heights, not fewer, taller ones.
    std::vector<double> beside(
        profiles[1].begin() + (firstRow[0] - firstRow[1]),
        profiles[1].begin() + (firstRow[0] - firstRow[1]) + static_cast<long>(profiles[0].size()));
    EXPECT_GT(Correlation(profiles[0], beside), 0.9);
}

TEST_F(WorldLook, ACylinderCoversItsProjectedCentreIsRoundAndIsPickedByATap) {
    // Seen from above, a cylinder is a disc: the corners of its box stay clear and untappable.
    Load(Scene(kLookingDown,
               Tappable("Can", R"("position": [0.3, 0, 0.2])",
                        R"({"class": "CylinderRenderer", "size": [1, 1, 1], "color": "#ff0000"},
                                         {"class": "CylinderCollider"})")));
    Render(120, 200);
    glm::vec2 centre = Project(WorldPoint("/Can", {0, 0.5f, 0}));
    glm::vec2 corner = Project(WorldPoint("/Can", {0.45f, 0.5f, 0.45f}));
    EXPECT_TRUE(Reddish(At(centre)));
    EXPECT_FALSE(Reddish(At(corner)));
    const glm::vec2 screen(120, 200);
    TapAt(fixture_->engine(), corner, screen);
    EXPECT_TRUE(fixture_->Object("/Can/Hit").ActiveSelf()) << "a tap beside the round landed";
    TapAt(fixture_->engine(), centre, screen);
    EXPECT_FALSE(fixture_->Object("/Can/Hit").ActiveSelf()) << "a tap on the can missed";
}

TEST_F(WorldLook, AWedgeShowsItsSlopeAndTakesATapAimedAtIt) {
    // From the side (looking along +x) a wedge is a triangle; above its slope the box is empty.
    Load(Scene(R"("position": [-4, 0, 0], "rotation": [0, 90, 0])",
               Tappable("Ramp", R"("position": [0, 0, 0])",
                        R"({"class": "WedgeRenderer", "size": [1, 1, 1], "color": "#ff0000"},
                           {"class": "WedgeCollider"})")));
    Render(120, 200);
    glm::vec2 low = Project(WorldPoint("/Ramp", {-0.5f, -0.3f, 0.3f}));
    glm::vec2 high = Project(WorldPoint("/Ramp", {-0.5f, 0.35f, -0.35f}));
    EXPECT_TRUE(Reddish(At(low)));
    EXPECT_FALSE(Reddish(At(high)));
    TapAim aim = AimTap(fixture_->engine(), fixture_->Object("/Ramp"), glm::vec2(120, 200));
    EXPECT_TRUE(aim.lands) << aim.reason;
    EXPECT_TRUE(Reddish(At(aim.pointDp)));
}

TEST_F(WorldLook, EveryShapeHidesWhatIsInsideItFromEverySideWhetherMirroredOrNot) {
    // A small blue box inside a red shape: from outside only the red faces turned to the camera
    // may show. Were those dropped (a face wound the wrong way, a mirrored shape's winding not
    // turned round) the faces beyond would be drawn instead, and the blue box in front of them.
    const char* const shapes[] = {"MeshRenderer", "CylinderRenderer", "WedgeRenderer"};
    struct Scale {
        const char* text;
        glm::vec3 factor;
    };
    // Mirrored or not: a turn half round x is no mirror, one axis or all three flipped is.
    const Scale scales[] = {{"[1, 1, 1]", {1, 1, 1}},
                            {"[-1, 1, 1]", {-1, 1, 1}},
                            {"[1, -1, -1]", {1, -1, -1}},
                            {"[-1, -1, -1]", {-1, -1, -1}}};
    struct Side {
        const char* name;
        glm::vec3 forward;
        const char* rotation;
    };
    const Side sides[] = {{"front", {0, 0, 1}, "[0, 0, 0]"},   {"right", {-1, 0, 0}, "[0, -90, 0]"},
                          {"back", {0, 0, -1}, "[0, 180, 0]"}, {"left", {1, 0, 0}, "[0, 90, 0]"},
                          {"above", {0, -1, 0}, "[90, 0, 0]"}, {"below", {0, 1, 0}, "[-90, 0, 0]"}};
    // Inside every unit shape at twice the size, the wedge's slope included (y below z).
    const glm::vec3 inside(0.0f, -0.5f, 0.5f);
    for (const char* shape : shapes)
        for (const Scale& scale : scales)
            for (const Side& side : sides) {
                SCOPED_TRACE(std::string(shape) + " scaled " + scale.text + " seen from " +
                             side.name);
                const glm::vec3 at = inside * scale.factor;
                const glm::vec3 eye = at - 5.0f * side.forward;
                char camera[160];
                std::snprintf(camera, sizeof camera, R"("position": [%g, %g, %g], "rotation": %s)",
                              eye.x, eye.y, eye.z, side.rotation);
                char objects[600];
                std::snprintf(objects, sizeof objects,
                              R"({"name": "Shape", "scale": %s, "components": [{"class": "%s",
                        "size": [2, 2, 2], "color": "#ff0000", "glow": 1}]},
                       {"name": "Inside", "position": [%g, %g, %g], "components": [{"class":
                        "MeshRenderer", "size": [0.2, 0.2, 0.2], "color": "#0000ff", "glow": 1}]})",
                              scale.text, shape, at.x, at.y, at.z);
                Load(Scene(camera, objects));
                Render(120, 200);
                EXPECT_TRUE(Reddish(At(Project(at))));
            }
}

TEST_F(WorldLook, TheLightsDirectionDecidesWhichFaceIsBrighter) {
    // A white box turned 45 degrees shows two faces, one left and one right of its middle.
    const std::string box = R"({"name": "Box", "position": [0, 0, 4], "rotation": [0, 45, 0],
        "components": [{"class": "MeshRenderer", "size": [1, 1, 1], "color": "#ffffff"}]})";
    struct Case {
        const char* name;
        std::string camera;
        std::string lights;
        bool leftBrighter;
    };
    auto light = [](const std::string& name, const std::string& where, const std::string& kind) {
        return R"(, {"name": ")" + name + R"(", )" + where +
               R"(, "components": [{"class": "Light", "ambient": "#202020", )" + kind + "}]}";
    };
    const std::string point = R"("type": "Point", "range": 20)";
    const Case cases[] = {
        {"a point light on the left", kLookingAhead,
         light("Lamp", R"("position": [-4, 0, 2])", point), true},
        {"a point light on the right", kLookingAhead,
         light("Lamp", R"("position": [4, 0, 2])", point), false},
        {"the sun shining towards +x", kLookingAhead,
         light("Sun", R"("rotation": [0, 90, 0])", R"("type": "Directional")"), true},
        {"the sun shining towards -x", kLookingAhead,
         light("Sun", R"("rotation": [0, -90, 0])", R"("type": "Directional")"), false},
        {"of two lights the one nearer the camera lights the view", kLookingAhead,
         light("Near", R"("position": [-4, 0, 1])", point) +
             light("Far", R"("position": [4, 0, 30])", point),
         true},
        {"a light on the camera itself wins over a nearer one",
         R"("position": [0, 0, 0], "components": [{"class": "Light", "type": "Point", "range": 20}])",
         light("Near", R"("position": [4, 0, 2])", point), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string camera = c.camera;
        std::string scene;
        if (camera.find("components") != std::string::npos) {
            // The camera carries its own light, at its own place (left of the box's left face).
            scene =
                R"({"objects": [{"name": "Camera", "position": [-1.5, 0, 0], "rotation": [0, 20.6, 0],
                "components": [{"class": "Camera", "scaleWithScreen": false, "isMain": true}, {"class": "Light", "type": "Point",
                "range": 20, "ambient": "#202020"}]}, )" +
                box + c.lights + "]}";
        } else {
            scene = Scene(camera, box + c.lights);
        }
        fixture_->Load(scene);
        Render(120, 200);
        // The middles of the two side faces the camera sees, left to right on screen.
        glm::vec3 eye = WorldPoint("/Camera", {0, 0, 0});
        std::vector<glm::vec2> seen;
        for (glm::vec3 n :
             {glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)}) {
            glm::vec3 middle = WorldPoint("/Box", n * 0.5f);
            glm::vec3 outward = middle - WorldPoint("/Box", {0, 0, 0});
            if (glm::dot(outward, eye - middle) > 0) seen.push_back(Project(middle));
        }
        ASSERT_EQ(seen.size(), 2u);
        if (seen[0].x > seen[1].x) std::swap(seen[0], seen[1]);
        double left = Luminance(At(seen[0])), right = Luminance(At(seen[1]));
        EXPECT_GT(std::abs(left - right), 0.05) << left << " vs " << right;
        EXPECT_EQ(left > right, c.leftBrighter) << left << " vs " << right;
    }
}

TEST_F(WorldLook, APointLightLightsWhatIsNearItAndFadesOutAtItsRange) {
    // A wide wall with a lamp 1 m in front of its left end: a pool of light there, and only
    // the ambient colour at the right end, 6 m from the lamp.
    Load(Scene(R"("position": [0, 0, -2])", R"({"name": "Wall", "position": [0, 0, 6],
        "components": [{"class": "MeshRenderer", "size": [12, 4, 0.1], "color": "#ffffff"}]},
      {"name": "Lamp", "position": [-3, 0, 5], "components": [
        {"class": "Light", "type": "Point", "range": 2.5, "ambient": "#303030"}]})"));
    Render(120, 200);
    Rgb lit = At(Project({-3, 0, 5.95f}));
    Rgb far = At(Project({3, 0, 5.95f}));
    EXPECT_GT(lit.r, 200);
    EXPECT_NEAR(far.r, 0x30, 3);
}

TEST_F(WorldLook, AContactShadeDarkensTheFloorRightBesideAnObjectOnly) {
    auto scene = [](const char* shade) {
        return Scene(kLookingDown, std::string(R"({"name": "Floor", "position": [0, -0.05, 0],
            "components": [{"class": "MeshRenderer", "size": [6, 0.1, 6], "color": "#ffffff"}]},
           {"name": "Crate", "position": [0, 0.25, 0], "components": [
            {"class": "MeshRenderer", "size": [0.5, 0.5, 0.5], "color": "#3060c0"})") +
                                       shade + "]}");
    };
    double nearWith = 0, farWith = 0, nearWithout = 0, farWithout = 0;
    for (bool shaded : {true, false}) {
        fixture_->Load(
            scene(shaded ? R"(, {"class": "ContactShade", "strength": 0.6, "spread": 0.2})" : ""));
        Render(200, 200);
        // On the floor 5 cm beyond the crate's edge, and a metre away.
        glm::vec2 nearPoint = Project({0.30f, 0.0f, 0.0f});
        glm::vec2 farPoint = Project({1.2f, 0.0f, 0.0f});
        (shaded ? nearWith : nearWithout) = Luminance(At(nearPoint));
        (shaded ? farWith : farWithout) = Luminance(At(farPoint));
    }
    EXPECT_LT(nearWith, nearWithout * 0.8);
    EXPECT_NEAR(farWith, farWithout, 0.01);
}

TEST_F(WorldLook, ASurfaceALaterSceneFirstNamesIsDrawnAndTheEarlierOnesKeepTheirLook) {
    // The surface layers are made for the surfaces a scene names; a later scene naming a new
    // one makes room for it, keeping the layers already painted (they are not painted again).
    UseSurfaces(R"({"Red": {"pattern": "tiles", "colors": ["#ff0000"], "line": "#ff0000"},
                    "Blue": {"pattern": "tiles", "colors": ["#0000ff"], "line": "#0000ff"},
                    "Green": {"pattern": "tiles", "colors": ["#00ff00"], "line": "#00ff00"}})");
    auto wall = [](const char* name, float x, const char* surface) {
        return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
               R"(, 0, 3], "components": [{"class": "MeshRenderer", "size": [0.9, 2, 0.1],
               "surface": ")" +
               surface + R"(", "glow": 1}]})";
    };
    Load(Scene(kLookingAhead, wall("Left", -1, "Red")));
    Render(120, 200);
    const glm::vec2 left = Project({-1, 0, 2.95f}), middle = Project({0, 0, 2.95f}),
                    right = Project({1, 0, 2.95f});
    EXPECT_GT(At(left).r, 200);
    Load(Scene(kLookingAhead, wall("Left", -1, "Red") + ", " + wall("Middle", 0, "Blue") + ", " +
                                  wall("Right", 1, "Green")));
    Render(120, 200);
    struct Seen {
        const char* what;
        glm::vec2 at;
        Rgb expected;
    };
    for (const Seen& s :
         {Seen{"red, from the first scene", left, {255, 0, 0}},
          Seen{"blue, new", middle, {0, 0, 255}}, Seen{"green, new", right, {0, 255, 0}}}) {
        const Rgb c = At(s.at);
        EXPECT_NEAR(c.r, s.expected.r, 40) << s.what;
        EXPECT_NEAR(c.g, s.expected.g, 40) << s.what;
        EXPECT_NEAR(c.b, s.expected.b, 40) << s.what;
    }
}

TEST_F(WorldLook, ADistantPatternBlursToItsMeanInsteadOfShimmering) {
    // Black and white rows 5 cm tall, 60 m away: dozens to a pixel. Drawn from the pattern's
    // smaller levels, neighbouring pixels agree on a grey; sampled from the full-size pattern
    // they would jump between black and white.
    UseSurfaces(R"({"Fine": {"pattern": "tiles", "tile": [0.2, 0.2], "colors": ["#ffffff"],
        "tiles": [4, 4], "line": "#000000", "lineWidth": 0.35}})");
    Load(Scene(kLookingAhead, R"({"name": "Wall", "position": [0, 0, 60],
        "components": [{"class": "MeshRenderer", "size": [80, 80, 0.1], "surface": "Fine", "glow": 1}]})"));
    Render(120, 200);
    double sum = 0, sumSq = 0;
    int n = 0;
    for (int y = 20; y < 180; y += 3)
        for (int x = 10; x < 110; x += 3) {
            double l = Luminance(At(x, y));
            sum += l, sumSq += l * l, ++n;
        }
    double mean = sum / n, spread = std::sqrt(std::max(0.0, sumSq / n - mean * mean));
    EXPECT_GT(mean, 0.1);
    EXPECT_LT(mean, 0.9);
    EXPECT_LT(spread, 0.02) << "mean " << mean;
}

}  // namespace

// What a close-up is for stands clear of the interface over it: a lock's caption never covers
// the lock or the drawings it speaks of, and a clue read in a close-up is whole on the screen,
// below the buttons along the top. Measured as each close-up's camera projects the drawn
// shapes, with the close-up opened as the player reaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Scripts/Save/SaveManager.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/render/Font.h"
#include "engine/scene/AssetDatabase.h"
#include "platform/Animation.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "support/CloseUpOpened.h"
#include "support/PuzzleRoom.h"

namespace {

// The one portrait screen, in dp, that both the UI layout and the camera projection are measured
// for, so rectangles from OnScreen and Projected share a coordinate space and can be compared
// directly.
const glm::vec2 kScreen{390.0f, 844.0f};

std::string ScenePath(const std::string& name) {
    return std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/" + name + ".json";
}

// Starts inside out, with left above right and top above bottom, so the first point merged by min
// and max sets all four edges. A Rect that never took a point stays that way, and callers
// recognise it as empty because left < right is false.
struct Rect {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    // The comparisons are strict, so boxes that merely touch do not overlap: one spanning 0 to 10
    // and one spanning 10 to 20 fail at 10 < 10. An untouched Rect overlaps nothing on the screen,
    // which is why callers check for emptiness before trusting a false here.
    bool Overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    std::string Text() const {
        return std::to_string(static_cast<int>(left)) + "," +
               std::to_string(static_cast<int>(top)) + " to " +
               std::to_string(static_cast<int>(right)) + "," +
               std::to_string(static_cast<int>(bottom));
    }
};

// The screen rectangle of a drawn shape's box, as the view camera projects its corners.
Rect Projected(Engine& engine, const GameObject& o) {
    // Returned still empty when the object has no mesh or no camera is viewing, and also when none
    // of the corners can be projected.
    Rect r;
    const auto* mesh = o.GetComponent<MeshRenderer>();
    const Camera* camera = FindViewCamera(engine);
    if (!mesh || !camera) return r;
    const ViewProjection vp = ViewProjection::Of(*camera, engine, kScreen);
    const glm::mat4 world = o.transform().LocalToWorld();
    // The three low bits of i pick the side on x, y and z: i = 5 is binary 101, giving (0.5, -0.5,
    // 0.5) times the mesh size. The eight values thus visit each corner of the box once, centred
    // on the object's origin.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            mesh->size * glm::vec3((i & 1) - 0.5f, ((i >> 1) & 1) - 0.5f, ((i >> 2) & 1) - 0.5f);
        glm::vec2 p;
        // A corner the camera cannot project is left out, so the rectangle spans the remaining
        // corners.
        if (!vp.Project(glm::vec3(world * glm::vec4(corner, 1.0f)), p)) continue;
        r.left = std::min(r.left, p.x);
        r.right = std::max(r.right, p.x);
        r.top = std::min(r.top, p.y);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

// Finds the element by its full path in a fresh layout of the scene as it stands, and turns its x,
// y, width and height into edges. An element the layout does not hold gives the empty Rect, whose
// bottom is -1e9 and top 1e9; callers rely on those values to notice it.
Rect OnScreen(Engine& engine, const std::string& path) {
    for (const UiElement& e : LayoutUi(engine, kScreen))
        if (e.object->Path() == path)
            return {e.rect.x, e.rect.y, e.rect.x + e.rect.z, e.rect.y + e.rect.w};
    return {};
}

// One close-up and the shapes to measure in it. The caption test reads both fields after the
// camera; the clue test passes a null caption, never reads it, and uses the list for the clues
// that must be whole.
struct CloseUpCase {
    const char* camera;
    const char* caption;                 // the close-up's caption, or none
    std::vector<const char*> captioned;  // what it must leave clear
};

// Each test gets its own fixture, hence its own room. The room is a member, so it is constructed
// before SetUp reaches through SaveManager::instance to hide the how-to canvas.
class LodgeLooks : public ::testing::Test {
  protected:
    void SetUp() override {
        SaveManager::instance->HowToCanvas->SetActive(false);
        room.Frame();
    }
    // Runs look while the close-up is held open by the local `open`, so measurements belong inside
    // the callback. A failed ASSERT leaves just this function, or just the callback if it failed
    // there; the calling test's loop then goes on to its next case.
    void Open(const char* camera, const std::function<void()>& look) {
        GameObject& o = room.Object(camera);
        ASSERT_NE(o.GetComponent<Camera>(), nullptr) << camera;
        CloseUpOpened open(room, *o.GetComponent<Camera>());
        room.Frame();
        // Projected measures through whichever camera FindViewCamera returns, so if the close-up's
        // camera were not the one in view, the rectangles would describe another view.
        ASSERT_EQ(FindViewCamera(room.engine()), o.GetComponent<Camera>()) << camera;
        look();
    }
    PuzzleRoom room{ScenePath("Main")};
};

TEST_F(LodgeLooks, ACaptionLeavesClearWhatItSpeaksOf) {
    const CloseUpCase cases[] = {
        {"/LivingHearth/Hearth/Cupboard/LeftHinge/Door/CloseUp",
         "/LivingHearth/Hearth/Cupboard/LeftHinge/Door/CloseUp/Wheels/Say",
         {"/LivingHearth/Hearth/Cupboard/LeftHinge/Door/Lock"}},
        {"/LivingHearth/Entrance/Carton/GasBox/CloseUp",
         "/LivingHearth/Entrance/Carton/GasBox/CloseUp/Panel/Say",
         {"/LivingHearth/Entrance/Carton/GasBox/Flame",
          "/LivingHearth/Entrance/Carton/GasBox/LidHinge/TopFlame",
          "/LivingHearth/Entrance/Carton/GasBox/LidHinge/Socket0",
          "/LivingHearth/Entrance/Carton/GasBox/LidHinge/Socket2",
          "/LivingHearth/Entrance/Carton/GasBox/LidHinge/Socket4"}},
    };
    for (const CloseUpCase& c : cases)
        Open(c.camera, [&] {
            const Rect caption = OnScreen(room.engine(), c.caption);
            // An empty rectangle overlaps nothing, so without this check, and the same one on each
            // drawn shape below, a missing caption or shape would pass as clear.
            ASSERT_LT(caption.left, caption.right) << c.caption << " is not on screen";
            for (const char* path : c.captioned) {
                const Rect drawn = Projected(room.engine(), room.Object(path));
                ASSERT_LT(drawn.left, drawn.right) << path << " is not drawn";
                EXPECT_FALSE(caption.Overlaps(drawn))
                    << c.caption << " (" << caption.Text() << ") covers " << path << " ("
                    << drawn.Text() << ")";
            }
        });
}

// A clue that a close-up shows beside what it is for is read there whole: on the screen, below
// the buttons at the top and above the item box.
TEST_F(LodgeLooks, AClueInACloseUpIsWholeBetweenTheTopButtonsAndTheItemBox) {
    const CloseUpCase cases[] = {
        {"/Kitchen/Fridge/Hinge/Door/Keypad/CloseUp",
         nullptr,
         {"/Kitchen/Fridge/Hinge/Door/Recipe"}},
        {"/LivingRoom/East/BathDoor/KeysCloseUp",
         nullptr,
         {"/LivingRoom/East/BathDoor/Hinge/Door/Sign"}},
    };
    for (const CloseUpCase& c : cases)
        Open(c.camera, [&] {
            // The band starts as the full screen height and is narrowed to the lowest button's
            // bottom edge and the first slot's top edge. An element missing from the layout leaves
            // its limit unmoved (max with -1e9, min with 1e9), so the two ASSERTs fail if no
            // button, or no slot, was found.
            float top = 0.0f, bottom = kScreen.y;
            for (const char* button : {"/Menu/HintButton", "/Menu/MenuButton", "/UI/Back"})
                top = std::max(top, OnScreen(room.engine(), button).bottom);
            bottom = std::min(bottom, OnScreen(room.engine(), "/UI/ItemBox/Slot0").top);
            ASSERT_GT(top, 0.0f) << "the top buttons are on screen";
            ASSERT_LT(bottom, kScreen.y) << "the item box is on screen";
            for (const char* path : c.captioned) {
                const Rect drawn = Projected(room.engine(), room.Object(path));
                EXPECT_TRUE(drawn.left >= 0 && drawn.right <= kScreen.x && drawn.top >= top &&
                            drawn.bottom <= bottom)
                    << path << " (" << drawn.Text() << ") is not whole between " << top << " and "
                    << bottom << " dp";
            }
        });
}

// Points all through a drawn shape's box, in the world.
std::vector<glm::vec3> PointsThrough(const GameObject& o) {
    std::vector<glm::vec3> out;
    const auto* mesh = o.GetComponent<MeshRenderer>();
    if (!mesh) return out;
    const glm::mat4 world = o.transform().LocalToWorld();
    // A 5 by 5 by 3 grid of 75 points, running from face to face: i = 0, 1 and 4 give -0.5, -0.25
    // and 0.5 of the width. The ends lie exactly on the surface.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 3; ++k)
                out.push_back(glm::vec3(
                    world * glm::vec4(mesh->size * glm::vec3(i / 4.0f - 0.5f, j / 4.0f - 0.5f,
                                                             k / 2.0f - 0.5f),
                                      1.0f)));
    return out;
}

bool Inside(const GameObject& o, const glm::vec3& point) {
    const auto* mesh = o.GetComponent<MeshRenderer>();
    if (!mesh) return false;
    // Taking the point into the object's own space undoes its rotation and scale, so the test
    // becomes three comparisons against half the mesh size.
    const glm::vec3 local =
        glm::vec3(glm::inverse(o.transform().LocalToWorld()) * glm::vec4(point, 1.0f));
    const glm::vec3 half = mesh->size * 0.5f;
    // Strict, so a point lying on a face is outside and a board resting against the tub is not
    // counted as in it.
    return std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z;
}

// Off its bolts, the bath's board is set down where it stands free: nothing of it inside the
// tub's rim or its side.
TEST_F(LodgeLooks, TheBathBoardTakenOffStandsClearOfTheTub) {
    auto* down = room.Object("/Bathroom/Hatch").GetComponent<Animation>();
    ASSERT_NE(down, nullptr);
    down->Play();
    // The animation advances with the room's frames, so they must run before the fallen board is
    // looked at; the ASSERT below confirms it has become active by then.
    for (int frame = 0; frame < 90; ++frame) room.Frame();
    const GameObject& fallen = room.Object("/Bathroom/Hatch/Fallen");
    ASSERT_TRUE(fallen.ActiveInHierarchy()) << "the board is set down";
    std::vector<std::string> inside;
    for (const char* part :
         {"/Bathroom/Bath/RimFront", "/Bathroom/Bath/RimBack", "/Bathroom/Bath/RimL",
          "/Bathroom/Bath/RimR", "/Bathroom/Bath/Apron", "/Bathroom/Bath/Inside"}) {
        int points = 0;
        // Inside returns a bool, which adds 1 for each sampled point of the board within this
        // part.
        for (const glm::vec3& p : PointsThrough(fallen)) points += Inside(room.Object(part), p);
        if (points) inside.push_back(std::string(part) + ": " + std::to_string(points) + " points");
    }
    EXPECT_EQ(inside, std::vector<std::string>{});
}

// The box of a drawing's shape in the picture's own units; empty for one it cannot tell.
Rect ShapeBox(const nlohmann::ordered_json& shape) {
    Rect r;
    auto take = [&](float x, float y) {
        r.left = std::min(r.left, x);
        r.right = std::max(r.right, x);
        r.top = std::min(r.top, y);
        r.bottom = std::max(r.bottom, y);
    };
    // The cases below ignore turning, so a turned shape is reported as empty rather than with a
    // box that does not match it.
    if (shape.contains("rotate")) return r;
    if (shape.contains("rect")) {
        // The four values are x, y, width and height: 10, 20, 30, 40 becomes a box from 10,20 to
        // 40,60.
        const auto& v = shape["rect"];
        take(v[0].get<float>(), v[1].get<float>());
        take(v[0].get<float>() + v[2].get<float>(), v[1].get<float>() + v[3].get<float>());
    } else if (shape.contains("circle") || shape.contains("ring") || shape.contains("arc")) {
        // These three begin alike with centre x, centre y and radius. An arc therefore gets the
        // box of its whole circle, which can be larger than the part drawn.
        const auto& v = shape.contains("circle") ? shape["circle"]
                        : shape.contains("ring") ? shape["ring"]
                                                 : shape["arc"];
        const float x = v[0].get<float>(), y = v[1].get<float>(), radius = v[2].get<float>();
        take(x - radius, y - radius);
        take(x + radius, y + radius);
    } else if (shape.contains("ellipse")) {
        const auto& v = shape["ellipse"];
        const float x = v[0].get<float>(), y = v[1].get<float>();
        take(x - v[2].get<float>(), y - v[3].get<float>());
        take(x + v[2].get<float>(), y + v[3].get<float>());
    } else if (shape.contains("polygon") || shape.contains("line")) {
        for (const auto& point : shape.contains("polygon") ? shape["polygon"] : shape["line"])
            take(point[0].get<float>(), point[1].get<float>());
    }
    return r;
}

// No picture of the lodge draws a mark over one of its words: each shape drawn after a text
// stands clear of the text's letters (its width as the face sets it, its capital height).
TEST(LodgePictures, NoMarkIsDrawnOverAWord) {
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    ASSERT_TRUE(assets.Load(error)) << error;
    // Capital height as a fraction of the type size, taken once from an H of the regular face and
    // used for bold words too. If the H is 70 high at 100, the ratio is 0.7 and a word of size 20
    // is taken as 14 high.
    const float cap = static_cast<float>(Font::Regular()->Render(U'H', 100.0f).height) / 100.0f;
    std::vector<std::string> covered;
    int words = 0;
    for (const std::string& name : assets.PictureNames()) {
        const nlohmann::ordered_json* drawing = assets.PictureDescription(name);
        if (!drawing || !drawing->contains("shapes")) continue;
        const auto& shapes = (*drawing)["shapes"];
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const auto& text = shapes[i];
            if (!text.contains("text") || !text["text"].is_string()) continue;
            const float size = text.contains("size") ? text["size"].get<float>() : 16.0f;
            const Font* face = text.value("bold", false) ? Font::Bold() : Font::Regular();
            const float width =
                face->MeasureLine(Font::Decode(text["text"].get<std::string>()), size);
            const float x = text["at"][0].get<float>(), y = text["at"][1].get<float>();
            // The `at` point is the middle of the word both ways: x = 100 with a width of 40 gives
            // 80 to 120.
            const Rect letters{x - width / 2, y - cap * size / 2, x + width / 2,
                               y + cap * size / 2};
            ++words;
            // Starts after the text because later entries are drawn on top; earlier ones lie
            // beneath the word and may share its place.
            for (std::size_t j = i + 1; j < shapes.size(); ++j) {
                const Rect mark = ShapeBox(shapes[j]);
                // Shapes that ShapeBox cannot measure, such as another text, come back inside out
                // and are passed over here.
                if (mark.left < mark.right && mark.Overlaps(letters))
                    covered.push_back(name + ": shape " + std::to_string(j) + " (" + mark.Text() +
                                      ") over \"" + text["text"].get<std::string>() + "\"");
            }
        }
    }
    // Keeps the test from passing merely because no words were found, which would leave the
    // covered list empty as well.
    EXPECT_GE(words, 100) << "the pictures' words were read";
    EXPECT_EQ(covered, std::vector<std::string>{});
}

}  // namespace

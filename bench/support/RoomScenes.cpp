/*
 * Writes whole scenes as JSON text. RoomScene puts the camera first, then the layout's boxes, then
 * the interface if asked for; LodgeBoxes furnishes the rooms of the two lodge layouts. Every
 * top-level piece after the camera brings its own leading comma, so pieces are joined without
 * separators and one left out leaves the list valid. The random generators have fixed seeds and
 * are made anew in each call, so a repeated call with the same arguments gives the same text.
 * ShowroomText instead returns a scene file as it stands.
 */
#include "bench/support/RoomScenes.h"

#include <cstdio>
#include <fstream>
#include <glm/vec3.hpp>
#include <random>
#include <sstream>

// extra: more settings of the renderer; more: more components.
namespace {
// Both extra and more must be empty or start with a comma, since they are pasted in after the
// colour and after the collider. snprintf cuts whatever passes 767 characters, which would leave
// broken JSON, so enlarge buf if longer settings are added.
std::string Box(int i, glm::vec3 p, float turn, glm::vec3 size, unsigned colour,
                const std::string& extra, const std::string& more = "") {
    char buf[768];
    std::snprintf(buf, sizeof buf,
                  R"(, {"name": "Box%d", "position": [%.2f, %.2f, %.2f], "rotation": [0, %.0f, 0],
                  "components": [{"class": "MeshRenderer", "size": [%.2f, %.2f, %.2f], "color": "#%06x"%s},
                                 {"class": "BoxCollider"}%s]})",
                  i, p.x, p.y, p.z, turn, size.x, size.y, size.z, colour & 0xffffff, extra.c_str(),
                  more.c_str());
    return buf;
}

std::string LodgeBoxes(bool patterned) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> u(0, 1);
    std::string out;
    int n = 0;
    for (int room = 0; room < 10; ++room) {
        // Rooms stand in two rows of five, 6.5 apart: room 7 is centred at x 13, z 6.5. Walls
        // reach 3.1 from the centre, so neighbouring rooms keep a gap of 0.3.
        glm::vec3 c((room % 5) * 6.5f, 0, (room / 5) * 6.5f);
        auto dressed = [&](const char* surface) {
            // Empty for the plain lodge. Choosing a surface draws no random number, so both lodges
            // have the same boxes in the same places.
            return patterned ? std::string(R"(, "surface": ")") + surface + "\"" : std::string();
        };
        // The slab is 0.2 thick and centred at -0.1, so its top lies at height 0, where the walls
        // and the lowest furniture begin.
        out += Box(n++, c + glm::vec3(0, -0.1f, 0), 0, {6, 0.2f, 6}, 0x6b4f3a, dressed("OakFloor"));
        out += Box(n++, c + glm::vec3(0, 1.5f, 3), 0, {6, 3, 0.2f}, 0xd8c8a8, dressed("LogWall"));
        out += Box(n++, c + glm::vec3(0, 1.5f, -3), 0, {6, 3, 0.2f}, 0xd8c8a8, dressed("LogWall"));
        out += Box(n++, c + glm::vec3(3, 1.5f, 0), 0, {0.2f, 3, 6}, 0xc8b898, dressed("LogWall"));
        out += Box(n++, c + glm::vec3(-3, 1.5f, 0), 0, {0.2f, 3, 6}, 0xc8b898, dressed("LogWall"));
        if (patterned) {
            char light[256];
            std::snprintf(light, sizeof light,
                          R"(, {"name": "Lamp%d", "position": [%.2f, 2.2, %.2f], "components": [
                              {"class": "Light", "type": "Point", "range": 7, "ambient": "#504030"}]})",
                          room, c.x, c.z);
            out += light;
        }
        // Furniture and its parts: two in five pieces are furniture-sized, the rest the small
        // parts puzzles are made of (buttons, dials, handles, items), over the whole floor.
        const char* furniture[] = {"WalnutBoard", "SofaFabric", "PineBoards"};
        // With the floor and four walls, 95 pieces make 100 boxes a room and 1,000 in all, the
        // same number as the Cloud layout.
        for (int k = 0; k < 95; ++k) {
            float scale = k % 5 < 2 ? 0.3f + 0.7f * u(random) : 0.05f + 0.25f * u(random);
            glm::vec3 size = scale * glm::vec3(0.6f + 0.8f * u(random), 0.6f + 0.8f * u(random),
                                               0.6f + 0.8f * u(random));
            // Half the height is added so that a piece's underside sits at 0, 0.5 or 1 by k % 3.
            // Centres stay within 2.7 of the room's middle, short of the walls' inner faces at
            // 2.9.
            glm::vec3 p = c + glm::vec3(-2.7f + u(random) * 5.4f, size.y * 0.5f + (k % 3) * 0.5f,
                                        -2.7f + u(random) * 5.4f);
            std::string extra = k % 7 == 0 ? R"(, "picture": "Digit7")" : "";
            std::string more;
            // Only the furniture-sized pieces get a surface and a contact shade, 38 in each room.
            // Piece 0 carries a picture as well, as extra is appended to, not replaced.
            if (patterned && k % 5 < 2) {
                extra += dressed(furniture[k % 3]);
                more = R"(, {"class": "ContactShade"})";
            }
            out += Box(n++, p, u(random) * 360, size, static_cast<unsigned>(random()), extra, more);
        }
    }
    return out;
}

}  // namespace

// fade becomes the alpha of the black Fade canvas, which belongs to the interface text, so it has
// no effect when interface is false.
std::string RoomScene(Layout layout, bool interface, float fade) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-6, 6), y(-3, 3), z(4, 30), s(0.2f, 1.5f), turn(0, 360);
    const char* pictures[] = {"Key", "Ball", "SSD", "Digit3", "ColourRed", "ArrowUp"};
    const bool lodge = layout == Layout::Lodge || layout == Layout::LodgePatterned;
    // The lodge camera stands inside room 0, just in front of the wall at z -3. The other camera
    // is given no position, and the cloud's boxes are centred from z 4 to 30.
    std::string objects =
        lodge ? R"({"name": "Camera", "position": [0, 1.6, -2.7], "rotation": [10, 0, 0],
                                    "components": [{"class": "Camera", "isMain": true}]})" +
                    LodgeBoxes(layout == Layout::LodgePatterned)
              : R"({"name": "Camera", "components": [{"class": "Camera", "isMain": true}]})";
    for (int i = 0; i < (layout == Layout::Cloud ? 1000 : 0); ++i) {
        // One box in five has a picture. As 5 and 6 share no factor, the index still reaches all
        // six: boxes 0, 5, 10 and 15 take entries 0, 5, 4 and 3.
        std::string picture =
            i % 5 == 0 ? std::string(R"(, "picture": ")") + pictures[i % 6] + "\"" : "";
        // Drawn one by one, so the scatter is the same whatever order a compiler takes arguments.
        glm::vec3 p;
        p.x = x(random), p.y = y(random), p.z = z(random);
        float angle = turn(random);
        glm::vec3 size;
        size.x = s(random), size.y = s(random), size.z = s(random);
        // The colour is the last draw for a box and the only one made inside the call. An added or
        // removed draw would change every box after it.
        objects += Box(i, p, angle, size, static_cast<unsigned>(random()), picture);
    }
    char buf[512];
    std::string slots;
    const char* items[] = {"Key", "Knife", "GasCan", "iPhone", "SSD", "Yen100", "Scoop", "Ball"};
    // Slots are 44 wide at a step of 48, leaving 4 between them. The last runs from 343 to 387,
    // inside the 390-wide ItemBox; a ninth would not fit.
    for (int i = 0; i < 8; ++i) {
        std::snprintf(
            buf, sizeof buf,
            R"(%s{"name": "Slot%d", "components": [{"class": "RectTransform", "anchor": [0, 0], "pivot": [0, 0],
                        "offset": [%d, 8], "size": [44, 44]}, {"class": "Image", "sprite": "Slot"},
                        {"class": "Clickable"}],
                        "children": [{"name": "Icon", "components": [{"class": "RectTransform", "stretch": true},
                        {"class": "Image", "sprite": "%s"}]}]})",
            i ? "," : "", i, 7 + i * 48, items[i]);
        slots += buf;
    }
    std::string ui = R"(, {"name": "UI", "components": [{"class": "Canvas"}], "children": [
        {"name": "ItemBox", "components": [{"class": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [390, 60]},
                                           {"class": "Image", "color": "#3b2a1c"}], "children": [)" +
                     slots + R"(]},
        {"name": "Left", "components": [{"class": "RectTransform", "anchor": [0, 0.5], "pivot": [0, 0.5], "size": [56, 56]},
                                        {"class": "Image", "sprite": "TurnLeft"}, {"class": "Clickable"}]},
        {"name": "Right", "components": [{"class": "RectTransform", "anchor": [1, 0.5], "pivot": [1, 0.5], "size": [56, 56]},
                                         {"class": "Image", "sprite": "TurnRight"}, {"class": "Clickable"}]},
        {"name": "Menu", "components": [{"class": "RectTransform", "anchor": [1, 1], "pivot": [1, 1], "size": [56, 56]},
                                        {"class": "Image", "sprite": "MenuButton"}, {"class": "Clickable"}]},
        {"name": "Hint", "components": [{"class": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "size": [56, 56]},
                                        {"class": "Image", "sprite": "HintButton"}, {"class": "Clickable"}]},
        {"name": "Message", "components": [{"class": "RectTransform", "anchor": [0.5, 0.5], "size": [320, 140]},
                                           {"class": "Image", "sprite": "Panel"}], "children": [
          {"name": "Text", "components": [{"class": "RectTransform", "stretch": true},
            {"class": "Text", "text": "The drawer is locked. Four digits, and a scratched note: the year the lodge was built.",
             "fontSize": 18}]}]},
        {"name": "Title", "components": [{"class": "RectTransform", "anchor": [0.5, 1], "pivot": [0.5, 1], "offset": [0, -70],
                                          "size": [300, 40]}, {"class": "Text", "text": "Lodge - Living room", "fontSize": 22,
                                          "color": "#ffffff"}]}]},
      {"name": "Fade", "components": [{"class": "Canvas", "sortOrder": 100}, {"class": "CanvasGroup", "alpha": )" +
                     std::to_string(fade) + R"(,
                                      "blocksTaps": false}],
       "children": [{"name": "Black", "components": [{"class": "RectTransform", "stretch": true},
                                                     {"class": "Image", "color": "#000000"}]}]})";
    // The interface text is built either way and only dropped here.
    return R"({"objects": [)" + objects + (interface ? ui : "") + "]}";
}

// A file that cannot be opened gives an empty string, with no error raised here.
std::string ShowroomText() {
    std::ifstream in(HEARTHSIDE_ASSETS_DIR "/scenes/Showroom.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The test build's window into the running game, for the browser tests only (it is linked into
// the test site, never into the players' one). The page calls hearthside_test(QUERY):
//   print NAME|SELECTOR   the script's print answer, "= ..." (through the shared script table)
//   aim SELECTOR          "X Y", the point in dp where a player's tap lands on the object;
//                         "X Y covered by PATH" when something else there takes the tap;
//                         "not tappable: REASON" when there is no such point
//   rotation SELECTOR     "W X Y Z", the object's rotation in the world
//   rect SELECTOR         "X Y W H", the UI element's rectangle in dp from the top left
//   audio                 "speakers" once sound has started, else "silent"
//   glyphs SELECTOR       "missing none", or "missing " and each character of the label's text
//                         as drawn that no face the page has draws (it would show as a box)
#include <emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/hosts/web/WebGame.h"
#include "engine/input/TapAim.h"
#include "engine/input/UiLayout.h"
#include "engine/lang/Language.h"
#include "engine/render/Font.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/Selector.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace {
std::string Query(WebGame& game, const std::string& query) {
    std::vector<std::string> words;
    std::string error;
    if (!ScriptRunner::Tokenize(query, words, error) || words.empty())
        return "error: " + (error.empty() ? std::string("empty query") : error);
    if (words[0] == "audio" && words.size() == 1)
        return game.SpeakersOpen() ? "speakers" : "silent";
    if (words[0] == "print" && words.size() == 2) {
        std::istringstream script(query);
        std::ostringstream out, err;
        ScriptRunner runner(game, out, err);
        return runner.Run(script) == 0 ? out.str() : "error: " + err.str();
    }
    if (words[0] == "rect" && words.size() == 2) {
        SelectorTarget target;
        if (!ResolveSelector(game.engine(), words[1], target, error)) return "error: " + error;
        for (const UiElement& e : LayoutUi(game.engine(), game.ScreenDp()))
            if (e.object == target.object) {
                std::ostringstream out;
                out << e.rect.x << ' ' << e.rect.y << ' ' << e.rect.z << ' ' << e.rect.w;
                return out.str();
            }
        return "error: " + words[1] + " is not laid out on a canvas";
    }
    if (words[0] == "glyphs" && words.size() == 2) {
        SelectorTarget target;
        if (!ResolveSelector(game.engine(), words[1], target, error)) return "error: " + error;
        const Text* label = target.object->GetComponent<Text>();
        if (!label) return "error: " + words[1] + " has no text";
        std::string missing;
        const std::string drawn = Language::Drawn(*label);
        const std::u32string characters = Font::Decode(drawn);
        for (std::size_t i = 0, at = 0; i < characters.size(); ++i) {
            const std::size_t bytes = characters[i] < 0x80      ? 1
                                      : characters[i] < 0x800   ? 2
                                      : characters[i] < 0x10000 ? 3
                                                                : 4;
            if (characters[i] > U' ' &&
                !(Font::Regular() && Font::Regular()->HasGlyph(characters[i])))
                missing += drawn.substr(at, bytes);
            at += bytes;
        }
        return "missing " + (missing.empty() ? std::string("none") : missing);
    }
    if ((words[0] == "aim" || words[0] == "rotation") && words.size() == 2) {
        SelectorTarget target;
        if (!ResolveSelector(game.engine(), words[1], target, error)) return "error: " + error;
        std::ostringstream out;
        if (words[0] == "aim") {
            TapAim aim = AimTap(game.engine(), *target.object, game.ScreenDp());
            const bool covered = aim.reason.rfind("covered by ", 0) == 0;
            if (!aim.lands && !covered) return "not tappable: " + aim.reason;
            out << aim.pointDp.x << ' ' << aim.pointDp.y << (covered ? " " + aim.reason : "");
        } else {
            glm::quat q = target.object->transform().Rotation();
            out << q.w << ' ' << q.x << ' ' << q.y << ' ' << q.z;
        }
        return out.str();
    }
    return "error: unknown query " + query;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* hearthside_test(const char* query) {
    static std::string answer;
    WebGame* game = WebGame::Running();
    answer = game ? Query(*game, query) : "error: the game is not running";
    return answer.c_str();
}

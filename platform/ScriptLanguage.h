#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// The script language that tests and tools play the game with, one command a line. Every host
// reads it through this one table. The engine adds its own commands; the game adds the ones
// that speak of its own things (the item box's `slot`, `print slots`) where it registers its
// classes, and `hearthside --help` lists the table as it stands.

// Thrown by a command's handler: the run stops with "script:LINE: message" and status 2.
struct ScriptError {
    std::string message;
};

// What a command's handler may ask of the script being run.
class ScriptContext {
  public:
    // Prints one answer line, "= " then the text.
    virtual void Answer(const std::string& text) = 0;
    // The object a selector names; throws ScriptError when it names none or several.
    virtual GameObject& Select(const std::string& selector) = 0;
    // A player's tap on the object, made where the player sees it. When the tap would not land
    // on it, nothing runs and the answer says why ("not tappable: covered by /UI/HowTo").
    virtual void TapAsPlayer(GameObject& object) = 0;

  protected:
    ~ScriptContext() = default;
};

struct ScriptCommand {
    std::string name;
    std::string arguments;  // as the help shows them, e.g. "SELECTOR OPERATION [ARG]"
    std::string help;       // one line
    std::size_t minArgs = 0, maxArgs = 0;
    std::function<void(ScriptContext&, const std::vector<std::string>& args)> run;
    // Every command but the ones that let time pass runs inside one frame of its own.
    bool ownFrame = true;
};

// `print NAME` for a named view of the game's state.
struct PrintView {
    std::string name;
    std::string answer;  // the answer's form for the help, e.g. "= hint K, or = hint none"
    // The answer after "= "; nullopt when there is nothing to show ("= NAME none").
    std::function<std::optional<std::string>(ScriptContext&)> show;
    // The answer is a count line and one line per item, separated by '\n', each answered as
    // a line of its own (the view escapes what it quotes).
    bool manyLines = false;
};

namespace ScriptLanguage {
// Both answer true, so that a registration can stand as a namespace-scope constant. A name
// added twice is kept out and reported by Conflicts().
bool AddCommand(ScriptCommand command);
bool AddPrintView(PrintView view);

// In the order they were added.
const std::vector<ScriptCommand>& Commands();
const std::vector<PrintView>& PrintViews();
const ScriptCommand* FindCommand(std::string_view name);
const PrintView* FindPrintView(std::string_view name);

// "command NAME added twice" and the like; a host does not start while there are any.
const std::vector<std::string>& Conflicts();
}  // namespace ScriptLanguage

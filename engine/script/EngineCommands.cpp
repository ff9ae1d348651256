// The engine's own script commands and print views. The game adds its own beside them.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "engine/input/BackGesture.h"
#include "engine/input/PointerFeed.h"
#include "engine/input/ScreenFrame.h"
#include "engine/input/ViewCamera.h"
#include "engine/input/WorldPan.h"
#include "engine/lang/Language.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ObjectText.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/Selector.h"
#include "platform/Camera.h"
#include "platform/Registry.h"

namespace {
// The fixed step in seconds that frame, wait and drag advance game time by, so a script plays the
// same number of frames however fast the host runs.
constexpr double kFrame = 1.0 / 60.0;
using Args = std::vector<std::string>;

// Accepts only text that is a number from end to end: "12" passes, while "12x", "+12", an empty
// word and a value too large for long long fail. "12x" leaves 12 in out although it is refused, so
// a caller must look at the result before using out.
bool ToInt(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// std::stod throws when nothing converts or the value is out of range, and the catch turns both
// into false. It also accepts a numeric prefix and words such as "inf" and "nan", hence the checks
// that the whole text was used and that the result is finite.
bool ToDouble(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Only the runner runs commands, so the context of an engine command is always one.
ScriptRunner& Runner(ScriptContext& context) {
    return static_cast<ScriptRunner&>(context);
}

void Frames(ScriptRunner& runner, long long count) {
    for (long long i = 0; i < count; ++i) runner.host().RunFrame(kFrame);
}

void Scene(ScriptContext& c, const Args& a) {
    std::string error;
    // A ScriptError leaves the command at once. ScriptRunner::Run catches it, prints the message
    // with the line number and ends the script with status 2; the other commands here report bad
    // input the same way.
    if (!Runner(c).engine().LoadScene(a[0], error)) throw ScriptError{error};
}

void Restart(ScriptContext& c, const Args&) {
    std::string error;
    if (!Runner(c).host().Restart(error)) throw ScriptError{error};
}

void Frame(ScriptContext& c, const Args& a) {
    // Stays 1 when no count is given. A count of 0 is accepted and runs no frame.
    long long n = 1;
    if (!a.empty() && (!ToInt(a[0], n) || n < 0 || n > 10'000'000))
        throw ScriptError{"frame takes a count of frames, got " + a[0]};
    Frames(Runner(c), n);
}

void Wait(ScriptContext& c, const Args& a) {
    double seconds = 0;
    if (!ToDouble(a[0], seconds) || seconds < 0 || seconds > 100000)
        throw ScriptError{"wait takes seconds, got " + a[0]};
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is 0.6 of a frame and runs
    // one, and 0.005 s is 0.3 and runs none. The limit of 100000 s above keeps the count at
    // 6,000,000 or less.
    Frames(Runner(c), std::llround(seconds / kFrame));
}

// Checks the optional third word of a call against the kind of argument the operation declares and
// packs it as a BindingArg. The first two words are the selector and the operation, so a size of 3
// is what tells a given argument, even an empty quoted one, from none.
BindingArg ConvertArgument(const OperationInfo& op, const Args& a) {
    const bool has = a.size() == 3;
    const std::string text = has ? a[2] : std::string();
    long long n = 0;
    double d = 0;
    switch (op.arg) {
        case ArgKind::None:
            if (has) throw ScriptError{op.name + " takes no argument"};
            return {};
        case ArgKind::Int:
            // The range is checked on the long long, before the cast below narrows it to int.
            if (!has || !ToInt(text, n) || n < INT32_MIN || n > INT32_MAX)
                throw ScriptError{op.name + " takes an integer"};
            return BindingArg::Int(static_cast<int>(n));
        case ArgKind::Float:
            if (!has || !ToDouble(text, d)) throw ScriptError{op.name + " takes a number"};
            // The number is parsed only to check it; the operation receives the text as the script
            // wrote it.
            return BindingArg::String(text);
        case ArgKind::Bool:
            if (!has || (text != "0" && text != "1" && text != "true" && text != "false"))
                throw ScriptError{op.name + " takes 0, 1, true or false"};
            // Bool travels as an integer, 1 for "1" or "true" and 0 for the two other spellings
            // let through above.
            return BindingArg::Int(text == "1" || text == "true" ? 1 : 0);
        case ArgKind::String:
            if (!has) throw ScriptError{op.name + " takes a string"};
            return BindingArg::String(text);
        case ArgKind::Enum: {
            if (!has) throw ScriptError{op.name + " takes a member of " + op.enumInfo->name};
            int value = op.enumInfo->ValueOf(text);
            // A member name is tried first, and only a word that is no name is read as an index.
            // With three members "2" gives 2, while "3" and "-1" leave value negative and are
            // refused below.
            if (value < 0 && ToInt(text, n) && n >= 0 &&
                n < static_cast<long long>(op.enumInfo->members.size()))
                value = static_cast<int>(n);
            if (value < 0) throw ScriptError{text + " is not a member of " + op.enumInfo->name};
            return BindingArg::Int(value);
        }
    }
    return {};
}

// Finds the operation among the target's components or on the object itself, converts and checks
// the argument, then invokes it. Nothing is invoked unless all of these steps succeed.
void Call(ScriptContext& c, const Args& a) {
    SelectorTarget target;
    std::string error;
    if (!ResolveSelector(Runner(c).engine(), a[0], target, error)) throw ScriptError{error};

    void* self = nullptr;
    const OperationInfo* op = nullptr;
    // Sets op and self together, because self is an untyped pointer and must point to the very
    // thing op belongs to: the component here, the object in the fallback below.
    auto tryComponent = [&](Component* component) {
        const ClassInfo* cls = Registry::ClassOf(*component);
        // A component whose class the registry does not know has no operations to offer, so the
        // search moves on.
        if (!cls) return false;
        if (const OperationInfo* found = cls->FindOperation(a[1])) {
            op = found;
            self = component;
            return true;
        }
        return false;
    };
    // A selector that names one component confines the search to it: neither its sibling
    // components nor the object's own operations are tried.
    if (target.component) {
        tryComponent(target.component);
    } else {
        // The first component, in the object's order, that has the operation takes the call. Two
        // components with an operation of the same name need a selector that names the component.
        for (const auto& component : target.object->Components())
            if (tryComponent(component.get())) break;
        if (!op) {  // an operation on the object itself
            op = Registry::ObjectOperations().FindOperation(a[1]);
            self = target.object;
        }
    }
    if (!op) throw ScriptError{"no operation " + a[1] + " on " + a[0]};
    const BindingArg arg = ConvertArgument(*op, a);
    // checkArg is optional and returns an empty string when it accepts the value. It sees the
    // converted argument, so it runs after ConvertArgument and before invoke.
    if (op->checkArg)
        if (std::string wrong = op->checkArg(arg); !wrong.empty())
            throw ScriptError{op->name + ": " + wrong};
    op->invoke(self, arg);
}

// One word is a selector and two are a point. The selector form aims at the object first and may
// answer that it is not tappable; the point form presses there whatever lies under it.
void Tap(ScriptContext& c, const Args& a) {
    if (a.size() == 1) {
        c.TapAsPlayer(c.Select(a[0]));
        return;
    }
    double x = 0, y = 0;
    if (!ToDouble(a[0], x) || !ToDouble(a[1], y))
        throw ScriptError{"tap takes SELECTOR, or X Y in dp"};
    PointerFeed& pointer = Runner(c).host().Pointer();
    // The pointer moves first so that the press happens at the new place. The zero-length frame
    // that Execute runs after this command then handles the tap.
    pointer.Move({static_cast<float>(x), static_cast<float>(y)});
    pointer.Button(true);
    pointer.Button(false);
}

void Drag(ScriptContext& c, const Args& a) {
    double v[4] = {};
    // The command table allows two to four words, so three reach this function; the size test
    // refuses them on the first pass.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a.size() == 3 || !ToDouble(a[i], v[i]))
            throw ScriptError{"drag takes DX DY, or X Y DX DY, in dp"};
    ScriptHost& host = Runner(c).host();
    // With four words the first two are the starting point: "drag 100 200 0 -50" presses at 100,
    // 200 and moves by 0, -50. With two words no button is pressed here.
    const glm::vec2 move = a.size() == 4 ? glm::vec2(v[2], v[3]) : glm::vec2(v[0], v[1]);
    if (a.size() == 4) {  // a finger put down there: a tap unless it travels past the slop
        host.Pointer().Move({static_cast<float>(v[0]), static_cast<float>(v[1])});
        host.Pointer().Button(true);
    }
    host.Pointer().Drag(move);
    // The frame must run between the move and the release, so that the game sees the pointer still
    // held. The command is registered without a frame of its own, so the release waits for the
    // next frame a later command runs.
    host.RunFrame(kFrame);
    host.Pointer().Button(false);
}

void Key(ScriptContext& c, const Args& a) {
    ScriptHost& host = Runner(c).host();
    if (a[0] == "back") {
        std::string reason;
        // The gesture acts on the game directly and not through the pointer. Closed gives no
        // answer; the two other outcomes do, so a script can tell them apart.
        switch (BackGesture::Go(host.engine(), host.ScreenDp(), &reason)) {
            case BackGesture::Outcome::Closed:
                break;
            case BackGesture::Outcome::Held:
                c.Answer("back held: " + reason);
                break;
            case BackGesture::Outcome::Leaves:
                c.Answer("back leaves");
                // Unset where leaving is only reported, and the script then goes on. Where it is
                // set and the host has ended, Run stops the script after this command.
                if (host.leave) host.leave();
                break;
        }
        return;
    }
    if (a[0] == "f11") {
        std::string error;
        if (!host.ToggleFullScreen(error)) throw ScriptError{error};
        return;
    }
    if (a[0] != "space") throw ScriptError{"unknown key " + a[0] + " (space, back or f11)"};
    PointerFeed& pointer = host.Pointer();
    // Down and up are both sent before the command's frame, so the key is not left held for later
    // commands.
    pointer.SpaceKey(true);
    pointer.SpaceKey(false);
}

void Window(ScriptContext& c, const Args& a) {
    long long w = 0, h = 0;
    // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for the
    // height, which ToInt refuses. The bounds are tested before the casts to int below.
    const auto x = a[0].find('x');
    if (x == std::string::npos || !ToInt(a[0].substr(0, x), w) || !ToInt(a[0].substr(x + 1), h) ||
        w < 1 || h < 1 || w > 16384 || h > 16384)
        throw ScriptError{"window takes WxH in dp, got " + a[0]};
    std::string error;
    if (!Runner(c).host().ResizeWindow({static_cast<int>(w), static_cast<int>(h)}, error))
        throw ScriptError{error};
}

void Ad(ScriptContext& c, const Args& a) {
    if (a[0] != "watch" && a[0] != "close")
        throw ScriptError{"ad takes watch or close, got " + a[0]};
    ScriptHost& host = Runner(c).host();
    // Said on the error stream: the log holds only what the game itself writes.
    if (!host.adViewer)
        c.Answer("not available yet");
    else if (!host.adViewer(a[0]))
        Runner(c).Warn("ad " + a[0] + ": no advertisement on screen");
}

void App(ScriptContext& c, const Args& a) {
    if (a[0] != "background" && a[0] != "foreground")
        throw ScriptError{"app takes background or foreground, got " + a[0]};
    ScriptRunner& runner = Runner(c);
    // The event comes before the commit, so preferences the handler changes while it runs are part
    // of what is committed. The commit happens on going to the background even when no handler is
    // set.
    if (runner.host().appEvent) runner.host().appEvent(a[0]);
    if (a[0] == "background") runner.engine().CommitPrefs();
}

void Clock(ScriptContext& c, const Args& a) {
    double hours = 0;
    // The limit is 100 years of 366 days, 878,400 hours, which fits a 64-bit count of nanoseconds.
    // Hours may be fractional: 0.5 moves the clock by 1800 seconds.
    if (a[0] != "advance" || !ToDouble(a[1], hours) || hours < 0 || hours > 24.0 * 366 * 100)
        throw ScriptError{"clock takes advance HOURS (a number of hours from 0), got " + a[0] +
                          " " + a[1]};
    ScriptHost& host = Runner(c).host();
    // Without this hook the host's clock cannot be moved, so the command fails instead of letting
    // the script go on with the wrong time.
    if (!host.advanceClock) throw ScriptError{"this host's calendar clock is the system's"};
    host.advanceClock(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double, std::ratio<3600>>(hours)));
}

void Capture(ScriptContext& c, const Args& a) {
    std::string error;
    if (!Runner(c).host().Capture(a[0], error)) throw ScriptError{"capture failed: " + error};
    c.Answer("captured " + a[0]);
}

void Print(ScriptContext& c, const Args& a) {
    // View names are looked up first, so a name that is both a view and a selector prints the
    // view.
    if (const PrintView* view = ScriptLanguage::FindPrintView(a[0])) {
        auto text = view->show(c);
        // A view with nothing to show returns no text, which gives answers such as "window none"
        // and "pan none".
        if (!text) {
            c.Answer(a[0] + " none");
        } else if (!view->manyLines) {
            c.Answer(*text);
        } else {
            // Sends each line as an answer of its own, since Answer would write the newlines as
            // escapes. "a\nb" gives "a" and "b". Because start may equal the size, an empty text
            // still gives one empty answer, and a trailing newline gives an empty last one.
            for (std::size_t start = 0, end = 0; start <= text->size(); start = end + 1) {
                end = std::min(text->find('\n', start), text->size());
                c.Answer(text->substr(start, end - start));
            }
        }
        return;
    }
    c.Answer(ObjectText(c.Select(a[0])));
}

// Takes the word counts before the help text, while ScriptCommand is filled with the help first.
// lo and hi are the least and most words allowed after the command name. With ownFrame true,
// Execute runs a zero-length frame after the command.
ScriptCommand Command(std::string name, std::string arguments, std::size_t lo, std::size_t hi,
                      std::string help, void (*run)(ScriptContext&, const Args&),
                      bool ownFrame = true) {
    return {std::move(name), std::move(arguments), std::move(help), lo, hi, run, ownFrame};
}

// Initialising this constant runs the lambda, which fills the command and print view tables during
// static initialisation. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    using namespace ScriptLanguage;
    AddCommand(Command("scene", "NAME", 1, 1,
                       "load a scene as the app's start does, with no fade: a name in "
                       "assets/scenes/ or a path to a scene file",
                       Scene));
    AddCommand(Command("restart", "", 0, 0,
                       "end the app as if killed after its last commit, start it again and "
                       "load the scene that was current (headless only)",
                       Restart));
    // The false here and for wait and drag keeps Execute from adding a frame, since these commands
    // run their own.
    AddCommand(Command("frame", "[N]", 0, 1, "advance game time by N frames of 1/60 s (default 1)",
                       Frame, false));
    AddCommand(
        Command("wait", "SECONDS", 1, 1, "advance game time by that many seconds", Wait, false));
    AddCommand(Command("call", "SELECTOR OPERATION [ARG]", 2, 3,
                       "invoke a bound operation exactly as a binding would; ARG is an integer "
                       "or a string",
                       Call));
    AddCommand(Command("tap", "SELECTOR | X Y", 1, 2,
                       "a player's tap where the object is seen (the projected centre of its "
                       "collider or of its UI rectangle), picked as a finger's tap is; or a "
                       "tap at X, Y dp from the top left",
                       Tap));
    AddCommand(Command("drag", "[X Y] DX DY", 2, 4,
                       "one frame with the pointer held and moved by DX, DY dp (right, down); "
                       "30 dp is one unit of the \"Mouse X\" and \"Mouse Y\" axes; with X Y, "
                       "a finger put down at X, Y dp first (a tap if it moves under 10 dp); "
                       "begun on the world, not on the UI, it pans a view taller than the "
                       "screen (print pan)",
                       Drag, false));
    AddCommand(Command("window", "WxH", 1, 1,
                       "the player resizes the window's content to WxH dp, as by dragging its "
                       "edge, and the layout follows (window only)",
                       Window));
    AddCommand(Command("key", "space | back | f11", 1, 1,
                       "the space key goes down; or the back gesture (Escape on desktop, the "
                       "browser's back on the web): it taps the button of what is on top, a "
                       "dialog, then the zoom view, then a close-up; with none on screen it "
                       "answers = back leaves (and a window leaves full screen, else closes), "
                       "with one out of reach = back held: REASON; or F11, the window's full "
                       "screen key (window only)",
                       Key));
    AddCommand(Command("ad", "watch | close", 1, 1,
                       "the viewer of the full-screen advertisement on screen watches it to the "
                       "end (a rewarded one pays out) and closes it, or closes it now; with none "
                       "on screen, standard error says so (warning: ...)",
                       Ad));
    AddCommand(Command("app", "background | foreground", 1, 1,
                       "the app goes to the background (and commits) or comes back", App));
    AddCommand(Command("clock", "advance HOURS", 2, 2,
                       "move the calendar clock forward by HOURS (the app-open advertisement's "
                       "four-hour age reads it); game time does not pass",
                       Clock));
    AddCommand(Command("capture", "FILE", 1, 1,
                       "render the current view at --size and write a PNG (a regular .png "
                       "file); answers = captured FILE",
                       Capture));
    AddCommand(Command("print", "NAME | SELECTOR", 1, 1,
                       "one answer line: a view of the game's state by NAME (below), or an "
                       "object",
                       Print));
    AddPrintView({"scene", "= scene NAME", [](ScriptContext& c) -> std::optional<std::string> {
                      return "scene " + Runner(c).engine().SceneName();
                  }});
    AddPrintView({"language", "= language CODE: the language the game is drawn in (en, ja)",
                  [](ScriptContext&) -> std::optional<std::string> {
                      return "language " + Language::Code();
                  }});
    AddPrintView({"sounds", "= sounds PATH:CUE ...: the cues played since the last print sounds",
                  [](ScriptContext& c) -> std::optional<std::string> {
                      std::string line = "sounds";
                      // Taking the cues also empties the host's list, so a second print sounds
                      // straight after the first answers just "sounds".
                      for (const auto& played : Runner(c).host().TakePlayedSounds())
                          line += " " + played;
                      return line;
                  }});
    AddPrintView({"pan",
                  "= pan OFFSET above A below B: how far the world view is panned down, and "
                  "how much of it lies out of view above and below, in dp",
                  [](ScriptContext& c) -> std::optional<std::string> {
                      ScriptHost& host = Runner(c).host();
                      const Engine& engine = host.engine();
                      const Camera* camera = FindViewCamera(engine);
                      if (!camera) return std::nullopt;
                      const ScreenFrame frame = ScreenFrame::Of(engine, host.ScreenDp());
                      // A camera that does not scale with the screen has no reach.
                      const float reach = camera->scaleWithScreen ? WorldPan::Reach(frame) : 0;
                      const float offset = engine.Pan().OffsetFor(*camera, frame);
                      // Each figure is rounded by itself, so they may not add up exactly: an
                      // offset of 0.5 with a reach of 10 prints "pan 1 above 10 below 11".
                      auto dp = [](float v) { return std::to_string(std::lround(v)); };
                      return "pan " + dp(offset) + " above " + dp(reach - offset) + " below " +
                             dp(reach + offset);
                  }});
    AddPrintView({"window",
                  "= window WxH windowed | full screen: the window's content in dp, or = window "
                  "none with no window",
                  [](ScriptContext& c) -> std::optional<std::string> {
                      auto state = Runner(c).host().WindowState();
                      if (!state) return std::nullopt;
                      return "window " + *state;
                  }});
    return true;
}();
}  // namespace

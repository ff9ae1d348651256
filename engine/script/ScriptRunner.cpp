#include "engine/script/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "engine/script/ObjectText.h"
#include "engine/script/Selector.h"
#include "engine/input/Taps.h"
#include "engine/hosts/headless/HeadlessHost.h"
#include "platform/Registry.h"
#include "platform/StateViews.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

bool ToInt(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ToDouble(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
}  // namespace

bool ScriptRunner::Tokenize(const std::string& line, std::vector<std::string>& words,
                            std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            ++i;
            while (i < line.size() && line[i] != '"') {
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word += line[i++];
            }
            if (i >= line.size()) {
                error = "unterminated quote";
                return false;
            }
            ++i;
            words.push_back(word);
        } else {
            std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
    return true;
}

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::vector<std::string> words;
        std::string error;
        try {
            if (!Tokenize(line, words, error)) throw ScriptError{error};
            if (words.empty()) continue;
            Execute(words);
            // A command's commit is on disk before the next command runs, so what a script
            // prints after it is what a killed game would find.
            host_.engine().Prefs().WaitForDisk();
        } catch (const ScriptError& e) {
            out_.flush();
            err_ << "script:" << number << ": " << e.message << '\n';
            return 2;
        }
    }
    host_.engine().CommitPrefs();
    return 0;
}

void ScriptRunner::EndCommandFrame() {
    host_.engine().RunFrame(0.0);
}

void ScriptRunner::Frames(long long count) {
    for (long long i = 0; i < count; ++i) host_.engine().RunFrame(kFrame);
}

void ScriptRunner::Execute(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    auto needArgs = [&](std::size_t lo, std::size_t hi) {
        if (w.size() - 1 < lo || w.size() - 1 > hi)
            throw ScriptError{
                cmd + " takes " +
                (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
                " argument" + (hi == 1 ? "" : "s")};
    };
    Engine& engine = host_.engine();

    if (cmd == "scene") {
        needArgs(1, 1);
        std::string error;
        if (!engine.LoadScene(w[1], error)) throw ScriptError{error};
        EndCommandFrame();
    } else if (cmd == "restart") {
        needArgs(0, 0);
        std::string error;
        if (!host_.Restart(error)) throw ScriptError{error};
        EndCommandFrame();
    } else if (cmd == "frame") {
        needArgs(0, 1);
        long long n = 1;
        if (w.size() == 2 && (!ToInt(w[1], n) || n < 0 || n > 10'000'000))
            throw ScriptError{"frame takes a count of frames, got " + w[1]};
        Frames(n);
    } else if (cmd == "wait") {
        needArgs(1, 1);
        double seconds = 0;
        if (!ToDouble(w[1], seconds) || seconds < 0 || seconds > 100000)
            throw ScriptError{"wait takes seconds, got " + w[1]};
        Frames(std::llround(seconds / kFrame));
    } else if (cmd == "call") {
        Call(w);
        EndCommandFrame();
    } else if (cmd == "tap") {
        needArgs(1, 1);
        Tap(w[1]);
        EndCommandFrame();
    } else if (cmd == "slot") {
        needArgs(1, 1);
        TapSlot(w[1]);
        EndCommandFrame();
    } else if (cmd == "drag") {
        needArgs(2, 2);
        double dx = 0, dy = 0;
        if (!ToDouble(w[1], dx) || !ToDouble(w[2], dy)) throw ScriptError{"drag takes DX DY in dp"};
        InputState& in = engine.Input();
        in.pointerHeld = true;
        in.axesMove = {static_cast<float>(dx) * 0.1f, static_cast<float>(dy) * 0.1f};
        engine.RunFrame(kFrame);
        engine.Input().pointerHeld = false;
    } else if (cmd == "key") {
        needArgs(1, 1);
        if (w[1] != "space") throw ScriptError{"unknown key " + w[1] + " (only space)"};
        engine.Input().spaceDown = true;
        EndCommandFrame();
    } else if (cmd == "ad") {
        needArgs(1, 1);
        if (w[1] != "watch" && w[1] != "close")
            throw ScriptError{"ad takes watch or close, got " + w[1]};
        if (!host_.adViewer) {
            out_ << "= not available yet\n";
        } else {
            host_.adViewer(w[1]);
        }
        EndCommandFrame();
    } else if (cmd == "app") {
        needArgs(1, 1);
        if (w[1] != "background" && w[1] != "foreground")
            throw ScriptError{"app takes background or foreground, got " + w[1]};
        if (host_.appEvent) host_.appEvent(w[1]);
        if (w[1] == "background") engine.CommitPrefs();
        EndCommandFrame();
    } else if (cmd == "capture") {
        needArgs(1, 1);
        if (!host_.capture) {
            out_ << "= not available yet\n";
        } else {
            std::string error;
            if (!host_.capture(engine, w[1], host_.options().width, host_.options().height, error))
                throw ScriptError{"capture failed: " + error};
            out_ << "= captured " << w[1] << '\n';
        }
        EndCommandFrame();
    } else if (cmd == "print") {
        Print(w);
        EndCommandFrame();
    } else {
        throw ScriptError{"unknown command " + cmd};
    }
}

void ScriptRunner::Print(const std::vector<std::string>& w) {
    if (w.size() != 2) throw ScriptError{"print takes one argument"};
    const std::string& what = w[1];
    Engine& engine = host_.engine();
    if (what == "save") {
        auto text = host_.prefs().Get("SAVE_DATA");
        out_ << "= " << (text ? *text : "none") << '\n';
    } else if (what == "scene") {
        out_ << "= scene " << engine.SceneName() << '\n';
    } else if (what == "sounds") {
        std::string line = "= sounds";
        for (const auto& p : host_.audio().TakePlayed()) line += " " + p.objectPath + ":" + p.cue;
        out_ << line << '\n';
    } else if (StateViews::Has(what)) {
        auto text = StateViews::Show(what);
        out_ << "= " << (text ? *text : what + " none") << '\n';
    } else if (what == "slots" || what == "hint" || what == "camera") {
        out_ << "= not available yet\n";
    } else {
        SelectorTarget target;
        std::string error;
        if (!ResolveSelector(engine, what, target, error)) throw ScriptError{error};
        out_ << "= " << ObjectText(*target.object) << '\n';
    }
}

void ScriptRunner::Call(const std::vector<std::string>& w) {
    if (w.size() < 3 || w.size() > 4) throw ScriptError{"call takes SELECTOR OPERATION [ARG]"};
    SelectorTarget target;
    std::string error;
    if (!ResolveSelector(host_.engine(), w[1], target, error)) throw ScriptError{error};

    void* self = nullptr;
    const OperationInfo* op = nullptr;
    auto tryComponent = [&](Component* c) {
        const ClassInfo* cls = Registry::ClassOf(*c);
        if (!cls) return false;
        if (const OperationInfo* found = cls->FindOperation(w[2])) {
            op = found;
            self = c;
            return true;
        }
        return false;
    };
    if (target.component) {
        tryComponent(target.component);
    } else {
        for (const auto& c : target.object->Components())
            if (tryComponent(c.get())) break;
        if (!op) {  // an operation on the object itself
            op = Registry::ObjectOperations().FindOperation(w[2]);
            self = target.object;
        }
    }
    if (!op) throw ScriptError{"no operation " + w[2] + " on " + w[1]};

    BindingArg arg;
    const bool has = w.size() == 4;
    long long n = 0;
    double d = 0;
    switch (op->arg) {
        case ArgKind::None:
            if (has) throw ScriptError{op->name + " takes no argument"};
            break;
        case ArgKind::Int:
            if (!has || !ToInt(w[3], n) || n < INT32_MIN || n > INT32_MAX)
                throw ScriptError{op->name + " takes an integer"};
            arg = BindingArg::Int(static_cast<int>(n));
            break;
        case ArgKind::Float:
            if (!has || !ToDouble(w[3], d)) throw ScriptError{op->name + " takes a number"};
            arg = BindingArg::String(w[3]);
            break;
        case ArgKind::Bool:
            if (!has || (w[3] != "0" && w[3] != "1" && w[3] != "true" && w[3] != "false"))
                throw ScriptError{op->name + " takes 0, 1, true or false"};
            arg = BindingArg::Int(w[3] == "1" || w[3] == "true" ? 1 : 0);
            break;
        case ArgKind::String:
            if (!has) throw ScriptError{op->name + " takes a string"};
            arg = BindingArg::String(w[3]);
            break;
        case ArgKind::Enum: {
            if (!has) throw ScriptError{op->name + " takes a member of " + op->enumInfo->name};
            int value = op->enumInfo->ValueOf(w[3]);
            if (value < 0 && ToInt(w[3], n) && n >= 0 &&
                n < static_cast<long long>(op->enumInfo->members.size()))
                value = static_cast<int>(n);
            if (value < 0) throw ScriptError{w[3] + " is not a member of " + op->enumInfo->name};
            arg = BindingArg::Int(value);
            break;
        }
    }
    op->invoke(self, arg);
}

void ScriptRunner::Tap(const std::string& selector) {
    SelectorTarget target;
    std::string error;
    if (!ResolveSelector(host_.engine(), selector, target, error)) throw ScriptError{error};
    TapOutcome outcome = TapObject(*target.object);
    if (!outcome.ran) out_ << "= not tappable: " << outcome.reason << '\n';
}

void ScriptRunner::TapSlot(const std::string& position) {
    long long n = 0;
    if (!ToInt(position, n) || n < 0)
        throw ScriptError{"slot takes a slot position, got " + position};
    SelectorTarget box;
    std::string error;
    if (!Registry::Find("ItemBox") || !ResolveSelector(host_.engine(), "ItemBox", box, error))
        throw ScriptError{"slot needs an ItemBox in the scene"};
    const FieldInfo* slots = Registry::Find("ItemBox")->FindField("slots");
    if (!slots || !slots->isArray || slots->kind != FieldKind::Component)
        throw ScriptError{"ItemBox has no slots"};
    void* vec = slots->address(box.component);
    if (static_cast<std::size_t>(n) >= slots->arraySize(vec))
        throw ScriptError{"the item box has " + std::to_string(slots->arraySize(vec)) + " slots"};
    Component* slot = slots->getComponent(slots->arrayElement(vec, static_cast<std::size_t>(n)));
    if (!slot) throw ScriptError{"slot " + position + " is not set"};
    TapOutcome outcome = TapObject(*slot->owner);
    if (!outcome.ran) out_ << "= not tappable: " << outcome.reason << '\n';
}

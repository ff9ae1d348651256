/*
 * Plays a script line by line against a host. Run reads a line, Tokenize splits it into words, and
 * Execute finds the command, checks its argument count and runs it with the runner itself as
 * context. Commands reach the game through the host and report through Answer and Warn. A
 * ScriptError thrown on the way ends the run with status 2, while the end of the script or of the
 * host commits the preferences and gives 0.
 */
#include "engine/script/ScriptRunner.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include "engine/input/PointerFeed.h"
#include "engine/input/TapAim.h"
#include "engine/runtime/Engine.h"
#include "engine/script/OneLine.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/Selector.h"

namespace {
std::string CountOfArguments(std::size_t n) {
    static const char* const words[] = {"no argument", "one argument", "two arguments",
                                        "three arguments"};
    return n < 4 ? words[n] : std::to_string(n) + " arguments";
}
}  // namespace

// Splits at spaces, tabs and carriage returns, so Windows line ends do no harm. A blank or comment
// line gives no words and still succeeds.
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
                // A backslash makes the next character literal, so \" puts a quote in the word and
                // \n gives a plain n.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word += line[i++];
            }
            if (i >= line.size()) {
                error = "unterminated quote";
                return false;
            }
            ++i;
            // Pushed even when empty, so "" can be passed as an argument.
            words.push_back(word);
        } else {
            // A # starts a comment only where a word could begin. Inside a word it is kept, which
            // the selector form Class#N depends on.
            std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
    return true;
}

namespace {
constexpr std::size_t kLongestLine = 64 * 1024;
constexpr std::size_t kQuotedBytes = 200;

enum class LineRead { Line, End, TooLong, Failed };

// One line without its end, read no further than the limit: a script with no line ends (a
// device, a binary file) stops there instead of filling memory.
LineRead ReadLine(std::istream& script, std::string& line, std::string& why) {
    line.clear();
    // Reads the buffer directly because the istream functions would by default catch a read
    // exception and only set a flag; here it reaches the catch below.
    std::streambuf* source = script.rdbuf();
    try {
        for (;;) {
            const int c = source->sbumpc();
            // A last line without a newline still counts as a line; the next call then finds
            // nothing and returns End.
            if (c == std::char_traits<char>::eof())
                return line.empty() ? LineRead::End : LineRead::Line;
            if (c == '\n') return LineRead::Line;
            // A line of exactly 65,536 bytes is accepted if its newline comes next; one more byte
            // is refused.
            if (line.size() == kLongestLine) return LineRead::TooLong;
            line += static_cast<char>(c);
        }
    } catch (const std::exception&) {
        // The file stream says why in errno; another source may not.
        why = errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : "";
        return LineRead::Failed;
    }
}
}  // namespace

int ScriptRunner::Run(std::istream& script, const std::string& name) {
    std::string line;
    int number = 0;
    for (;;) {
        // Counted before anything can skip the line, so blank and comment lines keep the number in
        // an error message true to the script.
        ++number;
        std::vector<std::string> words;
        std::string error;
        try {
            // Cleared before each read, so that ReadLine does not report an older error as the
            // cause of a failure.
            errno = 0;
            switch (ReadLine(script, line, error)) {
                case LineRead::End:
                    engine().CommitPrefs();
                    return 0;
                case LineRead::Failed:
                    throw ScriptError{"cannot read " + name + error};
                case LineRead::TooLong:
                    throw ScriptError{"a line longer than " + std::to_string(kLongestLine) +
                                      " bytes is refused: \"" + line.substr(0, kQuotedBytes) +
                                      "...\""};
                case LineRead::Line:
                    break;
            }
            if (!Tokenize(line, words, error)) throw ScriptError{error};
            if (words.empty()) continue;
            if (opening) {
                // Runs once, with the first word of the first line that has any, before that
                // command is looked up. It is cleared before the call because a moved-from
                // std::function has no specified content, and so that a throw cannot leave it set.
                auto open = std::move(opening);
                opening = nullptr;
                open(words[0]);
            }
            Execute(words);
            // A command's commit is on disk before the next command runs, so what a script
            // prints after it is what a killed game would find.
            engine().Prefs().WaitForDisk();
            // The player left the game (the back gesture with nothing open): the app has
            // quit, and the rest of the script is not played.
            if (host_.Ended()) {
                engine().CommitPrefs();
                return 0;
            }
        } catch (const ScriptError& e) {
            // Flushes the answers first, so they come before the error where both streams go to
            // the same place.
            out_.flush();
            err_ << "script:" << number << ": " << OneLine(e.message) << '\n';
            return 2;
        }
    }
}

void ScriptRunner::Execute(const std::vector<std::string>& words) {
    const ScriptCommand* command = ScriptLanguage::FindCommand(words[0]);
    if (!command) throw ScriptError{"unknown command " + words[0]};
    std::vector<std::string> args(words.begin() + 1, words.end());
    // This check is why the commands can index their required arguments without testing the size.
    if (args.size() < command->minArgs || args.size() > command->maxArgs) {
        std::string count = command->minArgs == command->maxArgs
                                ? CountOfArguments(command->minArgs)
                                : std::to_string(command->minArgs) + " to " +
                                      std::to_string(command->maxArgs) + " arguments";
        throw ScriptError{command->name + " takes " + count + " (" + command->name + " " +
                          command->arguments + ")"};
    }
    command->run(*this, args);
    // Not reached when the command throws. For a tap, this is the frame that handles the queued
    // press and release.
    if (command->ownFrame) CommandFrame();
}

Engine& ScriptRunner::engine() {
    return host_.engine();
}

void ScriptRunner::CommandFrame() {
    host_.RunFrame(0.0);
}

void ScriptRunner::Answer(const std::string& text) {
    out_ << "= " << OneLine(text) << '\n';
}

void ScriptRunner::Warn(const std::string& text) {
    out_.flush();
    err_ << "warning: " << OneLine(text) << '\n';
}

// Throws instead of returning nothing, so callers need no check. A selector that names a component
// yields the object it resolved to.
GameObject& ScriptRunner::Select(const std::string& selector) {
    SelectorTarget target;
    std::string error;
    if (!ResolveSelector(engine(), selector, target, error)) throw ScriptError{error};
    return *target.object;
}

void ScriptRunner::TapAsPlayer(GameObject& object) {
    TapAim aim = AimTap(engine(), object, host_.ScreenDp());
    if (!aim.lands) {
        // A tap that would miss is an answer, not an error: no pointer event is sent and the
        // script continues.
        Answer("not tappable: " + aim.reason);
        return;
    }
    // A finger's press and release at that point, picked again by the frame as any tap is.
    PointerFeed& pointer = host_.Pointer();
    pointer.Move(aim.pointDp);
    pointer.Button(true);
    pointer.Button(false);
}

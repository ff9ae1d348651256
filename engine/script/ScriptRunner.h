#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/ScriptLanguage.h"

class Engine;
class ScriptHost;

// Runs script commands, one per line ('#' starts a comment), through the one command table
// that every host shares. A script error prints "script:LINE: message" to the error stream;
// Run then answers 2. Otherwise 0.
class ScriptRunner final : public ScriptContext {
  public:
    ScriptRunner(ScriptHost& host, std::ostream& out, std::ostream& err)
        : host_(host), out_(out), err_(err) {}

    // NAME is how errors call the script: its file, or "standard input".
    int Run(std::istream& script, const std::string& name = "standard input");

    // Runs once, just before the script's first command, with that command's name: the
    // headless game starts on its first scene there unless the script opens with a scene of
    // its own.
    std::function<void(const std::string& command)> opening;

    // Splits a line into words; "double quotes" keep spaces inside one word.
    static bool Tokenize(const std::string& line, std::vector<std::string>& words,
                         std::string& error);

    void Answer(const std::string& text) override;
    // "warning: TEXT" on the error stream: a command that did nothing, and the run goes on.
    void Warn(const std::string& text);
    GameObject& Select(const std::string& selector) override;
    void TapAsPlayer(GameObject& object) override;

    // For the engine's own commands.
    ScriptHost& host() { return host_; }
    Engine& engine();
    // A frame that lets no time pass: the one every command but frame and wait runs in.
    void CommandFrame();

  private:
    void Execute(const std::vector<std::string>& words);

    ScriptHost& host_;
    std::ostream& out_;
    std::ostream& err_;
};

#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

class Engine;
class HeadlessHost;

// The game as a player meets it, headless inside the test with every advertisement filled,
// played at the reference size; each state it reaches can then be audited on every screen of
// the table in every language.
class FilledGame {
  public:
    FilledGame();
    ~FilledGame();
    FilledGame(const FilledGame&) = delete;
    FilledGame& operator=(const FilledGame&) = delete;

    // Plays the lines; returns the "= " answers.
    std::vector<std::string> Play(const std::string& script);
    // The layout's faults on every screen in every language, prefixed with the state's name.
    void Audit(const std::string& state, std::vector<std::string>& faults);
    Engine& engine();

  private:
    std::ostringstream sink_;
    std::unique_ptr<HeadlessHost> host_;
};

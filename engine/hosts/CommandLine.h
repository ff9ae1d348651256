#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The options of the hearthside binary. `Help()` lists every one of them.
struct CommandLine {
    enum class Mode { Window, Headless, Check, Help };
    Mode mode = Mode::Window;

    std::string dataDir;  // empty: the user's data folder
    std::uint32_t seed = 0;
    std::string ads = "none";       // none | fill | fail
    std::string review = "ok";      // ok | fail: whether the review request succeeds
    std::string script;             // empty: standard input
    int width = 390, height = 844;  // --size, in dp
    bool sizeGiven = false;         // a window opens at --size, else at the screen's best
    std::array<int, 4> insets{};    // --insets: the safe area's left, top, right, bottom, in dp
    std::string assetsDir;
    std::string lang;  // --lang: empty, the player's or the system's choice
    // --system-languages: the system's languages in order; unset, the environment's
    std::optional<std::vector<std::string>> systemLanguages;
    std::string scene;                           // first scene of a window run
    std::vector<std::string> sceneFolders;       // more scenes found by bare name (the demo)
    std::vector<std::string> firstSceneFolders;  // --scenes: found before assets/scenes/
    int frames = -1;                             // window: quit after this many frames
    std::vector<std::string> checkFiles;

    static bool Parse(int argc, char** argv, CommandLine& out, std::string& error);
    static std::string Help();
};

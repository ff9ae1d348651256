#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

// The table of screens the layout tests play on (tests/support/Screens.json): each screen by
// name and size in dp, with a phone's safe-area insets of its shape (left, top, right, bottom).
struct TableScreen {
    std::string name;
    glm::vec2 size{0.0f};
    glm::vec4 insets{0.0f};
};

// Every screen of the table, each twice: without insets, then with its own ("... with insets").
const std::vector<TableScreen>& ScreenTable();

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/lang/Language.h"

// Draws the game in that language while it lives, then in English again.
class InLanguage {
  public:
    explicit InLanguage(const std::string& code) {
        std::string error;
        EXPECT_TRUE(Language::Use(code, HEARTHSIDE_ASSETS_DIR, error)) << error;
    }
    ~InLanguage() { Language::UseEnglish(); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

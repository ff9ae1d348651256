#pragma once

#include <string>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Tr.h"

template <class T>
class ClassBuilder;

// A UI text label. `text` is English, as the scene or the code writes it (and as scripts read
// it); what is drawn is its translation in the player's language.
class Text : public Component {
  public:
    static const char* ClassName() { return "Text"; }
    static void Describe(ClassBuilder<Text>& c);

    // A text the code built from a pattern: `text` becomes its English, and the pattern is
    // kept to be translated as a whole.
    void Set(const TrText& built) {
        text = built.English();
        this->built = built;
        builtText = text;
    }
    // The pattern the current text was built from, or null when it was set as it stands.
    const TrText* Built() const {
        return !built.pattern.empty() && builtText == text ? &built : nullptr;
    }

    bool enabled = true;
    std::string text;
    std::string context;     // the catalogue's context, where one English text has two translations
    bool translate = true;   // false: drawn as it stands in every language (a language's name)
    float fontSize = 16.0f;  // dp
    Color color{0.0f, 0.0f, 0.0f, 1.0f};

  private:
    TrText built;
    std::string builtText;
};

#pragma once

#include <string>
#include <vector>

class FontCoverage;

// Finds the characters of a scene, template or data file that the shipped fonts cannot draw,
// in every text the file holds (line breaks aside): each finding names the file, where the
// text is (the object's path and the field, or the place in a data record) and the character,
// as in
//   assets/scenes/Title.json: /UI/Continue/Label: components[1].text: "ß" (U+00DF) is not in the
//   shipped fonts
class TextCoverageCheck {
  public:
    explicit TextCoverageCheck(const FontCoverage& coverage) : coverage_(coverage) {}
    // False with a message when the file cannot be read as JSON (comments allowed).
    bool Check(const std::string& file, std::vector<std::string>& findings,
               std::string& error) const;

  private:
    const FontCoverage& coverage_;
};

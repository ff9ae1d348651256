/*
 * Builds the script language's help text as one string. The commands and print views come from the
 * ScriptLanguage tables, so whatever has been registered by the time of the call is listed; the
 * selector forms, the tap refusals and the object answer are written out here. Entry lays each
 * item out in two columns.
 */
#include "engine/script/ScriptHelp.h"

#include <algorithm>

#include "platform/ScriptLanguage.h"

namespace {
constexpr std::size_t kLeft = 30;  // the column help lines start in
constexpr std::size_t kWidth = 100;

// "  left   text", wrapped at word ends, continuation lines under the text.
void Entry(std::string& out, const std::string& left, const std::string& text) {
    std::string line = "  " + left;
    // At least one space must separate the columns. A left part of 27 characters makes 29 with the
    // indent and fits; one of 28 gets a line to itself, and the text starts on the next.
    if (line.size() + 1 > kLeft) {
        out += line + '\n';
        line.clear();
    }
    line.resize(kLeft, ' ');
    std::size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        std::size_t room = kWidth - kLeft;
        std::size_t end = std::min(text.size(), start + room);
        if (end < text.size()) {
            // The search includes the position just past the 70-character room, so a word that
            // ends exactly at the edge stays on the line. A space at or before start is ignored,
            // since it would stop the loop from advancing; a word longer than the room is cut
            // instead.
            std::size_t space = text.rfind(' ', end);
            if (space != std::string::npos && space > start) end = space;
        }
        if (!first) line = std::string(kLeft, ' ');
        line += text.substr(start, end - start);
        out += line + '\n';
        first = false;
        start = end;
        while (start < text.size() && text[start] == ' ') ++start;
    }
    // With an empty text the loop never runs, so the left part is written here.
    if (first) out += line + '\n';
}
}  // namespace

std::string ScriptHelp() {
    std::string out =
        "\nScript commands (headless, and a window's --script), one a line; # starts a comment.\n"
        "Each command but frame, wait and drag runs inside one frame of its own, which lets no\n"
        "time pass. A bad line prints script:LINE: message to standard error and ends the run\n"
        "with status 2.\n\n";
    // Listed in the order the table holds them.
    for (const ScriptCommand& c : ScriptLanguage::Commands())
        Entry(out, c.name + (c.arguments.empty() ? "" : " " + c.arguments), c.help);

    out += "\nWhen a tap does not land on the object, nothing runs and it answers one of:\n";
    Entry(out, "= not tappable: REASON",
          "inactive, collider disabled, button disabled, not a button, nothing bound, "
          "its close-up is open already (the tap would open the close-up shown), not in view "
          "(behind the camera or off the screen), covered by PATH (a UI element that takes "
          "taps, or a nearer collider, gets the tap)");

    out += "\nSelectors (SELECTOR):\n";
    Entry(out, "/A/B", "the object at that path");
    Entry(out, "Class", "the one behaviour of that class in the loaded scenes");
    Entry(out, "Class#N", "the N-th behaviour of that class in file order, from 0");
    Entry(out, "Class[field=value]",
          "the one behaviour of that class whose editor field has that value (an enum by its "
          "member name)");

    out += "\nPrint answers, one line each:\n";
    for (const PrintView& v : ScriptLanguage::PrintViews()) Entry(out, "print " + v.name, v.answer);
    Entry(out, "print SELECTOR",
          "= PATH active A collider C renderer R: A, C and R are 1, 0, or - where the object "
          "has none; then text \"T\" (in English; in another language followed by drawn \"D\", "
          "the text the player reads), picture NAME, anim NAME T (its Animation's clip and the "
          "seconds played of it, kept where it stopped) and state NAME (its Animator's state) "
          "where they apply");
    Entry(out, "(anything else)", "log: TEXT and error: TEXT, every debug-log line in order");
    return out;
}

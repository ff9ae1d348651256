/*
 * Turns script text into a list of frames, each holding the steps due in it, and then deals them
 * out one frame a call. Read parses the stream and appends to frames_; NextFrame only moves next_
 * along that list. Waiting is expressed as a frame without steps, so an empty answer from
 * NextFrame can be a pause or the end, and Finished tells which.
 */
#include "engine/hosts/desktop/WindowScript.h"

#include <sstream>

bool WindowScript::Read(std::istream& in, std::string& error) {
    std::string line;
    int number = 0;
    // Where the last tap or drag ended. A drag starts from here, so one with no tap before it
    // starts at 0, 0.
    glm::vec2 pointer{0.0f};
    auto frame = [this]() -> std::vector<Step>& {
        frames_.emplace_back();
        return frames_.back();
    };
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string cmd;
        if (!(words >> cmd)) continue;
        auto fail = [&](const std::string& message) {
            error = "script:" + std::to_string(number) + ": " + message;
            return false;
        };
        std::string extra;
        if (cmd == "frame") {
            long n = 1;
            if (!(words >> n) || n < 0 || n > 1000000) return fail("frame takes a count of frames");
            for (long i = 0; i < n; ++i) frame();
        } else if (cmd == "tap") {
            glm::vec2 p;
            if (!(words >> p.x >> p.y)) return fail("tap takes X Y in dp");
            frame().push_back({Step::Kind::Move, p, ""});
            frames_.back().push_back({Step::Kind::Press, p, ""});
            frame().push_back({Step::Kind::Release, p, ""});
            pointer = p;
        } else if (cmd == "drag") {
            glm::vec2 d;
            if (!(words >> d.x >> d.y)) return fail("drag takes DX DY in dp");
            frame().push_back({Step::Kind::Press, pointer, ""});
            const int steps = 4;
            // With DX 100 the moves land 25, 50, 75 and 100 dp from the start, one a frame; with
            // the press and the release a drag takes six frames.
            for (int i = 1; i <= steps; ++i)
                frame().push_back(
                    {Step::Kind::Move, pointer + d * (static_cast<float>(i) / steps), ""});
            pointer += d;
            frame().push_back({Step::Kind::Release, pointer, ""});
        } else if (cmd == "key") {
            std::string key;
            if (!(words >> key) || key != "space") return fail("key takes space");
            frame().push_back({Step::Kind::SpaceDown, {}, ""});
            frame().push_back({Step::Kind::SpaceUp, {}, ""});
        } else if (cmd == "capture") {
            std::string file;
            if (!(words >> file)) return fail("capture takes a file");
            frame().push_back({Step::Kind::Capture, {}, file});
        } else {
            return fail("unknown command " + cmd + " (frame, tap, drag, key, capture)");
        }
        // This runs after the command has added its frames, so a failed Read leaves them in
        // frames_.
        if (words >> extra) return fail("too many arguments to " + cmd);
    }
    return true;
}

std::vector<WindowScript::Step> WindowScript::NextFrame() {
    if (next_ >= frames_.size()) return {};
    return frames_[next_++];
}

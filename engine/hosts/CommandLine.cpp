/*
 * Turns the program's arguments into a CommandLine and holds the help text that describes them.
 * Parse walks the arguments once from left to right, and each option that needs a value takes the
 * following argument through a small helper that moves the walk along. Numbers go through
 * ParseInt, which checks both form and range. The first mistake ends the walk with a message in
 * error, and by then out may already hold the options before it, so callers should use out only
 * when Parse returns true.
 */
#include "engine/hosts/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace {
// Accepts the text only if the whole of it is one decimal number within lo and hi. from_chars
// stops at the first character it can't use, so for "12x" end falls short of the text's end and
// the number is refused, as is an empty text. A number outside the range is still written to out,
// so out counts only after true.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}
}  // namespace

// The help text is laid out as it prints.
// clang-format off
std::string CommandLine::Help() {
    // Nothing ties this text to Parse: an option, default or limit changed there has to be changed
    // here by hand.
    return "usage: hearthside [OPTIONS]\n"
           "       hearthside --headless [--data DIR] [--seed N] [--ads MODE] [--script FILE] [--size WxH]\n"
           "                         [--insets L,T,R,B]\n"
           "                         [--scene NAME] [--scenes DIR] [--review fail]\n"
           "       hearthside --check FILE...\n"
           "\n"
           "  (no mode)        open the game window: F11 toggles full screen, Escape or the\n"
           "                   mouse's back button is the back gesture\n"
           "  --headless       run with no window and no sound, reading script commands from\n"
           "                   --script FILE or standard input\n"
           "  --check FILE...  check scene, template and data files (16 MiB at most each); exit\n"
           "                   non-zero if any has an error\n"
           "  --data DIR       folder of the preference store (default: $XDG_DATA_HOME/hearthside,\n"
           "                   else ~/.local/share/hearthside)\n"
           "  --seed N         seed of the random source (default 0)\n"
           "  --ads MODE       none (no advertisement loads), fill (each loads after 0.5 s),\n"
           "                   fail (each load fails); default none\n"
           "  --review MODE    ok (the store's review request succeeds, the default) or fail (it\n"
           "                   fails, and the game shows no rating dialog)\n"
           "  --script FILE    script to play (below): headless, FILE or else standard input;\n"
           "                   with a window, the window plays FILE and quits at its end\n"
           "  --size WxH       size of captures in dp (default 390x844), and of the window, which\n"
           "                   otherwise opens at the size it had when it was last closed, or at\n"
           "                   the largest 390:844 upright size that fits the screen; a run with\n"
           "                   --size leaves the remembered size as it was\n"
           "  --insets L,T,R,B headless: the screen's safe-area insets in dp, left, top, right,\n"
           "                   bottom (a notch, rounded corners, a home bar), which the layout\n"
           "                   keeps clear, as a phone's are (default 0,0,0,0)\n"
           "  --assets DIR     assets folder (default: the one the build was made from)\n"
           "  --scene NAME     first scene (a name in assets/scenes/ or a file); a window opens\n"
           "                   Title, else the demo; a headless run Title, unless its script\n"
           "                   begins with a scene command\n"
           "  --scenes DIR     scenes found by bare name in DIR before assets/scenes/ (fixtures\n"
           "                   standing in for Title, Main and Clear)\n"
           "  --lang CODE      the language the game is drawn in: en, or one that assets/lang/\n"
           "                   ships (ja); scripts and their answers stay in English. Without\n"
           "                   it: the player's choice, else the system's (LANGUAGE, LC_ALL,\n"
           "                   LC_MESSAGES, LANG), else English\n"
           "  --system-languages L1:L2...\n"
           "                   the system's languages in order, in place of the environment's\n"
           "                   (the web page passes the browser's)\n"
           "  --frames N       window only: quit after N frames (for smoke tests)\n"
           "  --help           this text\n"
           "exit status: 1 start or check failed, 2 usage or script error, 3 last save not written\n";
}
// clang-format on

bool CommandLine::Parse(int argc, char** argv, CommandLine& out, std::string& error) {
    // Starts from the defaults, so nothing is left from an earlier use of out. An option given
    // twice keeps its last value, except that --check files and --scenes folders add up.
    out = CommandLine{};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument whatever it looks like, even one that starts with dashes. It
        // moves the outer i, so the loop does not read the value again as an option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            // Ends the walk at once: arguments after --help are not looked at, while a mistake
            // before it has already been reported.
            out.mode = Mode::Help;
            return true;
        } else if (arg == "--headless") {
            out.mode = Mode::Headless;
        } else if (arg == "--check") {
            out.mode = Mode::Check;
            // Takes file names up to the next argument that begins with two dashes, so "--check a
            // b --seed 3" checks a and b and then reads the seed.
            while (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0)
                out.checkFiles.push_back(argv[++i]);
            if (out.checkFiles.empty()) {
                error = "--check needs at least one file";
                return false;
            }
        } else if (arg == "--data") {
            if (!value(out.dataDir)) return false;
        } else if (arg == "--script") {
            if (!value(out.script)) return false;
        } else if (arg == "--assets") {
            if (!value(out.assetsDir)) return false;
        } else if (arg == "--scenes") {
            if (!value(v)) return false;
            out.firstSceneFolders.push_back(v);
        } else if (arg == "--lang") {
            if (!value(out.lang)) return false;
        } else if (arg == "--system-languages") {
            if (!value(v)) return false;
            // Makes the list exist even when the value names no language, which keeps an empty
            // list distinct from the option not being given. A repeated option starts the list
            // afresh.
            out.systemLanguages.emplace();
            // Empty parts are skipped. For "ja::en", six characters long, at goes 0, 3, 4, 7: "ja"
            // is taken, the empty part at 3 is passed over, "en" is taken, and 7 is past the end.
            // The min makes the end of the text close the last part.
            for (std::size_t at = 0; at <= v.size();) {
                std::size_t colon = std::min(v.find(':', at), v.size());
                if (colon > at) out.systemLanguages->push_back(v.substr(at, colon - at));
                at = colon + 1;
            }
        } else if (arg == "--scene") {
            if (!value(out.scene)) return false;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            // The upper limit is the largest 32-bit unsigned value, so the cast below loses
            // nothing.
            if (!ParseInt(v, 0, 4294967295LL, n)) {
                error = "--seed takes a number from 0 to 4294967295, got " + v;
                return false;
            }
            out.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!ParseInt(v, 0, 100000000LL, n)) {
                error = "--frames takes a count, got " + v;
                return false;
            }
            out.frames = static_cast<int>(n);
        } else if (arg == "--ads") {
            if (!value(out.ads)) return false;
            if (out.ads != "none" && out.ads != "fill" && out.ads != "fail") {
                error = "--ads is none, fill or fail, got " + out.ads;
                return false;
            }
        } else if (arg == "--review") {
            if (!value(out.review)) return false;
            if (out.review != "ok" && out.review != "fail") {
                error = "--review is ok or fail, got " + out.review;
                return false;
            }
        } else if (arg == "--size") {
            if (!value(v)) return false;
            auto x = v.find('x');
            long long w = 0, h = 0;
            // Splits at the first x: "390x844" gives 390 and 844. In "390x844x2" the second part
            // is "844x2", which ParseInt refuses, and a missing side is refused as an empty text.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), 16, 8192, w) ||
                !ParseInt(v.substr(x + 1), 16, 8192, h)) {
                error = "--size takes WxH (16 to 8192 each), got " + v;
                return false;
            }
            out.width = static_cast<int>(w);
            out.height = static_cast<int>(h);
            // Width and height alone can't show whether the option was given, since it may name
            // the default size.
            out.sizeGiven = true;
        } else if (arg == "--insets") {
            if (!value(v)) return false;
            long long edge[4] = {0, 0, 0, 0};
            std::size_t at = 0;
            bool ok = true;
            // The first three edges end at a comma and the fourth at the end of the text.
            // "0,47,0,34" has 9 characters, so at goes 0, 2, 5, 7 and ends at 10, one past the
            // size. With "1,2,3" the third search finds no comma and the loop stops; with a fifth
            // number the last part is "4,5", which ParseInt refuses. This i hides the argument
            // index.
            for (int i = 0; i < 4 && ok; ++i) {
                const std::size_t comma = i < 3 ? v.find(',', at) : v.size();
                ok = comma != std::string::npos &&
                     ParseInt(v.substr(at, comma - at), 0, 4096, edge[i]);
                at = comma + 1;
            }
            if (!ok || at != v.size() + 1) {
                error = "--insets takes L,T,R,B (0 to 4096 dp each), got " + v;
                return false;
            }
            // Copied only after all four edges have passed, so a bad value changes none of them.
            for (int i = 0; i < 4; ++i) out.insets[i] = static_cast<int>(edge[i]);
        } else {
            error = "unknown option " + arg + " (see --help)";
            return false;
        }
    }
    return true;
}

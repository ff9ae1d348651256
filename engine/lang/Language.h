#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LanguagePacks;
class PoCatalogue;
class Text;

// The language the game is drawn in. English is the source and needs no catalogue; another
// language draws each text through its catalogue (assets/lang/CODE.po), and a text it lacks
// shows in English. Scenes, the code and scripts keep speaking English: only drawing asks here.
namespace Language {
inline constexpr const char* kEnglish = "en";

const std::string& Code();
// The assets folder the catalogues are read from by a switch in play.
void SetAssetsFolder(const std::string& folder);
const std::string& AssetsFolder();
// Told the code of every language switched to (the web page follows the game's).
void OnSwitch(std::function<void(const std::string& code)> listener);
// Reads CODE's catalogue from the assets folder and draws in it from the next frame. A
// catalogue that cannot be read leaves the game in English and says why, naming the file.
bool Use(const std::string& code, const std::string& assetsDir, std::string& error);
void Use(const std::string& code, PoCatalogue catalogue);
void UseEnglish();

// Where the languages that are not among the assets come from (the web's packs); null where
// every language ships in the assets. Set by the host before the language is chosen.
void SetPacks(LanguagePacks* packs);

// How a switch ended. A pack that did not come is a warning (a phone goes offline); a catalogue
// that does not read is an error.
struct Switched {
    bool ok = true;
    bool warning = false;
    std::string why;
};
// Switches to the language as soon as its catalogue is here: at once when it is, else once its
// pack has come, the game staying in the language it speaks until then. `done` hears how it
// ended (not at all for a switch overtaken by a later one while its pack was on its way).
void Switch(const std::string& code, std::function<void(const Switched&)> done);
// Runs `then` once no switch waits for its pack: at once, or when it has come or failed.
void WhenSettled(std::function<void()> then);

// The languages the assets folder ships or the packs offer, English first, then by name.
std::vector<std::string> Shipped(const std::string& assetsDir);

std::string Translate(std::string_view context, std::string_view english);
// What a label draws: its built pattern or its text, translated, with its values filled.
std::string Drawn(const Text& text);
// Changes at every switch, so that what was drawn with words (pictures) is drawn again.
unsigned Generation();
}  // namespace Language

/*
 * Follows the store links from the buttons of the title scene to the address that leaves the game,
 * and checks the https rule of Application::OpenURL. An address is caught in one of two ways: a
 * UrlOpener given to the session collects it in a list, or, without one, it appears as a "log:
 * open" line. The configured addresses are also read straight from the asset data, with no scene
 * running.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonDocument.h"
#include "platform/Application.h"
#include "support/EngineFixture.h"
#include "support/FlowSession.h"

namespace {

// Keeps the addresses handed to the system.
class ProbeOpener final : public UrlOpener {
  public:
    // Only a reference is held, so the caller's list must outlive the session that receives this
    // opener. The test below declares the list before the session, so the list is destroyed last.
    explicit ProbeOpener(std::vector<std::string>& opened) : opened_(opened) {}
    void Open(const std::string& url) override { opened_.push_back(url); }

  private:
    std::vector<std::string>& opened_;
};

// Each name serves twice: behind "/UI/Link" as a button's path, so "Games" is tapped as
// /UI/LinkGames, and unchanged as a key of the StoreLinks data.
const char* kLinks[] = {"Games",      "Lighthouse",       "SnowboundStation", "Greenhouse",
                        "OldLibrary", "HarbourWarehouse", "MountainShrine",   "NightTrain"};

TEST(StoreLinks, EveryLinkButtonPlaysItsSoundThenOpensItsOwnHttpsAddress) {
    std::vector<std::string> opened;
    FlowSession s("none", 0, std::make_unique<ProbeOpener>(opened));
    s.Play("scene Title\n");
    s.AllSounds();
    std::set<std::string> addresses;
    for (const char* link : kLinks) {
        SCOPED_TRACE(link);
        const std::size_t before = opened.size();
        s.Play(std::string("tap /UI/Link") + link + "\n");
        // One tap must add exactly one address. Stopping here also keeps back() from being called
        // on an empty list.
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(opened.back().rfind("https://play.google.com/store/apps/", 0), 0u)
            << opened.back();
        addresses.insert(opened.back());
        EXPECT_NE(s.AllSounds().find("/Links:click"), std::string::npos);
    }
    EXPECT_EQ(addresses.size(), 8u);
    // The set is sorted, so begin() is the smallest text: "details" sorts before "developer", and
    // greenhouse comes first among the details pages.
    EXPECT_EQ(*addresses.begin(),
              "https://play.google.com/store/apps/details?id=com.kindlingworks.greenhouse");
    EXPECT_TRUE(addresses.count("https://play.google.com/store/apps/developer?id=Kindling+Works"));
}

TEST(StoreLinks, TheSoundComesBeforeTheAddressInTheHandler) {
    // Headless, the address goes to the log; the sound is recorded as it is played, so the
    // sound list taken at the moment of the log line must hold the click already.
    FlowSession s;
    s.Play("scene Title\n");
    s.AllSounds();
    std::string out = s.Play("call OpenUrlButton OnClickNightTrain\nprint sounds\n");
    auto lines = OutputLines(out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        "log: open https://play.google.com/store/apps/details?id=com.kindlingworks.nighttrain");
    EXPECT_EQ(lines[1], "= sounds /Links:click");
}

TEST(StoreLinks, EveryConfiguredAddressIsHttps) {
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    ASSERT_TRUE(assets.Load(error)) << error;
    const JsonValue* links = assets.FindData("StoreLinks", error);
    ASSERT_NE(links, nullptr) << error;
    // Eight entries in all and a hit for each of the eight names leave no room for an extra key.
    ASSERT_EQ(links->Size(), 8u);
    for (const char* link : kLinks) {
        const JsonValue* v = links->Find(link);
        ASSERT_NE(v, nullptr) << link;
        EXPECT_EQ(v->AsString().rfind("https://", 0), 0u) << link;
    }
}

TEST(StoreLinks, AnAddressThatIsNotHttpsIsRefusedWithAnErrorLine) {
    EngineFixture f;
    for (const char* bad : {"http://play.google.com/store/apps/details?id=x", "file:///etc/passwd",
                            "market://details?id=x", "javascript:alert(1)", "https://", "",
                            " https://example.org", "HTTPS//example.org"}) {
        SCOPED_TRACE(bad);
        f.log.clear();
        Application::OpenURL(bad);
        ASSERT_EQ(f.log.size(), 1u);
        EXPECT_EQ(f.log[0], std::string("error: refused to open \"") + bad +
                                "\": only https addresses are opened");
    }
    f.log.clear();
    Application::OpenURL("https://example.org/");
    EXPECT_EQ(f.log, std::vector<std::string>{"log: open https://example.org/"});
}

}  // namespace

// The window as the desktop sees it: its title, the class the launcher entry names, and the
// game's icon, read back from the X server while the game runs under xvfb-run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/ScriptRun.h"

namespace {

TEST(WindowIcon, TheWindowIsTitledHearthsideAndWearsTheGamesIconAndClass) {
    const std::string dir = MakeTempDir();
    // xprop asks until the icon is there; the game plays on meanwhile and then quits.
    std::ofstream(dir + "/probe.sh")
        << "'" << HEARTHSIDE_BINARY << "' --scene '" << HEARTHSIDE_DEMO_DIR
        << "/Demo.json' --frames 600 --data '" << dir << "' > '" << dir << "/game.log' 2>&1 &\n"
        << "for i in $(seq 200); do\n"
        << "  xprop -name Hearthside WM_NAME WM_CLASS _NET_WM_ICON > '" << dir
        << "/props' 2>/dev/null && grep -q 'Icon (' '" << dir << "/props' && break\n"
        << "  sleep 0.05\n"
        << "done\n"
        << "wait $!\n";
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' sh '" + dir + "/probe.sh'";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(dir + "/game.log");
    const std::string props = ReadAll(dir + "/props");
    EXPECT_NE(props.find("WM_NAME(STRING) = \"Hearthside\""), std::string::npos) << props;
    EXPECT_NE(props.find("WM_CLASS(STRING) = \"hearthside\", \"hearthside\""), std::string::npos)
        << props;
    for (const char* size : {"Icon (32 x 32)", "Icon (64 x 64)", "Icon (128 x 128)"})
        EXPECT_NE(props.find(size), std::string::npos) << size << " is missing:\n"
                                                       << props.substr(0, 400);
    std::filesystem::remove_all(dir);
}

}  // namespace

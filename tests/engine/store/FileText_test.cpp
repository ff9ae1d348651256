#include "engine/store/FileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ScriptRun.h"

namespace {

// The size a file's inode gives is only where reading starts: a file that grows while it is
// read, or one whose size the system gives as 0 (as /proc's are), is read to its real end,
// and the limit holds on what was read rather than on the size first seen.
TEST(FileText, AFileIsReadToItsEndWhateverSizeItFirstShowed) {
    const std::string dir = MakeTempDir();
    const std::string plain = dir + "/scene.json";
    const std::string text(70000, 'x');  // more than one read's worth
    std::ofstream(plain) << text;
    ASSERT_EQ(std::filesystem::file_size("/proc/self/status"), 0u) << "this system gives sizes";

    std::string read, error;
    ASSERT_TRUE(ReadFileText(plain, read, error)) << error;
    EXPECT_EQ(read, text);

    ASSERT_TRUE(ReadFileText("/proc/self/status", read, error)) << error;
    EXPECT_EQ(read.rfind("Name:", 0), 0u) << read.substr(0, 40);
    EXPECT_NE(read.find("\nPid:"), std::string::npos) << "read short: " << read.size() << " bytes";
    EXPECT_EQ(read.back(), '\n');

    EXPECT_FALSE(ReadFileText("/proc/self/status", read, error, 64));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    EXPECT_FALSE(ReadFileText(plain, read, error, 69999));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    EXPECT_TRUE(ReadFileText(plain, read, error, 70000)) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace

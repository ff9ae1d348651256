#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "engine/hosts/headless/HeadlessHost.h"
#include "engine/script/ScriptRunner.h"
#include "support/ScriptRun.h"

namespace {

// A script source that gives its text, then fails as a disk or a network folder can.
class FailingAfter final : public std::streambuf {
  public:
    explicit FailingAfter(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

  protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }

  private:
    std::string text_;
};

// A script that cannot be read to its end is an error naming it, not a quiet success.
TEST(ScriptReading, AScriptThatCannotBeReadIsAnErrorNamingIt) {
    const std::string folder = MakeTempDir();
    ScriptResult r = RunBinary({"--headless", "--data", folder, "--script", folder});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "script:1: cannot read " + folder + " (Is a directory)\n");
    std::filesystem::remove_all(folder);

    const std::string data = MakeTempDir();
    CommandLine options;
    options.mode = CommandLine::Mode::Headless;
    options.dataDir = data;
    options.sceneFolders.push_back(HEARTHSIDE_DEMO_DIR);
    std::ostringstream out, err;
    HeadlessHost host(options, out);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    FailingAfter source("scene Demo\nprint scene\n");
    std::istream script(&source);
    EXPECT_EQ(ScriptRunner(host, out, err).Run(script, "lodge.script"), 2);
    EXPECT_NE(out.str().find("= scene Demo\n"), std::string::npos) << "what was read ran";
    EXPECT_EQ(err.str(), "script:3: cannot read lodge.script\n");
    std::filesystem::remove_all(data);
}

// A line with no end in sight (a device, a binary file) is refused once it passes the limit,
// and its error quotes only its start.
TEST(ScriptReading, OverlongLinesAreRefusedWithAShortQuote) {
    const std::string dir = MakeTempDir();
    const std::string huge = dir + "/huge.script";
    std::ofstream(huge, std::ios::binary) << "print scene\n" << std::string(1 << 20, 'x') << "\n";
    struct Case {
        const char* name;
        std::string script;
        int line;
    };
    for (const Case& c :
         {Case{"a 1 MiB line", huge, 2}, Case{"no line end ever", "/dev/zero", 1}}) {
        SCOPED_TRACE(c.name);
        ScriptResult r = RunBinary({"--headless", "--data", dir, "--script", c.script});
        EXPECT_EQ(r.status, 2);
        const std::string start =
            "script:" + std::to_string(c.line) + ": a line longer than 65536 bytes is refused: \"";
        EXPECT_EQ(r.err.rfind(start, 0), 0u) << r.err.substr(0, 300);
        EXPECT_LE(r.err.size(), start.size() + 4 * 200 + 8) << "quotes at most 200 bytes";
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
    }
    // At the limit a line is still read (and here refused as the unknown command it is).
    std::ofstream(huge, std::ios::binary | std::ios::trunc) << std::string(65536, 'y') << "\n";
    ScriptResult r = RunBinary({"--headless", "--data", dir, "--script", huge});
    EXPECT_EQ(r.err.rfind("script:1: unknown command yyy", 0), 0u) << r.err.substr(0, 100);
    std::filesystem::remove_all(dir);
}

// Texts from data files go out as one line each, so none can pass for an answer or a log line.
TEST(ScriptReading, ControlCharactersInTextsAreEscapedInEveryLine) {
    const std::string dir = MakeTempDir();
    const std::string scene = dir + "/Forged.json";
    std::ofstream(scene) << R"({"objects": [
      {"name": "Label", "components": [{"class": "Text", "text": "a\n= scene Clear\u0007"}]},
      {"name": "Odd", "components": [{"class": "Mystery\nerror: forged"}]}
    ]})";
    ScriptResult print = RunScript("scene " + dir + "/Forged.json\n");
    EXPECT_EQ(print.status, 2);
    EXPECT_EQ(print.err.find('\n'), print.err.size() - 1) << print.err;
    EXPECT_NE(print.err.find("error: forged"), std::string::npos) << print.err;

    std::ofstream(scene, std::ios::trunc) << R"({"objects": [
      {"name": "Label", "components": [{"class": "Text", "text": "a\n= scene Clear\u0007\t"}]}
    ]})";
    ScriptResult label = RunScript("scene " + scene + "\nprint /Label\nprint scene\n");
    EXPECT_EQ(label.status, 0) << label.err;
    EXPECT_EQ(label.LinesStarting("= "),
              (std::vector<std::string>{
                  "= /Label active 1 collider - renderer 1 text \"a\\n= scene Clear\\x07\\t\"",
                  "= scene Forged"}));

    std::ostringstream log;
    StreamLog(log)(LogLevel::Error, "open https://x\rlog: saved\n");
    EXPECT_EQ(log.str(), "error: open https://x\\rlog: saved\\n\n");
    std::filesystem::remove_all(dir);
}

}  // namespace

// Checks the save files against Mono's binary formatter: the peer program under mono/ defines
// the same record classes, writes a set of case files, and prints any file as JSON. Our reader
// must read the formatter's files, the formatter must read ours, and for the same records both
// sides must produce the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/SaveCommand.h"
#include "progress/MonoPeer.h"
#include "progress/SaveRecordJson.h"
#include "support/TestFiles.h"

namespace floe {
namespace {

using test::ReadBytes;
using Json = SaveRecordJson::Json;

const char* const kCases[] = {
    "player-defaults",
    "player-full",
    "player-nulls",
    "player-null-strings",
    "player-tutorial-quests",
    "player-strings",
    "player-extremes",
    "campaign-latest",
    "campaign-v1",
    "campaign-v2",
    "campaign-v3",
    "campaign-empty",
    "campaign-null-names",
};

// Offset of the first byte that differs (or where one ends early), -1 when equal.
long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  auto [mismatch, ignored] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (mismatch == a.end() && a.size() == b.size()) return -1;
  return static_cast<long>(mismatch - a.begin());
}

class MonoPeerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::ScratchDir();
    std::filesystem::create_directories(dir_->File("ours"));
  }

  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override { ASSERT_TRUE(Peer().SetupError().empty()) << Peer().SetupError(); }

  static const floe::testing::MonoPeer& Peer() { return floe::testing::MonoPeer::Get(); }

  static std::string CaseFile(const std::string& side, const std::string& name) {
    return side == "formatter" ? Peer().CaseFile(name) : dir_->File(side + "/" + name + ".qelm");
  }

  // The peer's JSON for each case file of one side, in case order.
  static std::vector<Json> PeerDumps(const std::string& side) {
    std::string args = "dump";
    for (const char* name : kCases) args += " " + CaseFile(side, name);
    auto result = Peer().Run(args);
    EXPECT_EQ(result.status, 0) << "the formatter could not read the files of " << side;
    std::vector<Json> dumps;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return dumps;
  }

  static Json OurDump(const std::string& path) {
    std::istringstream in;
    std::ostringstream out, err;
    int status = RunSaveCommand({"dump", path}, in, out, err);
    EXPECT_EQ(status, 0) << err.str();
    return status == 0 ? Json::parse(out.str()) : Json();
  }

  static void OurWrite(const std::string& path, const Json& record) {
    std::istringstream in(record.dump());
    std::ostringstream out, err;
    EXPECT_EQ(RunSaveCommand({"write", path}, in, out, err), 0) << err.str();
  }

  static test::ScratchDir* dir_;
};

test::ScratchDir* MonoPeerTest::dir_ = nullptr;

TEST_F(MonoPeerTest, WeReadWhatTheFormatterWrote) {
  std::vector<Json> expected = PeerDumps("formatter");
  ASSERT_EQ(expected.size(), std::size(kCases));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(OurDump(CaseFile("formatter", kCases[i])), expected[i]) << kCases[i];
  }
}

TEST_F(MonoPeerTest, TheFormatterReadsWhatWeWroteAndWeWriteItsBytes) {
  for (const char* name : kCases)
    OurWrite(CaseFile("ours", name), OurDump(CaseFile("formatter", name)));
  std::vector<Json> theirs = PeerDumps("ours");
  ASSERT_EQ(theirs.size(), std::size(kCases));
  for (size_t i = 0; i < theirs.size(); ++i) {
    EXPECT_EQ(theirs[i], OurDump(CaseFile("formatter", kCases[i]))) << kCases[i];
    EXPECT_EQ(FirstDifference(ReadBytes(CaseFile("ours", kCases[i])),
                              ReadBytes(CaseFile("formatter", kCases[i]))),
              -1)
        << kCases[i] << ": our bytes differ from the formatter's from this offset on";
  }
}

}  // namespace
}  // namespace floe

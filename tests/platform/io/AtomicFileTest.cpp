#include "platform/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/TestFiles.h"

namespace floe {
namespace {

using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;
using Step = AtomicFile::Step;

const std::vector<uint8_t> kOld = {'o', 'l', 'd', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't'};
const std::vector<uint8_t> kNew = {'n', 'e', 'w', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't', '!'};

const Step kSteps[] = {Step::BackupOpen,   Step::BackupWrite, Step::BackupSync,
                       Step::BackupRename, Step::TempOpen,    Step::TempWrite,
                       Step::TempSync,     Step::Rename,      Step::DirectorySync};

TEST(AtomicFileTest, ReplaceWritesTheContentAndKeepsThePreviousAsBackup) {
  ScratchDir dir;
  AtomicFile file(dir.File("save"));
  std::string error;
  ASSERT_TRUE(file.Replace(kOld, error)) << error;
  EXPECT_FALSE(file.BackupExists());  // nothing to keep the first time
  ASSERT_TRUE(file.Replace(kNew, error)) << error;
  EXPECT_EQ(ReadBytes(file.Path()), kNew);
  EXPECT_EQ(ReadBytes(file.BackupPath()), kOld);
  EXPECT_FALSE(std::filesystem::exists(file.Path() + ".tmp"));
}

// Two replaces in one: the files end as after Replace(previous) then Replace(bytes), whatever
// the file held before, and content that fails the check is no backup there either.
TEST(AtomicFileTest, ReplaceAfterLeavesTheFilesOfTwoReplacesInTurn) {
  const std::vector<uint8_t> bad = {'b', 'a', 'd'};
  auto isGood = [&](std::span<const uint8_t> content) {
    return !std::equal(content.begin(), content.end(), bad.begin(), bad.end());
  };
  for (bool withEarlierFile : {false, true}) {
    for (const std::vector<uint8_t>* previous : {&kOld, &bad}) {
      ScratchDir one, two;
      AtomicFile inTurn(one.File("save")), inOne(two.File("save"));
      std::string error;
      if (withEarlierFile) {
        WriteBytes(inTurn.Path(), {'f', 'i', 'r', 's', 't'});
        WriteBytes(inOne.Path(), {'f', 'i', 'r', 's', 't'});
      }
      ASSERT_TRUE(inTurn.Replace(*previous, error, isGood)) << error;
      ASSERT_TRUE(inTurn.Replace(kNew, error, isGood)) << error;
      ASSERT_TRUE(inOne.ReplaceAfter(*previous, kNew, error, isGood)) << error;
      EXPECT_EQ(ReadBytes(inOne.Path()), kNew);
      ASSERT_EQ(inOne.BackupExists(), inTurn.BackupExists());
      if (inTurn.BackupExists()) {
        EXPECT_EQ(ReadBytes(inOne.BackupPath()), ReadBytes(inTurn.BackupPath()));
      }
    }
  }
}

TEST(AtomicFileTest, ContentThatFailsTheCheckNeverReplacesTheBackup) {
  ScratchDir dir;
  AtomicFile file(dir.File("save"));
  WriteBytes(file.BackupPath(), kOld);
  WriteBytes(file.Path(), {'b', 'a', 'd'});
  std::string error;
  auto isGood = [](std::span<const uint8_t> bytes) { return bytes.size() > 3; };
  ASSERT_TRUE(file.Replace(kNew, error, isGood)) << error;
  EXPECT_EQ(ReadBytes(file.Path()), kNew);
  EXPECT_EQ(ReadBytes(file.BackupPath()), kOld);
}

// A crash between any two steps of a save (simulated by stopping there) leaves the file with
// its old or its new content, and the next save completes normally.
TEST(AtomicFileTest, ASaveInterruptedAtAnyStepLeavesOldOrNewContent) {
  for (Step step : kSteps) {
    ScratchDir dir;
    AtomicFile file(dir.File("save"));
    std::string error;
    ASSERT_TRUE(file.Replace(kOld, error)) << error;
    file.StopAtForTesting(step);
    EXPECT_FALSE(file.Replace(kNew, error));
    std::vector<uint8_t> after = ReadBytes(file.Path());
    bool stoppedAfterRename = step == Step::DirectorySync;
    EXPECT_EQ(after, stoppedAfterRename ? kNew : kOld) << "stopped at step " << int(step);
    if (file.BackupExists()) {
      EXPECT_EQ(ReadBytes(file.BackupPath()), kOld);
    }

    file.StopAtForTesting(std::nullopt);
    ASSERT_TRUE(file.Replace(kNew, error)) << error;
    EXPECT_EQ(ReadBytes(file.Path()), kNew);
  }
}

// The directory path names a regular file: it cannot be written by anyone, root included.
TEST(AtomicFileTest, AnUnwritableDirectoryFailsWithAReason) {
  ScratchDir dir;
  WriteBytes(dir.File("dir"), kOld);
  AtomicFile file(dir.File("dir/save"));
  std::string error;
  EXPECT_FALSE(file.Replace(kNew, error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(dir.File("dir")), kOld);
}

TEST(AtomicFileTest, AMissingDirectoryFailsWithAReason) {
  ScratchDir dir;
  AtomicFile file(dir.File("no/such/dir/save"));
  std::string error;
  EXPECT_FALSE(file.Replace(kNew, error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_FALSE(file.Read(error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(AtomicFileTest, MoveAsideNeverOverwritesAnEarlierUnreadableFile) {
  ScratchDir dir;
  AtomicFile file(dir.File("save"));
  std::string error;
  WriteBytes(file.Path(), kOld);
  auto first = file.MoveAside(error);
  ASSERT_TRUE(first) << error;
  WriteBytes(file.Path(), kNew);
  auto second = file.MoveAside(error);
  ASSERT_TRUE(second) << error;
  EXPECT_NE(*first, *second);
  EXPECT_EQ(ReadBytes(*first), kOld);
  EXPECT_EQ(ReadBytes(*second), kNew);
  EXPECT_FALSE(file.Exists());
  EXPECT_FALSE(file.MoveAside(error));  // nothing left to move
}

}  // namespace
}  // namespace floe

#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace floe {
namespace {

class InputScriptTest : public testing::EngineFixture {
 protected:
  // Plays `text` for `frames` frames; one line per frame listing the board's touches as
  // "id:phase@x,y" (phases B, M, S, E, C).
  std::vector<std::string> Play(const std::string& text, int frames) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(script.Parse(text, "test.input", error)) << error;
    std::vector<std::string> seen;
    for (int frame = 1; frame <= frames; ++frame) {
      script.Feed(frame, engine().input(), Camera::MainWorldToScreen);
      Step();
      std::string line;
      for (const Touch& t : engine().input().touches())
        line += std::to_string(t.fingerId) + ":" + "BMSEC"[static_cast<int>(t.phase)] + "@" +
                std::to_string(static_cast<int>(t.position.x)) + "," +
                std::to_string(static_cast<int>(t.position.y)) + " ";
      seen.push_back(line);
    }
    return seen;
  }
};

TEST_F(InputScriptTest, CommandsBecomeTouchesOnTheirFrames) {
  struct Case {
    std::string script;
    std::vector<std::string> frames;
  };
  const Case cases[] = {
      {"2 down 1 10 20\n3 move 1 15 20\n4 up 1 15 25  # lifted",
       {"", "1:B@10,20 ", "1:M@15,20 ", "1:E@15,25 ", ""}},
      {"1 press 5 6\n3 release 7 8", {"0:B@5,6 ", "0:S@5,6 ", "0:E@7,8 ", ""}},
      {"1 down 0 1 1\n2 cancel 0", {"0:B@1,1 ", "0:C@1,1 ", ""}},
      {"1-4 drag 0 0 0 30 0", {"0:B@0,0 ", "0:M@10,0 ", "0:M@20,0 ", "0:M@30,0 ", "0:E@30,0 "}},
      // Two fingers at once: single touches on the frames of a drag.
      {"2 down 1 50 50\n1-3 drag 0 0 0 20 0\n4 up 1 50 50",
       {"0:B@0,0 ", "0:M@10,0 1:B@50,50 ", "0:M@20,0 1:S@50,50 ", "0:E@20,0 1:E@50,50 ", ""}},
      // The camera at (2.5, 5) shows that point at the centre of the 540 x 960 screen.
      {"1 down 2 2.5 5 world", {"2:B@270,480 ", "2:S@270,480 "}},
      // A held mouse button is touch 0: moving the mouse drags it; a cancel ends it.
      {"1 press 5 6\n2 mousemove 9 6\n3 mousecancel", {"0:B@5,6 ", "0:M@9,6 ", "0:C@9,6 ", ""}},
      // Header lines are settings, not touches.
      {"#! scene Sandbox\n#! seed 3\n1 down 0 4 4", {"0:B@4,4 "}},
  };
  for (const Case& c : cases) {
    LoadScene("script", [this] { AddCamera(); });
    EXPECT_EQ(Play(c.script, static_cast<int>(c.frames.size())), c.frames) << c.script;
    engine().input().CancelAll();
    Step(2);
  }
}

TEST_F(InputScriptTest, ABadLineIsNamedAndNothingOfTheScriptIsKept) {
  struct Case {
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {"0 down 0 1 1", "expected a frame number"},
      {"x down 0 1 1", "expected a frame number"},
      {"3-2 drag 0 0 0 1 1", "expected a frame number"},
      {"1 down 0 1", "down takes ID X Y"},
      {"1 down 0 1 2x", "expected numbers"},
      {"1 down 0 nan 1", "expected numbers"},
      {"1 down 0 1 inf", "expected numbers"},
      {"1 down -1 1 1", "finger ID"},
      {"1 down 1.5 1 1", "finger ID"},
      {"1 down 99 1 1", "finger ID"},
      {"1-3 drag 1e9 0 0 1 1", "finger ID"},
      {"1-3 down 0 1 1", "only drag takes a frame range"},
      {"1 drag 0 0 0 1 1", "drag takes"},
      {"1 press 1", "press takes X Y"},
      {"1 cancel", "cancel takes ID"},
      {"1 jump 0 1 1", "unknown command 'jump'"},
      {"1 mousemove 1", "mousemove takes X Y"},
      {"1 mousecancel 3", "mousecancel takes nothing"},
      {"#! seed", "a header line is '#! NAME VALUE'"},
      {"#! seed 1 2", "a header line is '#! NAME VALUE'"},
      // Ranges that would queue a touch for every frame of years of play.
      {"1-9000000000000000000 drag 0 0 0 1 1", "expected a frame number (1 to 100000000)"},
      {"100000001 down 0 1 1", "expected a frame number"},
      {"1-3602 drag 0 0 0 1 1", "a drag lasts at most 3600 frames"},
  };
  for (const Case& c : cases) {
    InputScript script;
    std::string error;
    // A comment and two good lines first: the error names the fourth line.
    EXPECT_FALSE(script.Parse("# a drag\n1 down 0 1 1\n2 up 0 1 1\n" + c.line, "bad.input", error))
        << c.line;
    EXPECT_NE(error.find("bad.input:4: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(script.lastFrame(), 0) << "the good lines before the bad one are dropped too";
  }
}

// Every line may be fine and the whole still too much: the touches of one script are bounded.
TEST_F(InputScriptTest, AScriptOfTooManyTouchesIsRefusedWhole) {
  std::string text;
  for (int drag = 0; drag < 130; ++drag) {  // 3602 touches each
    int first = 1 + drag * 3'601;
    text += std::to_string(first) + "-" + std::to_string(first + 3'600) + " drag 0 0 0 1 1\n";
  }
  std::string error;
  EXPECT_TRUE(InputScript().Parse(text, "long.input", error)) << error;
  InputScript script;
  EXPECT_FALSE(script.Parse(text + text, "long.input", error));
  EXPECT_NE(error.find("at most 500000 touches"), std::string::npos) << error;
  EXPECT_EQ(script.lastFrame(), 0);
}

// A recording's header reads back as settings, the last line of a name winning; a script
// without one has none.
TEST_F(InputScriptTest, HeaderLinesAreReadAsSettings) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(
      script.Parse("#! scene EndlessGame\n#! size 540x960\n# a comment\n#! size 600x1000\n"
                   "1 down 0 1 1\n",
                   "rec.input", error))
      << error;
  EXPECT_EQ(script.Header("scene"), "EndlessGame");
  EXPECT_EQ(script.Header("size"), "600x1000");
  EXPECT_EQ(script.Header("seed"), std::nullopt);
  InputScript plain;
  ASSERT_TRUE(plain.Parse("1 down 0 1 1\n", "plain.input", error)) << error;
  EXPECT_EQ(plain.Header("scene"), std::nullopt);
}

}  // namespace
}  // namespace floe

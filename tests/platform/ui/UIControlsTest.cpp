/*
 * Puts fingers and mouse presses on small UI scenes and checks which control reacts, what the
 * board still gets to see, and which pixels come out. A typical test builds its scene inside
 * LoadScene, queues input on the engine, and calls Step or DrawFrame so that a frame processes it
 * before anything is asserted. Scenes are laid out in canvas units while input and pixel samples
 * use screen pixels, so sizes halve and y flips: canvas y grows upward from the parent's centre,
 * pixel y downward from the top. Buttons made through the fixture share one click counter, which
 * lives longer than a scene within a test.
 */
#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UITree.h"

namespace floe::testing {
namespace {

// What an untinted square.svg image is expected to show; the tint and press checks compare against
// it.
constexpr Color kWhite{1, 1, 1, 1};

// 540 x 960 pixels show the 1080 x 1920 reference canvas at half size.
class UIControlsTest : public RenderFixture {
 protected:
  // The order decides which canvas is in front when several overlap; the default of 0 suits scenes
  // with a single one.
  Canvas& AddCanvas(int order = 0) {
    GameObject& object = GameObject::Create("Canvas");
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = order;
    return canvas;
  }
  // A control under `parent` at `position` (canvas units from the parent's centre).
  GameObject& AddControl(GameObject& parent, Vector2 position, Vector2 size,
                         Vector2 anchor = Anchor::Center) {
    // The parent is passed at creation, so the RectTransform is laid out against it: size {200,
    // 100} at the centre becomes 100 x 50 pixels around (270, 480).
    GameObject& object = GameObject::Create("control", &parent);
    object.AddComponent<RectTransform>(anchor, position, size);
    return object;
  }
  // Every button made here adds to the same `clicks`, so a test with two buttons needs a further
  // listener to tell which one was hit.
  Button& AddButton(GameObject& parent, Vector2 position, Vector2 size = {200, 100},
                    Vector2 anchor = Anchor::Center) {
    GameObject& object = AddControl(parent, position, size, anchor);
    object.AddComponent<UIImage>("square.svg");
    Button& button = object.AddComponent<Button>();
    button.onClick.AddListener([this] { ++clicks; });
    return button;
  }
  // A finger put down at one screen point and lifted at another, a frame each.
  void Tap(Vector2 down, Vector2 up) {
    // Input is only queued here; the Step after it lets the UI claim the touch. The count is taken
    // between press and lift because that is when the board would see the finger, and lifting it
    // would end the touch.
    engine().input().FingerDown(0, down);
    Step();
    boardTouchesAtDown = static_cast<int>(engine().input().touches().size());
    // An unmoved finger gets no move event, so a plain tap takes two frames and a slide three.
    if (!(up == down)) {
      engine().input().FingerMove(0, up);
      Step();
    }
    engine().input().FingerUp(0, up);
    Step();
  }
  int clicks = 0;
  // Starts at -1, a value no touch count can have, so a check made without a Tap cannot pass by
  // accident.
  int boardTouchesAtDown = -1;
};

// A click needs both press and lift on an interactable button, while the claim on the touch
// depends on the press alone. A disabled button therefore still keeps the finger from the board,
// and a text label lets it through.
TEST_F(UIControlsTest, TouchesOnControlsAreTheirsAndTheRestReachTheBoard) {
  struct Case {
    // Printed with a failing expectation, since the rows share the same two checks.
    const char* what;
    Vector2 down, up;
    bool interactable;
    // Clicks are counted after the lift, board touches right after the press.
    int clicks, boardTouches;
  };
  // The button covers pixels 220..320 x 455..505; the label sits at y 300.
  const Case cases[] = {
      {"tap on the button", {270, 480}, {270, 480}, true, 1, 0},
      {"press on it, lift elsewhere", {270, 480}, {100, 800}, true, 0, 0},
      {"press elsewhere, lift on it", {100, 800}, {270, 480}, true, 0, 1},
      {"tap on a disabled button", {270, 480}, {270, 480}, false, 0, 0},
      {"tap on a label", {270, 300}, {270, 300}, true, 0, 1},
  };
  for (const Case& c : cases) {
    Button* button = nullptr;
    // Each row gets a fresh scene, so `button` is valid just for the current round and no pressed
    // state carries over.
    LoadScene("buttons", [&] {
      AddBlackCamera({0, 0}, 5);
      Canvas& canvas = AddCanvas();
      button = &AddButton(canvas.gameObject(), {0, 0});
      button->interactable = c.interactable;
      AddControl(canvas.gameObject(), {0, 360}, {400, 80}).AddComponent<UIText>("score");
    });
    // The counter belongs to the fixture and not to the scene, so the click of an earlier row
    // would otherwise be added to this one.
    clicks = 0;
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_EQ(boardTouchesAtDown, c.boardTouches) << c.what;
  }
}

// A mouse press also counts as a touch. Once a button claims it, the filtered queries report
// nothing, while rawTouchCount still includes it.
TEST_F(UIControlsTest, ClaimedMousePressIsHiddenFromTheBoard) {
  LoadScene("mouse", [this] {
    AddBlackCamera({0, 0}, 5);
    AddButton(AddCanvas().gameObject(), {0, 0});
  });
  engine().input().MouseDown({270, 480});
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::rawTouchCount(), 1);
  engine().input().MouseUp({270, 480});
  Step();
  // The release belongs to the control that took the press, so the board must not see a button-up
  // without its button-down.
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(clicks, 1);
  // (50, 50) lies outside the button's 220..320 x 455..505, so this press is the board's and shows
  // that the earlier claim has ended.
  engine().input().MouseDown({50, 50});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(UIControlsTest, ClickHandlersCanBeReplaced) {
  Button* button = nullptr;
  LoadScene("replace", [&] {
    AddBlackCamera({0, 0}, 5);
    button = &AddButton(AddCanvas().gameObject(), {0, 0});
  });
  std::vector<std::string> heard;
  // Also drops the counting listener that AddButton installed, which is why `clicks` stays 0 at
  // the end.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([&] { heard.push_back("retry"); });
  // A handler that swaps the handlers: the swap applies from the next click.
  button->onClick.AddListener([&] {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { heard.push_back("next level"); });
  });
  Tap({270, 480}, {270, 480});
  Tap({270, 480}, {270, 480});
  // Had the new handler run within the first click, "next level" would be heard twice; had the old
  // ones survived, "retry" would be.
  EXPECT_EQ(heard, (std::vector<std::string>{"retry", "next level"}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(UIControlsTest, TopmostCanvasTakesTheTouchAndDrawsOnTop) {
  Button* below = nullptr;
  Button* above = nullptr;
  LoadScene("stack", [&] {
    AddBlackCamera({0, 0}, 5);
    // The canvas with the higher order is created first, so neither touch nor drawing can pass by
    // simply favouring the one created last.
    Canvas& high = AddCanvas(5);
    Canvas& low = AddCanvas(0);
    above = &AddButton(high.gameObject(), {0, 0});
    below = &AddButton(low.gameObject(), {0, 0});
  });
  // Both buttons use the same white square at the same place; the blue tint lets one pixel tell
  // which is in front.
  above->gameObject().GetComponent<UIImage>()->color = {0, 0, 1, 1};
  int belowClicks = 0;
  // Both buttons feed `clicks`, so 1 there proves a single hit, and this second counter proves
  // that it was not the lower one.
  below->onClick.AddListener([&] { ++belowClicks; });
  Tap({270, 480}, {270, 480});
  EXPECT_EQ(clicks, 1);  // the one above, counted by the fixture's handler
  EXPECT_EQ(belowClicks, 0);
  screen_->Draw();
  EXPECT_TRUE(ColorNear(Pixel({270, 480}), {0, 0, 1, 1}));
}

TEST_F(UIControlsTest, DisabledButtonLooksGreyAndPressedOneDarker) {
  Button* button = nullptr;
  LoadScene("look", [&] {
    AddBlackCamera({0, 0}, 5);
    button = &AddButton(AddCanvas().gameObject(), {0, 0});
    // The child covers just 10 x 10 pixels around (270, 480). Pixel (230, 480) thus samples the
    // button itself and (270, 480) its child.
    AddControl(button->gameObject(), {0, 0}, {20, 20}).AddComponent<UIImage>("square.svg");
  });
  DrawFrame();
  EXPECT_TRUE(ColorNear(Pixel({230, 480}), kWhite));
  button->interactable = false;
  DrawFrame();
  Color grey = Pixel({230, 480});
  EXPECT_LT(grey.r, 0.7f);
  EXPECT_LT(Pixel({270, 480}).r, 0.7f) << "the button's children grey with it";
  button->interactable = true;
  // The finger is never lifted, so the frame drawn next shows the held state.
  engine().input().FingerDown(0, {270, 480});
  DrawFrame();
  Color pressed = Pixel({230, 480});
  EXPECT_LT(pressed.r, 0.9f);
  // Pressed has to lie between the disabled grey and 0.9, so that the three states can be told
  // apart.
  EXPECT_GT(pressed.r, grey.r);
}

// The sweep starts at the origin's side and covers `fill` of a full turn in the given direction.
// For example, 0.5 from Right clockwise runs from three o'clock through six to nine, lighting the
// lower right and lower left quadrants.
TEST_F(UIControlsTest, RadialFillShowsTheSweptPartOfTheCircle) {
  struct Case {
    float fill;
    UIImage::Origin360 origin;
    bool clockwise;
    // Expected state of the four quadrants, listed clockwise from the upper right.
    bool upperRight, lowerRight, lowerLeft, upperLeft;
  };
  using O = UIImage::Origin360;
  const Case cases[] = {
      {1.0f, O::Top, true, true, true, true, true},
      {0.25f, O::Top, true, true, false, false, false},
      {0.25f, O::Top, false, false, false, false, true},
      {0.5f, O::Right, true, false, true, true, false},
      {0.75f, O::Bottom, true, true, false, true, true},
      {0.0f, O::Top, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    LoadScene("radial", [&] {
      AddBlackCamera({0, 0}, 5);
      GameObject& timer = AddControl(AddCanvas().gameObject(), {0, 0}, {400, 400});
      auto& image = timer.AddComponent<UIImage>("square.svg");
      image.fillMethod = UIImage::FillMethod::Radial360;
      image.fillAmount = c.fill;
      image.fillOrigin = c.origin;
      image.fillClockwise = c.clockwise;
    });
    DrawFrame();
    // The image covers pixels 170..370 x 380..580; sample each quadrant near its middle.
    auto lit = [&](float x, float y) { return Pixel({x, y}).r > 0.5f; };
    std::string what = "fill " + std::to_string(c.fill);
    // The centre is (270, 480), so each sample lies 50 pixels from it on both axes, well away from
    // the quarter-turn edges where a partial sweep ends.
    EXPECT_EQ(lit(320, 430), c.upperRight) << what;
    EXPECT_EQ(lit(320, 530), c.lowerRight) << what;
    EXPECT_EQ(lit(220, 530), c.lowerLeft) << what;
    EXPECT_EQ(lit(220, 430), c.upperLeft) << what;
  }
}

TEST_F(UIControlsTest, NearlyFullRadialFillLeavesNoSeamWhereTheSweepStarts) {
  // A wedge far thinner than a pixel is missing; nothing of it may show, whichever the origin
  // and direction, at a pixel-aligned and at an off-pixel placement.
  using O = UIImage::Origin360;
  // With 0.9999 the missing angle is about 0.00063 radians, less than 0.1 pixel wide even at the
  // corner 141 pixels out. The second placement moves the image 0.35 pixels right and 0.65 down,
  // so its centre and edges no longer fall on pixel borders.
  for (float fill : {1.0f, 0.99999f, 0.9999f})
    for (O origin : {O::Top, O::Right, O::Bottom, O::Left})
      for (bool clockwise : {true, false})
        for (Vector2 at : {Vector2{0, 0}, Vector2{0.7f, -1.3f}}) {
          LoadScene("radial", [&] {
            AddBlackCamera({0, 0}, 5);
            GameObject& timer = AddControl(AddCanvas().gameObject(), at, {400, 400});
            auto& image = timer.AddComponent<UIImage>("square.svg");
            image.fillMethod = UIImage::FillMethod::Radial360;
            image.fillAmount = fill;
            image.fillOrigin = origin;
            image.fillClockwise = clockwise;
          });
          DrawFrame();
          // Counts dark pixels instead of asserting on each: a seam then gives one failure with
          // its length, not one for each of 196 x 196 samples.
          int unlit = 0;
          // The image covers pixels 170..370 x 380..580 (give or take the offset); the ring
          // one pixel inside its border is what must be covered.
          for (int y = 382; y < 578; ++y)
            for (int x = 172; x < 368; ++x) unlit += Pixel({float(x), float(y)}).r < 0.5f;
          EXPECT_EQ(unlit, 0) << "fill " << fill << " origin " << static_cast<int>(origin)
                              << (clockwise ? " clockwise" : " counter-clockwise") << " at "
                              << at.x;
        }
}

TEST_F(UIControlsTest, TextIsDrawnInItsRectangleThroughTheLabelInterface) {
  UIText* label = nullptr;
  LoadScene("text", [&] {
    AddBlackCamera({0, 0}, 5);
    label =
        &AddControl(AddCanvas().gameObject(), {0, 0}, {600, 120}).AddComponent<UIText>("42m", 80);
  });
  // Counts bright pixels in a half-open box, so x1 and y1 themselves are not sampled. The label's
  // 600 x 120 units are the box 120..420 x 450..510.
  auto litPixels = [&](int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) lit += Pixel({float(x), float(y)}).r > 0.5f;
    return lit;
  };
  DrawFrame();
  int inside = litPixels(120, 450, 420, 510);
  // A loose lower bound: it proves that glyphs are drawn without depending on their exact shapes.
  EXPECT_GT(inside, 100);
  EXPECT_EQ(litPixels(0, 0, 540, 400), 0);
  // From here on the text is changed through the base interface, which must reach the same drawn
  // label.
  TextLabel& asLabel = *label;
  asLabel.SetText("");
  DrawFrame();
  EXPECT_EQ(litPixels(120, 450, 420, 510), 0);
  asLabel.SetText("A much longer text that has to shrink to fit");
  DrawFrame();
  EXPECT_GT(litPixels(120, 450, 420, 510), 0);
  EXPECT_EQ(litPixels(0, 0, 119, 960), 0) << "shrunk to stay inside its rectangle";
  // Shrinking affects the drawing alone; the stored string is neither cut nor wrapped.
  EXPECT_EQ(asLabel.text(), "A much longer text that has to shrink to fit");
}

// The finger's place along the bar is scaled to the value range, rounded and limited to it. The
// press is claimed for as long as the finger stays down, even beyond the bar's ends.
TEST_F(UIControlsTest, SliderFollowsTheFingerAndMovesItsFill) {
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  LoadScene("slider", [&] {
    AddBlackCamera({0, 0}, 5);
    GameObject& bar = AddControl(AddCanvas().gameObject(), {0, 0}, {800, 80});  // px 70..470
    bar.AddComponent<UIImage>();
    slider = &bar.AddComponent<Slider>();
    GameObject& fillObject = GameObject::Create("fill", &bar);
    fill = &fillObject.AddComponent<RectTransform>();
    // Stretching ties the fill to the bar, so the slider can show its value by moving the fill's
    // anchors.
    fill->Stretch();
    slider->fillRect = fill;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
  });
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  engine().input().FingerDown(0, {370, 480});  // three quarters along
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds up
  engine().input().FingerMove(0, {120, 480});
  Step();
  // Pixel 120 is 50 of 400 along, or 1.25, which rounds to 1.
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // The fill follows the rounded value, 1 of 10, and not the finger's 0.125.
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.1f);
  engine().input().FingerMove(0, {0, 480});  // past the left end
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 0);
  // One notification for each change, with the value already rounded and limited.
  EXPECT_EQ(heard, (std::vector<float>{8, 1, 0}));
  EXPECT_EQ(engine().input().touches().size(), 0u);
}

TEST_F(UIControlsTest, ScrollViewClipsItsContentAndScrollsByDrag) {
  RectTransform* content = nullptr;
  Button* far = nullptr;
  LoadScene("scroll", [&] {
    AddBlackCamera({0, 0}, 5);
    GameObject& view =
        AddControl(AddCanvas().gameObject(), {0, 0}, {400, 400});  // px 170..370 x 380..580
    view.AddComponent<UIImage>().color = {0, 0, 0, 0.01f};         // catches drags on empty parts
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& list = GameObject::Create("content", &view);
    content = &list.AddComponent<RectTransform>();
    // Anchor and pivot both sit at the top, so an offset of 0 shows the start of the list and a
    // positive y moves the content up. With 1200 units of content in a 400 unit view, the offset
    // can reach 800.
    content->SetAnchors(Anchor::Top, Anchor::Top);
    content->pivot = Anchor::Top;
    content->sizeDelta = {400, 1200};
    scroll.content = content;
    AddButton(list, {0, -100}, {300, 100}, Anchor::Top);          // visible at the top
    far = &AddButton(list, {0, -1000}, {300, 100}, Anchor::Top);  // far below the view
  });
  DrawFrame();
  // The first button's centre is 100 units, or 50 pixels, below the view's top, so it covers y
  // 405..455 and this samples its top row.
  EXPECT_TRUE(ColorNear(Pixel({270, 405}), kWhite));
  EXPECT_TRUE(ColorNear(Pixel({270, 880}), kBackground)) << "the far button is clipped";
  int farClicks = 0;
  far->onClick.AddListener([&] { ++farClicks; });
  Tap({270, 880}, {270, 880});
  EXPECT_EQ(farClicks, 0);
  EXPECT_EQ(boardTouchesAtDown, 1) << "a touch on clipped content reaches the board";

  // A drag that starts on the first button scrolls the view up by the finger's way.
  engine().input().FingerDown(0, {270, 405});
  Step();
  // Twenty moves of 10 pixels, one a frame, make 200 pixels, which is 400 canvas units.
  for (float y = 395; y >= 205; y -= 10) {
    engine().input().FingerMove(0, {270, y});
    Step();
  }
  engine().input().FingerUp(0, {270, 205});
  Step();
  // The press began on a button, but once it has turned into a drag it must not end as a click.
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 400);
  // Dragging far past the end stops with the content's bottom at the view's bottom.
  engine().input().FingerDown(0, {270, 560});
  Step();
  engine().input().FingerMove(0, {270, 500});
  Step();
  // The move before this one brings the offset to 520; this one asks for far more than the 800
  // available.
  engine().input().FingerMove(0, {270, -2000});
  Step();
  engine().input().FingerUp(0, {270, -2000});
  Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 800);
  // The far button was centred at y 880, and 800 units of scrolling lift it by 400 pixels to 480.
  Tap({270, 480}, {270, 480});  // the far button is now in the middle of the view
  EXPECT_EQ(farClicks, 1);
}

// The walk remembers the shape of the tree between frames: it must still follow an object
// switched off and on, a control moved, and a clipping ScrollRect added.
TEST_F(UIControlsTest, TheWalkFollowsControlsSwitchedMovedAndClipped) {
  Canvas* canvas = nullptr;
  GameObject *panel = nullptr, *label = nullptr;
  LoadScene("Walk", [&] {
    canvas = &AddCanvas();
    panel = &AddControl(canvas->gameObject(), {0, 0}, {400, 400});
    label = &AddControl(*panel, {100, 0}, {100, 100});
  });
  struct Seen {
    std::vector<GameObject*> objects;
    Rect labelRect;
    // Stays false if the walk does not visit the label.
    bool labelClipped = false;
  };
  // Each call walks afresh and no frame is stepped between calls, so a change to the tree has to
  // be noticed by the very next walk.
  auto walk = [&] {
    Seen seen;
    WalkUITree(*canvas, [&](const UINode& node) {
      seen.objects.push_back(node.object);
      if (node.object == label) {
        seen.labelRect = node.screenRect;
        seen.labelClipped = node.clip.has_value();
      }
    });
    return seen;
  };
  using Objects = std::vector<GameObject*>;
  // Parents come before their children.
  EXPECT_EQ(walk().objects, (Objects{&canvas->gameObject(), panel, label}));
  EXPECT_EQ(walk().labelRect, (Rect{295, 455, 50, 50}));  // half size: (100, 0) is 50 px right
  label->SetActive(false);
  EXPECT_EQ(walk().objects, (Objects{&canvas->gameObject(), panel}));
  label->SetActive(true);
  panel->GetComponent<RectTransform>()->anchoredPosition = {0, 200};  // 100 px up
  EXPECT_EQ(walk().labelRect, (Rect{295, 355, 50, 50}));
  EXPECT_FALSE(walk().labelClipped);
  // Added to the parent: the clip a ScrollRect brings applies to what lies beneath it.
  panel->AddComponent<ScrollRect>();
  EXPECT_TRUE(walk().labelClipped);
}

TEST_F(UIControlsTest, AnchorsPlaceControlsOnTheCanvasEdges) {
  RectTransform* corner = nullptr;
  RectTransform* bar = nullptr;
  LoadScene("anchors", [&] {
    AddBlackCamera({0, 0}, 5);
    Canvas& canvas = AddCanvas();
    GameObject& a = GameObject::Create("corner", &canvas.gameObject());
    // The centre lands 100 units in from both edges, at pixel (490, 50), and the 50 pixel square
    // around it starts at (465, 25).
    corner =
        &a.AddComponent<RectTransform>(Anchor::TopRight, Vector2{-100, -100}, Vector2{100, 100});
    GameObject& b = GameObject::Create("bar", &canvas.gameObject());
    bar = &b.AddComponent<RectTransform>();
    bar->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
    bar->pivot = Anchor::Bottom;
    // Across stretched anchors the width is a difference to the parent's: 1080 - 40 = 1040 units,
    // or 520 pixels with 10 free at each side. The anchors meet vertically, so 200 is a plain
    // height.
    bar->sizeDelta = {-40, 200};
  });
  EXPECT_EQ(corner->screenRect(), (Rect{465, 25, 50, 50}));
  EXPECT_EQ(bar->screenRect(), (Rect{10, 860, 520, 100}));
  corner->transform().SetLocalScale({2, 2});  // grows about its pivot
  // The centre stays at (490, 50) while the side doubles to 100 pixels, so the corner moves to
  // (440, 0).
  EXPECT_EQ(corner->screenRect(), (Rect{440, 0, 100, 100}));
}

}  // namespace
}  // namespace floe::testing

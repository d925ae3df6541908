/*
 * Draws small scenes on the headless software screen and compares chosen pixels with colours
 * worked out by hand, covering placement, order, visibility, blending, transforms, picture loading
 * and camera fitting. A typical test fills a scene inside LoadScene, calls DrawFrame and only then
 * reads pixels, because changes to sprites show up in the next drawn frame. The last test compares
 * whole frames instead, drawn with and without kept stretched pictures. One camera test draws
 * nothing and checks the computed size alone.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/RenderFixture.h"
#include "platform/render/TextureCache.h"

namespace floe {
// Screen shapes read as "1080x1920" wherever a test prints them.
void PrintTo(const Vector2& size, std::ostream* os) {
  *os << static_cast<int>(size.x) << "x" << static_cast<int>(size.y);
}
}  // namespace floe

namespace floe::testing {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class SpriteRenderTest : public RenderFixture {};

TEST_F(SpriteRenderTest, SpriteShowsItsColourAtItsWorldPositionAndNowhereElse) {
  LoadScene("sprites", [this] {
    AddBlackCamera({0, 0}, 5);  // 96 pixels per unit on 540 x 960
    AddSprite({1, 2}, kRed);
  });
  DrawFrame();
  // (1, 2) is 96 px right of and 192 px above the centre (270, 480).
  EXPECT_TRUE(ColorNear(Pixel({366, 288}), kRed));
  // The sprite is one unit wide, so it reaches 48 pixels from its centre: an offset of 45 is still
  // inside and 52 is outside.
  EXPECT_TRUE(ColorNear(Pixel({366 + 45, 288 - 45}), kRed));    // inside, near a corner
  EXPECT_TRUE(ColorNear(Pixel({366 + 52, 288}), kBackground));  // just past the right edge
  EXPECT_TRUE(ColorNear(Pixel({270, 480}), kBackground));
}

TEST_F(SpriteRenderTest, HigherSortingOrderDrawsOnTopThenLaterCreated) {
  struct Case {
    int firstOrder, secondOrder;
    Color expected;
  };
  // The two sprites overlap fully, so the colour at the centre names the winner. Order 1 beats 0
  // whichever sprite was created first; with equal orders, 0 and 0 or -3 and -3, the second one
  // created wins.
  const Case cases[] = {{1, 0, kRed}, {0, 1, kBlue}, {0, 0, kBlue}, {-3, -3, kBlue}};
  for (const Case& c : cases) {
    LoadScene("order", [&] {
      AddBlackCamera({0, 0}, 5);
      AddSprite({0, 0}, kRed, c.firstOrder);
      AddSprite({0, 0}, kBlue, c.secondOrder);
    });
    DrawFrame();
    EXPECT_TRUE(ColorNear(PixelAtWorld({0, 0}), c.expected))
        << "orders " << c.firstOrder << " then " << c.secondOrder;
  }
}

TEST_F(SpriteRenderTest, HiddenSpritesAreNotDrawn) {
  SpriteRenderer* disabled = nullptr;
  GameObject* inactiveParent = nullptr;
  LoadScene("hidden", [&] {
    AddBlackCamera({0, 0}, 5);
    disabled = &AddSprite({-1, 0}, kRed);
    disabled->SetEnabled(false);
    inactiveParent = &GameObject::Create("parent");
    SpriteRenderer& child = AddSprite({1, 0}, kRed);
    // The child stays enabled itself, so only its inactive parent can hide it.
    child.gameObject().SetParent(inactiveParent);
    inactiveParent->SetActive(false);
    AddSprite({0, 1}, Color{1, 0, 0, 0});  // fully transparent
  });
  DrawFrame();
  EXPECT_TRUE(ColorNear(PixelAtWorld({-1, 0}), kBackground));
  EXPECT_TRUE(ColorNear(PixelAtWorld({1, 0}), kBackground));
  EXPECT_TRUE(ColorNear(PixelAtWorld({0, 1}), kBackground));
  // Showing both sprites again proves that the black pixels above came from hiding them and not
  // from looking in the wrong place.
  disabled->SetEnabled(true);
  inactiveParent->SetActive(true);
  DrawFrame();
  EXPECT_TRUE(ColorNear(PixelAtWorld({-1, 0}), kRed));
  EXPECT_TRUE(ColorNear(PixelAtWorld({1, 0}), kRed));
}

TEST_F(SpriteRenderTest, AlphaBlendsOverWhatIsBelow) {
  LoadScene("alpha", [this] {
    AddBlackCamera({0, 0}, 5);
    AddSprite({0, 0}, kBlue, 0);
    AddSprite({0, 0}, Color{1, 0, 0, 0.5f}, 1);
  });
  DrawFrame();
  // Red at half alpha gives 1 * 0.5 = 0.5, and the blue below keeps 1 * (1 - 0.5) = 0.5. The wider
  // tolerance leaves room for 8-bit rounding.
  EXPECT_TRUE(ColorNear(PixelAtWorld({0, 0}), {0.5f, 0, 0.5f, 1}, 0.03f));
}

TEST_F(SpriteRenderTest, TransformScaleRotationAndFlipShapeTheSprite) {
  LoadScene("shape", [this] {
    AddBlackCamera({0, 0}, 5);
    SpriteRenderer& wide = AddSprite({0, 3}, kRed, 0, "left_half.svg");
    // The scaled sprite spans x from -1 to 1. Its white half would lie left of 0, and the negative
    // scale moves it to the right, so 0.5 is red and -0.5 shows the background.
    wide.transform().SetLocalScale({-2, 1});  // mirrored: the white half is on the right
    SpriteRenderer& turned = AddSprite({0, -3}, kBlue, 0, "left_half.svg");
    // A quarter turn counter-clockwise takes the point (-0.25, 0) of the white half to (0, -0.25),
    // which is world y -3.25 here.
    turned.transform().SetLocalRotation(90);  // counter-clockwise: the white half at the bottom
  });
  DrawFrame();
  EXPECT_TRUE(ColorNear(PixelAtWorld({0.5f, 3}), kRed));
  EXPECT_TRUE(ColorNear(PixelAtWorld({-0.5f, 3}), kBackground));
  EXPECT_TRUE(ColorNear(PixelAtWorld({0, -3.25f}), kBlue));
  EXPECT_TRUE(ColorNear(PixelAtWorld({0, -2.75f}), kBackground));
}

TEST_F(SpriteRenderTest, SvgIsRasterisedAtLeastAtItsOnScreenSize) {
  LoadScene("sharp", [this] {
    AddBlackCamera({0, 0}, 1);  // 480 pixels per unit
    AddSprite({0, 0}, kRed);
  });
  DrawFrame();
  // Asks for the size the sprite was drawn at, one unit or 480 pixels. The picture may be up to a
  // quarter wider, 600 pixels, but never narrower, as that would mean enlarging it and blurring
  // its edges.
  const TextureCache::Entry* entry = screen_->renderer().textures().Get("square.svg", 480, 480);
  ASSERT_NE(entry, nullptr);
  EXPECT_GE(entry->width, 480);
  EXPECT_LE(entry->width, 480 * 5 / 4);
}

TEST_F(SpriteRenderTest, PngSpritesAreDrawnAndMissingOnesAreLoggedOnce) {
  SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
  // The file has to be in the sprites folder before the first frame draws it; AddSprite then names
  // it relative to that folder.
  ASSERT_EQ(IMG_SavePNG(green, (assetsDir_ / "sprites/green.png").c_str()), 0);
  SDL_FreeSurface(green);
  LoadScene("png", [this] {
    AddBlackCamera({0, 0}, 5);
    // A white tint leaves the picture's own colours unchanged, so the green can be compared
    // directly.
    AddSprite({0, 0}, Color{1, 1, 1, 1}, 0, "green.png");
    AddSprite({2, 0}, kRed, 0, "nowhere.svg");
  });
  DrawFrame();
  // The second frame meets the missing sprite again. A log count of 1 afterwards shows that the
  // failure is not reported on every draw.
  DrawFrame();
  EXPECT_TRUE(ColorNear(PixelAtWorld({0, 0}), {0, 1, 0, 1}));
  EXPECT_TRUE(ColorNear(PixelAtWorld({2, 0}), kBackground));
  EXPECT_EQ(engine().log().Count("Cannot load sprite nowhere.svg"), 1);
}

// The board's six one-unit columns fill the screen's width whatever its shape.
class CameraFitTest : public RenderFixture, public ::testing::WithParamInterface<Vector2> {
 protected:
  // GetParam is static and the parameter is set before the fixture is constructed, so it can be
  // used here to choose the screen size for the base class.
  CameraFitTest() : RenderFixture(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y)) {}
};

TEST_P(CameraFitTest, BoardWidthFillsTheScreenWidth) {
  Camera* camera = nullptr;
  LoadScene("fit", [&] {
    // Centred on x = 3 and 6 units wide, the view runs from 0 to 6, which puts the outer columns'
    // centres at 0.5 and 5.5. The size of 1 given here is replaced by FitWidth.
    camera = &AddBlackCamera({3, 5}, 1);
    camera->FitWidth(6);
    AddSprite({0.5f, 5}, kRed);   // first column
    AddSprite({5.5f, 5}, kBlue);  // sixth column
  });
  DrawFrame();
  float w = GetParam().x, h = GetParam().y;
  // The orthographic size is half the view's height in units: 1300 * 6 / 600 * 0.5 = 6.5 for the
  // 600x1300 screen.
  EXPECT_FLOAT_EQ(camera->orthographicSize, h * 6 / w * 0.5f);
  EXPECT_TRUE(ColorNear(Pixel({0, h / 2}), kRed));
  EXPECT_TRUE(ColorNear(Pixel({w - 1, h / 2}), kBlue));
  // One pixel past the first column's right edge: on a 1080 pixel wide screen a column is 180
  // wide, so this reads x = 181.
  EXPECT_TRUE(ColorNear(Pixel({w / 6 + 1, h / 2}), kBackground));  // the second column is empty
}

// The test names come from PrintTo above, giving letters and digits only, as GoogleTest requires
// of parameter names.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, CameraFitTest,
                         ::testing::Values(Vector2{1080, 1920}, Vector2{540, 960},
                                           Vector2{600, 1300}, Vector2{900, 1000}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// Needs no scene, presenter or frame: FitWidth takes the shape from the engine's screen size and
// sets the result at once, 1920 * 6 / 1080 / 2 = 16 / 3.
TEST(CameraFit, PortraitPhoneScreenGivesSixteenThirds) {
  EngineOptions options;
  options.screenWidth = 1080;
  options.screenHeight = 1920;
  options.dataDir = (std::filesystem::temp_directory_path() / "floe-camera-fit").string();
  Engine engine(options);
  GameObject& object = GameObject::Create("Main Camera");
  Camera& camera = object.AddComponent<Camera>();
  camera.FitWidth(6);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 16.0f / 3.0f);
}

}  // namespace
}  // namespace floe::testing

namespace floe::testing {
namespace {

// Keeping pictures stretched to their drawn size must not change a single pixel: the same
// frame (translucent gradients with rounded corners, tinted, faded, cut by the screen's edge,
// turned, flipped, opaque ones) drawn with the kept pictures and with the renderer stretching
// every draw itself.
TEST_F(SpriteRenderTest, KeptStretchedPicturesDrawTheSamePixels) {
  WriteAsset("sprites/glass.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='37' height='23'>"
             "<defs><linearGradient id='g'><stop offset='0' stop-color='#fff' stop-opacity='0.2'/>"
             "<stop offset='1' stop-color='#3af' stop-opacity='0.9'/></linearGradient></defs>"
             "<rect x='1' y='1' width='35' height='21' rx='6' fill='url(#g)'/>"
             "<rect x='8' y='6' width='20' height='10' fill='#123'/></svg>");
  WriteAsset("sprites/solid.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
             "<rect width='16' height='16' fill='#4a7'/></svg>");
  LoadScene("stretched", [this] {
    AddBlackCamera({0, 0}, 5);
    // An opaque backdrop at the lowest order, so the translucent pictures blend over more than
    // plain black. At 7 units wide it overhangs the view, which is 540 / 96 = 5.625 units across.
    AddSprite({0, 0}, {1, 1, 1, 1}, 0, "solid.svg").size = {7, 3.3f};
    // Many of these sizes are not whole pixels: 2.6 by 1.7 units is 249.6 by 163.2 pixels, so
    // rounding in the two ways of stretching is compared too.
    AddSprite({-1.3f, 0.7f}, {1, 1, 1, 1}, 1, "glass.svg").size = {2.6f, 1.7f};
    AddSprite({1.1f, -2.2f}, {1, 0.5f, 0.2f, 1}, 2, "glass.svg").size = {3.1f, 3.1f};
    AddSprite({0.4f, 1.9f}, {1, 1, 1, 0.5f}, 3, "glass.svg").size = {1.9f, 0.8f};
    // Reaches x = 3.7 and y = 5.3, beyond the view's limits of 2.8125 and 5, so it is cut at the
    // right and at the top.
    AddSprite({2.6f, 4.6f}, {1, 1, 1, 1}, 4, "glass.svg").size = {2.2f, 1.4f};  // cut by the edges
    auto& turned = AddSprite({-1.5f, -3}, {1, 1, 1, 1}, 5, "glass.svg");
    turned.size = {2, 1.2f};
    turned.transform().SetRotation(30);
    auto& flipped = AddSprite({1.5f, 3}, {1, 1, 1, 1}, 6, "glass.svg");
    flipped.size = {2, 1.2f};
    flipped.transform().SetLocalScale({-1, 1});
  });
  auto frame = [this] {
    DrawFrame();
    SDL_Surface* s = screen_->surface();
    std::vector<Uint32> pixels;
    for (int y = 0; y < s->h; ++y) {
      // Rows are found through the pitch, which counts bytes and may include padding after the
      // last pixel; the padding is left out of the copy.
      auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      pixels.insert(pixels.end(), row, row + s->w);
    }
    return pixels;
  };
  auto& textures = screen_->renderer().textures();
  ASSERT_TRUE(textures.software());
  std::vector<Uint32> kept = frame();
  // Nothing in the scene changes between the two frames, so this switch is the only intended
  // difference between them.
  textures.SetStretching(false);
  std::vector<Uint32> stretchedEachDraw = frame();
  ASSERT_EQ(kept.size(), stretchedEachDraw.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) differing += kept[i] != stretchedEachDraw[i];
  EXPECT_EQ(differing, 0u);
  EXPECT_FALSE(ColorNear(PixelAtWorld({-1.3f, 0.7f}), kBackground));  // something was drawn
}

}  // namespace
}  // namespace floe::testing

/*
 * Draws test scenes without a window and hands their pixels back as colours. The constructor
 * creates a private assets folder and fills in the engine options before SetUp runs, since the
 * base SetUp has to come first for engine() to be there for the presenter. A test then builds a
 * scene with the Add helpers, calls DrawFrame and reads results through Pixel or PixelAtWorld, and
 * TearDown undoes the setup in reverse.
 */
#include "platform/render/RenderFixture.h"

#include <cmath>
#include <fstream>
#include <random>

namespace floe::testing {
namespace {
constexpr const char* kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<rect x='0' y='0' width='64' height='64' fill='#ffffff'/></svg>";
constexpr const char* kLeftHalf =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<rect x='0' y='0' width='32' height='64' fill='#ffffff'/></svg>";
}  // namespace

RenderFixture::RenderFixture(int width, int height) {
  // Two random numbers in the folder name keep test processes that run side by side from writing
  // into or deleting one another's assets.
  std::random_device rd;
  assetsDir_ = std::filesystem::temp_directory_path() /
               ("floe-assets-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(assetsDir_ / "sprites");
  options_.assetsDir = assetsDir_.string();
  options_.screenWidth = width;
  options_.screenHeight = height;
  WriteAsset("sprites/square.svg", kSquare);
  WriteAsset("sprites/left_half.svg", kLeftHalf);
}

void RenderFixture::SetUp() {
  EngineFixture::SetUp();
  screen_ = std::make_unique<HeadlessPresenter>(engine());
}

void RenderFixture::TearDown() {
  // The presenter was built on engine(), so it has to go before the base fixture takes the engine
  // down.
  screen_.reset();
  EngineFixture::TearDown();
  // With an error_code, a removal that fails is ignored instead of throwing out of TearDown.
  std::error_code ec;
  std::filesystem::remove_all(assetsDir_, ec);
}

void RenderFixture::WriteAsset(const std::string& relative, const std::string& text) const {
  // The temporary stream closes at the end of the statement, so the text has left its buffer
  // before a later frame loads the picture.
  std::ofstream(assetsDir_ / relative, std::ios::binary) << text;
}

Camera& RenderFixture::AddBlackCamera(Vector2 at, float size) {
  Camera& camera = AddCamera(at, size);
  camera.backgroundColor = kBackground;
  return camera;
}

SpriteRenderer& RenderFixture::AddSprite(Vector2 at, Color color, int order,
                                         const std::string& sprite) {
  GameObject& object = GameObject::Create("sprite");
  object.transform.SetPosition({at.x, at.y, 0});
  auto& renderer = object.AddComponent<SpriteRenderer>(sprite, Vector2{1, 1}, order);
  renderer.color = color;
  return renderer;
}

void RenderFixture::DrawFrame() {
  Step();
  screen_->Draw();
}

Color RenderFixture::Pixel(Vector2 p) const {
  // Floor, unlike a plain cast, keeps points left of or above the screen outside it: -0.5 becomes
  // -1, not column 0.
  return screen_->PixelAt(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

Color RenderFixture::PixelAtWorld(Vector2 world) const {
  return Pixel(Camera::main()->WorldToScreenPoint(Vector3(world.x, world.y, 0)));
}

::testing::AssertionResult ColorNear(Color a, Color e, float tolerance) {
  // Alpha takes no part in the comparison.
  bool near = std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance &&
              std::abs(a.b - e.b) <= tolerance;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "colour (" << a.r << ", " << a.g << ", " << a.b << ") is not near (" << e.r << ", "
         << e.g << ", " << e.b << ")";
}

}  // namespace floe::testing

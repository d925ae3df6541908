#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/render/RenderFixture.h"
#include "platform/render/Renderer.h"

namespace floe::testing {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

// Drawing straight into the headless screen, with pictures kept stretched, must give exactly
// the pixels of SDL drawing and stretching everything itself, alpha included.
class DirectDrawingTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    WriteAsset("sprites/glass.svg",
               "<svg xmlns='http://www.w3.org/2000/svg' width='37' height='23'>"
               "<defs><linearGradient id='g'><stop offset='0' stop-color='#fff' "
               "stop-opacity='0.2'/><stop offset='1' stop-color='#3af' stop-opacity='0.9'/>"
               "</linearGradient></defs>"
               "<rect x='1' y='1' width='35' height='21' rx='6' fill='url(#g)'/>"
               "<rect x='8' y='6' width='20' height='10' fill='#123'/></svg>");
    WriteAsset("sprites/solid.svg",
               "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
               "<rect width='16' height='16' fill='#4a7'/></svg>");
    WriteAsset("sprites/check.svg",
               "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='7'>"
               "<rect width='9' height='7' fill='#fe2'/><rect width='3' height='2' fill='#12c'/>"
               "<rect x='5' y='3' width='3' height='3' fill='#c21'/></svg>");
    WritePng("sprites/dot.png");
    LoadScene("direct", [this] { AddBlackCamera({0, 0}, 5).backgroundColor = {0.1f, 0.2f, 0.3f}; });
  }

  // A PNG whose alpha falls from the middle outwards.
  void WritePng(const std::string& relative) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        int distance = std::abs(x - 15) * 9 + std::abs(y - 10) * 14;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        row[x] = SDL_MapRGBA(s->format, 250, static_cast<Uint8>(x * 8), 40,
                             static_cast<Uint8>(std::max(0, 255 - distance)));
      }
    IMG_SavePNG(s, (assetsDir_ / relative).string().c_str());
    SDL_FreeSurface(s);
  }

  void Glass(Renderer& r, Vector2 center, Vector2 size, Color color = kWhite) {
    r.DrawSprite("glass.svg", center, size, 0, false, false, color);
  }

  // Every kind of draw the screens make, in an order that mixes SDL's and direct drawing.
  void Paint(Renderer& r) {
    r.BeginFrame();
    const TextRenderer::Rendered* label = r.text().Render("Floe 42", 40, true, TextAlign::Center);
    ASSERT_NE(label, nullptr);
    Vector2 labelSize{static_cast<float>(label->width), static_cast<float>(label->height)};
    r.DrawTexture(label->texture, {20, 20, labelSize.x, labelSize.y}, kWhite);
    Glass(r, {60, 40}, {90, 50});
    r.Clear({0.3f, 0.1f, 0.05f, 1});  // a second clear wipes both
    // Bands: edge to edge (whole and fractional rows), one short of the edges.
    r.DrawSprite("solid.svg", {270, 100}, {540, 80}, 0, false, false, kWhite);
    r.DrawSprite("solid.svg", {270, 160.6f}, {540, 41.3f}, 0, false, false, kWhite);
    r.DrawSprite("solid.svg", {262, 230}, {500, 60}, 0, false, false, kWhite);
    // Glass overlapping itself, at fractional places and cut by each edge and corner.
    for (int i = 0; i < 12; ++i)
      Glass(r, {35.5f + 41.3f * static_cast<float>(i), 120 + 23.7f * static_cast<float>(i % 5)},
            {74 + 3.0f * static_cast<float>(i), 46});
    Glass(r, {-10.3f, 400}, {120, 70});
    Glass(r, {545.7f, 420}, {120, 70});
    Glass(r, {200, -12.6f}, {120, 70});
    Glass(r, {300, 955.2f}, {120, 70});
    Glass(r, {-20, -15}, {90, 60});
    Glass(r, {560, 970}, {90, 60});
    Glass(r, {-300, 500}, {90, 60});  // off the screen
    // Over SDL's text, its flat fills and its turned, flipped, tinted and faded pictures.
    r.DrawTexture(label->texture, {100, 300, labelSize.x, labelSize.y}, {1, 0.8f, 0.2f, 1});
    Glass(r, {150, 310}, {100, 40});
    r.FillRect({50, 380, 300, 120}, {0.2f, 0.4f, 0.9f, 0.5f});
    Glass(r, {120, 400}, {130, 80});
    r.DrawSprite("glass.svg", {300, 520}, {140, 90}, 30, false, false, kWhite);
    r.DrawSprite("glass.svg", {420, 520}, {140, 90}, 0, true, false, kWhite);
    Glass(r, {360, 540}, {140, 90}, {1, 0.5f, 0.2f, 1});
    Glass(r, {380, 560}, {140, 90}, {1, 1, 1, 0.5f});
    Glass(r, {340, 560}, {140, 90});
    r.DrawSprite("dot.png", {100, 560}, {60, 40}, 0, false, false, kWhite);
    r.DrawSprite("dot.png", {130, 570}, {33.3f, 21.7f}, 0, false, false, kWhite);
    // Controls: pictures inside a clip, cut by it, partly filled, and outside it.
    r.SetClip(Rect{60, 600, 300, 200});
    r.DrawImage("glass.svg", {80.4f, 620.6f, 120, 70}, kWhite);
    r.DrawImage("glass.svg", {300, 700, 120, 70}, kWhite);
    r.DrawImage("check.svg", {40.5f, 610.2f, 93, 71}, kWhite);  // SDL stretches the part left
    r.DrawImage("glass.svg", {80, 720, 120, 70}, kWhite, {0, 0, 0.6f, 1});
    r.DrawImage("dot.png", {220, 640, 45, 30}, kWhite);
    r.DrawImage("glass.svg", {400, 640, 60, 40}, kWhite);
    r.SetClip(Rect{0, 0, 0, 0});
    r.DrawImage("glass.svg", {100, 820, 60, 40}, kWhite);
    r.SetClip(std::nullopt);
    r.DrawImage("glass.svg", {380.5f, 820, 150.2f, 90.7f}, kWhite);
    r.EndFrame();
  }

  std::vector<Uint32> Frame() {
    Renderer& r = screen_->renderer();
    Paint(r);
    SDL_RenderFlush(r.sdl());
    SDL_Surface* s = screen_->surface();
    std::vector<Uint32> pixels;
    for (int y = 0; y < s->h; ++y) {
      auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      pixels.insert(pixels.end(), row, row + s->w);
    }
    return pixels;
  }
};

TEST_F(DirectDrawingTest, GivesExactlySdlsPixels) {
  ASSERT_TRUE(screen_->renderer().drawsDirectly());
  std::vector<Uint32> direct = Frame();
  screen_->renderer().SetDirectDrawing(false);
  screen_->renderer().textures().SetStretching(false);
  std::vector<Uint32> bySdl = Frame();
  ASSERT_EQ(direct.size(), bySdl.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < direct.size(); ++i) differing += direct[i] != bySdl[i];
  EXPECT_EQ(differing, 0u);
  // A frame of many colours and translucent pixels, not an empty screen.
  std::set<Uint32> colours(direct.begin(), direct.end());
  EXPECT_GT(colours.size(), 2000u);
}

// The same frame drawn twice directly: the kept pictures and the pending clear leave
// nothing of one frame in the next.
TEST_F(DirectDrawingTest, DrawsTheSameFrameEveryTime) {
  std::vector<Uint32> first = Frame();
  EXPECT_EQ(Frame(), first);
}

}  // namespace
}  // namespace floe::testing

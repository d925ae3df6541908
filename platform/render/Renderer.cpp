/*
 * Draws sprites, images, text textures, fills and fans in screen pixels, through SDL or, where
 * possible, straight into the screen's surface through canvas_. The two ways share one surface, so
 * each draw first calls BeforeSdlDraws or BeforeDirectDraws, which keep the results in call order.
 * While signature_ is set, calls are recorded in it and not drawn. BeginFrame removes the clip and
 * clears, and EndFrame writes out what the canvas still holds back.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <cmath>

#include "platform/render/Camera.h"

namespace floe {
namespace {
Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
SDL_Color ToSDL(Color c) {
  return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}
SDL_FRect ToSDL(const Rect& r) {
  return {r.x, r.y, r.width, r.height};
}
// Compared as bytes, as SDL would apply the tint: 0.999 rounds to 255 and counts as none.
bool Untinted(Color c) {
  return Byte(c.r) == 255 && Byte(c.g) == 255 && Byte(c.b) == 255 && Byte(c.a) == 255;
}
// The modulation stays on the texture, which later draws share, so it is set before each use and
// not restored.
void Tint(SDL_Texture* texture, Color c) {
  SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(texture, Byte(c.a));
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* screen)
    : renderer_(renderer), textures_(renderer), text_(renderer) {
  // Lets FillRect blend by its colour's alpha; SDL's default for fills is to overwrite.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (textures_.software() && PixelCanvas::Accepts(screen)) {
    canvas_ = std::make_unique<PixelCanvas>(screen);
    textures_.SetSpans(true);
  }
}

void Renderer::SetDirectDrawing(bool on) {
  BeforeSdlDraws();
  direct_ = on;
}

// The canvas may still hold back a clear. It has to reach the surface before SDL draws, or it
// would be written later over SDL's pixels.
void Renderer::BeforeSdlDraws() {
  if (canvas_) canvas_->Resolve();
  sdlQueued_ = true;
}

// SDL may batch its commands, so those queued are carried out before the canvas writes to the
// surface; otherwise they would land on top of a later draw.
void Renderer::BeforeDirectDraws() {
  if (sdlQueued_) SDL_RenderFlush(renderer_);
  sdlQueued_ = false;
}

// True when the clip cuts any side, or leaves nothing at all: with a clip from 0 to 100, a picture
// at x = 90 and 20 wide ends at 110 and is cut, one 10 wide is not.
bool Renderer::Clipped(int x, int y, int w, int h) const {
  return clipped_ &&
         (x < clipX_ || y < clipY_ || x + w > clipX_ + clipW_ || y + h > clipY_ + clipH_);
}

Vector2 Renderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::BeginFrame() {
  if (Noted(std::string("frame"), outputSize().x, outputSize().y)) return;
  // A clip left set by the last frame would otherwise cut this one's draws.
  SetClip(std::nullopt);
  Camera* camera = Camera::main();
  Clear(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
}

void Renderer::EndFrame() {
  if (Noted(std::string("end"))) return;
  SetClip(std::nullopt);
  // Rows that no draw covered still wait for their clear, and the surface is about to be shown or
  // read.
  if (canvas_) canvas_->Resolve();
  text_.EndFrame();
}

void Renderer::Clear(Color color) {
  if (Noted(std::string("clear"), color.r, color.g, color.b, color.a)) return;
  SDL_Color c = ToSDL(color);
  if (drawsDirectly()) {
    BeforeDirectDraws();
    // Packed as ARGB with alpha forced to 255, as in the SDL branch below: (16, 52, 92) becomes
    // 0xff10345c.
    canvas_->Clear(0xff000000u | static_cast<std::uint32_t>(c.r) << 16 |
                   static_cast<std::uint32_t>(c.g) << 8 | c.b);
    return;
  }
  BeforeSdlDraws();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Renderer::DrawSprite(const std::string& sprite, Vector2 center, Vector2 size,
                          float clockwiseDegrees, bool flipX, bool flipY, Color color) {
  if (Noted(sprite, center.x, center.y, size.x, size.y, clockwiseDegrees,
            static_cast<std::uint64_t>(flipX * 2 + flipY), color.r, color.g, color.b, color.a))
    return;
  const TextureCache::Entry* entry = textures_.Get(sprite, size.x, size.y);
  if (!entry || color.a <= 0) return;
  SDL_FRect dst{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // Only an upright, unflipped sprite can use the kept stretched copy; when that refuses, nothing
  // has been drawn yet and SDL does the whole work below.
  if (clockwiseDegrees == 0 && flip == 0 && DrawKeptStretched(*entry, dst, color)) return;
  BeforeSdlDraws();
  Tint(entry->texture, color);
  SDL_RenderCopyExF(renderer_, entry->texture, nullptr, &dst, clockwiseDegrees, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

// The software renderer stretches a picture into one of the drawn size and blits that at whole
// pixels; an upright one is kept stretched, so each frame only blits it, SDL or the canvas.
// Under a clip that cuts it SDL would stretch only the part left, so SDL draws that itself.
bool Renderer::DrawKeptStretched(const TextureCache::Entry& entry, SDL_FRect dst, Color color) {
  // Truncated towards zero, to match where the software renderer puts the picture: x = 5.9 lands
  // on 5, a width of 10.7 becomes 10.
  int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
  if (Clipped(x, y, w, h)) return false;
  const TextureCache::Entry* stretched = textures_.GetStretched(entry, w, h);
  if (!stretched) return false;
  // Draw on the canvas takes no colour, so a tinted or faded picture goes to SDL.
  if (drawsDirectly() && stretched->spans && Untinted(color)) {
    BeforeDirectDraws();
    canvas_->Draw(*stretched->spans, x, y);
    return true;
  }
  BeforeSdlDraws();
  DrawStretched(*stretched, dst, color);
  return true;
}

// Blending a pixel of full alpha onto the opaque screen copies it, so the opaque part of a
// picture is copied and only the rest blended: the same pixels, much less work.
void Renderer::DrawStretched(const TextureCache::Entry& entry, SDL_FRect dst, Color color) {
  SDL_Texture* texture = entry.texture;
  Tint(texture, color);
  bool fullAlpha = Byte(color.a) == 255;
  // No split is needed when the whole picture is opaque, nor possible when it is faded or has no
  // opaque part. Only an opaque picture at full alpha may skip blending.
  if (entry.opaque || !fullAlpha || entry.opaqueW <= 0) {
    SDL_SetTextureBlendMode(texture,
                            entry.opaque && fullAlpha ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return;
  }
  // Whole pixels, as the software renderer places the picture.
  float x0 = static_cast<float>(static_cast<int>(dst.x));
  float y0 = static_cast<float>(static_cast<int>(dst.y));
  auto part = [&](int x, int y, int w, int h) {
    // A strip is empty where the opaque part reaches the picture's edge.
    if (w <= 0 || h <= 0) return;
    SDL_Rect src{x, y, w, h};
    SDL_FRect to{x0 + static_cast<float>(x), y0 + static_cast<float>(y), static_cast<float>(w),
                 static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, texture, &src, &to);
  };
  int ox = entry.opaqueX, oy = entry.opaqueY, ow = entry.opaqueW, oh = entry.opaqueH;
  int w = entry.width, h = entry.height;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  // The five parts cover each pixel once, as an overlap would blend twice. For a 100 x 80 picture
  // with 60 x 40 opaque at (20, 10), the strips are 100 x 10 above, 100 x 30 below and 20 x 40 on
  // either side.
  part(ox, oy, ow, oh);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  part(0, 0, w, oy);                   // above
  part(0, oy + oh, w, h - oy - oh);    // below
  part(0, oy, ox, oh);                 // left
  part(ox + ow, oy, w - ox - ow, oh);  // right
}

void Renderer::DrawImage(const std::string& sprite, const Rect& screen, Color color,
                         const Rect& uv) {
  // Left before it is noted, so an image that shows nothing does not change the signature.
  if (screen.empty() || color.a <= 0) return;
  if (Noted(sprite, screen.x, screen.y, screen.width, screen.height, color.r, color.g, color.b,
            color.a, uv.x, uv.y, uv.width, uv.height))
    return;
  // The size the whole picture would have at this scale, used for the lookup: 50 pixels showing a
  // quarter of its width make 200.
  float fullW = uv.width > 0 ? screen.width / uv.width : screen.width;
  float fullH = uv.height > 0 ? screen.height / uv.height : screen.height;
  const TextureCache::Entry* entry = textures_.Get(sprite, fullW, fullH);
  if (!entry) return;
  if (uv == Rect{0, 0, 1, 1} && DrawKeptStretched(*entry, ToSDL(screen), color)) return;
  BeforeSdlDraws();
  Tint(entry->texture, color);
  // The fractions become pixels of the cached picture, whose size may differ from the one asked
  // for. A part that rounds to nothing is not drawn.
  SDL_Rect src{static_cast<int>(std::lround(uv.x * entry->width)),
               static_cast<int>(std::lround(uv.y * entry->height)),
               static_cast<int>(std::lround(uv.width * entry->width)),
               static_cast<int>(std::lround(uv.height * entry->height))};
  if (src.w <= 0 || src.h <= 0) return;
  SDL_FRect dst = ToSDL(screen);
  SDL_RenderCopyF(renderer_, entry->texture, &src, &dst);
}

void Renderer::DrawTexture(SDL_Texture* texture, const Rect& screen, Color color) {
  if (!texture || screen.empty() || color.a <= 0) return;
  // A text's texture stands for its text: the text renderer keeps one per text and size.
  if (Noted(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(texture)), screen.x,
            screen.y, screen.width, screen.height, color.r, color.g, color.b, color.a))
    return;
  BeforeSdlDraws();
  Tint(texture, color);
  SDL_FRect dst = ToSDL(screen);
  SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

void Renderer::FillRect(const Rect& screen, Color color) {
  if (screen.empty() || color.a <= 0) return;
  if (Noted(std::string("fill"), screen.x, screen.y, screen.width, screen.height, color.r, color.g,
            color.b, color.a))
    return;
  BeforeSdlDraws();
  SDL_Color c = ToSDL(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r = ToSDL(screen);
  SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::DrawFan(const std::string& sprite, const Rect& screen,
                       const std::vector<Vector2>& fan, Color color) {
  if (fan.size() < 3 || screen.empty() || color.a <= 0) return;
  if (signature_) {
    signature_->AddAll(sprite, screen.x, screen.y, screen.width, screen.height, color.r, color.g,
                       color.b, color.a);
    for (Vector2 p : fan) signature_->AddAll(p.x, p.y);
    return;
  }
  // Stays null for an empty sprite name, and the fan is then filled with the plain colour.
  SDL_Texture* texture = nullptr;
  if (!sprite.empty()) {
    const TextureCache::Entry* entry = textures_.Get(sprite, screen.width, screen.height);
    if (!entry) return;
    texture = entry->texture;
    // The tint travels in the vertices' colour, so the texture's own is set to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_Color c = ToSDL(color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(fan.size());
  // Corners on whole pixels: the software renderer truncates fractional positions, which
  // pulled the end of a nearly full sweep a pixel away from its start and left a seam there.
  // Texture coordinates follow the rounded corners so the picture does not shift.
  for (Vector2 p : fan) {
    float x = std::round(screen.x + p.x * screen.width);
    // Fan points are fractions of the rectangle with y upwards, hence 1 - p.y: in a rectangle at
    // (10, 20) of 100 x 50, the point (0.5, 1) lands on (60, 20).
    float y = std::round(screen.y + (1 - p.y) * screen.height);
    vertices.push_back({{x, y},
                        c,
                        {Mathf::Clamp01((x - screen.x) / screen.width),
                         Mathf::Clamp01((y - screen.y) / screen.height)}});
  }
  std::vector<int> indices;
  // Each triangle joins the first point to two neighbours: five points give (0,1,2), (0,2,3) and
  // (0,3,4). The first point must therefore see the whole outline.
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  BeforeSdlDraws();
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void Renderer::SetClip(const std::optional<Rect>& screen) {
  if (signature_) {
    signature_->Add(std::string(screen ? "clip" : "unclip"));
    if (screen) signature_->AddAll(screen->x, screen->y, screen->width, screen->height);
    return;
  }
  if (!screen) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    if (canvas_) canvas_->ClearClip();
    return;
  }
  // Rounded outwards so that partly covered pixels stay in: x = 10.4 with width 5.2 ends at 15.6,
  // giving 10 to 16, a width of 6.
  SDL_Rect r{static_cast<int>(std::floor(screen->x)), static_cast<int>(std::floor(screen->y)),
             static_cast<int>(std::ceil(screen->x + screen->width) - std::floor(screen->x)),
             static_cast<int>(std::ceil(screen->y + screen->height) - std::floor(screen->y))};
  SDL_RenderSetClipRect(renderer_, &r);
  // SDL, the fields Clipped reads and the canvas must all hold the same rectangle, or the direct
  // and SDL ways would cut differently.
  clipped_ = true;
  clipX_ = r.x;
  clipY_ = r.y;
  clipW_ = r.w;
  clipH_ = r.h;
  if (canvas_) canvas_->SetClip(r.x, r.y, r.w, r.h);
}

}  // namespace floe

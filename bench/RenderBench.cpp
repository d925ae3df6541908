#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace floe {
namespace {

void AddSprite(const std::string& sprite, Vector2 at, int order, Vector2 size = {1, 1}) {
  GameObject& object = GameObject::Create(sprite);
  object.transform.SetPosition({at.x, at.y, 0});
  object.AddComponent<SpriteRenderer>(sprite, size, order);
}

// A screenful of board like the sandbox: water under six columns, 48 ice cells in four
// melting stages, a few markers and pickups, the character, and a run screen's counters.
void BuildBoard() {
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform.SetPosition({2.5f, 5, -10});
  cameraObject.AddComponent<Camera>().FitWidth(6);
  for (int y = 0; y < 12; ++y) AddSprite("water.svg", {2.5f, static_cast<float>(y)}, 0, {6, 1});
  for (int i = 0; i < 48; ++i)
    AddSprite("ice_" + std::to_string(i % 4) + ".svg",
              {static_cast<float>(i % 6), static_cast<float>(i / 6)}, 1);
  for (int i = 0; i < 6; ++i) AddSprite("marker.svg", {static_cast<float>(i), 9}, 2);
  AddSprite("icon_fish.svg", {1, 3}, 3);
  AddSprite("icon_snowflake.svg", {4, 6}, 3);
  AddSprite("penguin_idle.svg", {2, 1}, 4);
  GameObject& canvas = GameObject::Create("UIManager");
  canvas.AddComponent<Canvas>();
  GameObject& score = GameObject::Create("score", &canvas);
  score.AddComponent<RectTransform>(Anchor::Top, Vector2{0, -100}, Vector2{600, 120});
  score.AddComponent<UIText>("42m", 90);
  GameObject& pause = GameObject::Create("pause", &canvas);
  pause.AddComponent<RectTransform>(Anchor::TopRight, Vector2{-100, -100}, Vector2{140, 140});
  pause.AddComponent<UIImage>("icon_pause.svg");
  pause.AddComponent<Button>();
}

// One frame of about 60 sprites and a few controls drawn at 1080 x 1920 by the software path.
void BM_DrawBoardFrameSoftware1080x1920(benchmark::State& state) {
  EngineOptions options;
  options.dataDir = "/tmp/floe-bench";
  options.screenWidth = 1080;
  options.screenHeight = 1920;
  Engine engine(options);
  HeadlessPresenter screen(engine);
  SceneRegistry::Global().Register("RenderBench", BuildBoard);
  engine.LoadSceneNow("RenderBench");
  screen.Draw();  // rasterises every sprite once
  for (auto _ : state) screen.Draw();
}
BENCHMARK(BM_DrawBoardFrameSoftware1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace floe

#include "scenes/EndlessHud.h"

#include "character/CharacterController.h"
#include "menus/EndlessGameUIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "run/ScoreManager.h"
#include "run/ThermometerSliderScriptAndMusicHelper.h"
#include "scenes/BoardViewport.h"
#include "scenes/SliderFillImage.h"
#include "scenes/UIFactory.h"

namespace floe::EndlessHud {
namespace {
using namespace UIFactory;
constexpr float kMargin = 30;
constexpr float kTopButton = 130;
constexpr float kStrip = BoardViewport::kTopBand;  // the opaque band the counters sit in

// A panel's picture stretches to the panel's shape.
void Panel(const std::string& name, GameObject& parent, const std::string& sprite, Vector2 anchor,
           Vector2 at, Vector2 size) {
  Image(name, parent, sprite, anchor, at, size).preserveAspect = false;
}

CharacterController* Character() {
  GameObject* player = GameObject::Find("Player");
  return player ? player->GetComponent<CharacterController>() : nullptr;
}

EndlessGameUIManager* Screen() {
  GameObject* ui = GameObject::Find("UIManager");
  return ui ? ui->GetComponent<EndlessGameUIManager>() : nullptr;
}

// The band across the top: opaque, so the board never shows under the counters (the camera
// draws only below it, BoardViewport); it takes the touches that land on it.
void CreateBand(GameObject& canvas) {
  auto& band = Image("TopStrip", canvas, "", Anchor::Top, {0, -kStrip / 2}, {0, kStrip}, kAbyss);
  band.raycastTarget = true;
  band.gameObject().GetComponent<RectTransform>()->SetAnchors(Anchor::TopLeft, Anchor::TopRight);
  Image("TopStripEdge", canvas, "", Anchor::Top, {0, -kStrip + 3}, {0, 6}, kSea)
      .gameObject()
      .GetComponent<RectTransform>()
      ->SetAnchors(Anchor::TopLeft, Anchor::TopRight);
}

// In the band, left to right: the metres climbed, the run's fish, the multiplier badge.
void CreateCounters(GameObject& canvas, Built& built, EndlessGameUIManager& screen,
                    ScoreManager& score) {
  auto& scoreText = Label("Score", canvas, "0m", 84, Anchor::TopLeft, {kMargin + 120, -kStrip / 2},
                          {240, 110}, TextAlign::Left);
  built.score = &scoreText.gameObject();
  score.inGameScore = scoreText;
  GameObject& fish =
      Control("CollectedFish", canvas, Anchor::TopLeft, {385, -kStrip / 2}, {190, 90});
  Image("FishIcon", fish, "icon_fish.svg", Anchor::Left, {36, 0}, {72, 72});
  screen.collectedFishInGame =
      Label("FishCount", fish, "0", 56, Anchor::Left, {136, 0}, {104, 80}, TextAlign::Left);
  built.collectedFish = &fish;
  GameObject& multiplier =
      Control("Multiplier", canvas, Anchor::TopLeft, {545, -kStrip / 2}, {110, 80});
  auto& back = multiplier.AddComponent<UIImage>("button.svg", kAmber);
  back.raycastTarget = false;
  auto& times = Label("MultiplierText", multiplier, "1", 52, Anchor::Center, {12, 0}, {60, 64});
  times.color = kAbyss;
  times.shadowColor = Color{0, 0, 0, 0};
  Label("MultiplierX", multiplier, "x", 38, Anchor::Left, {26, 2}, {32, 50}).color = kAbyss;
  screen.fishMutiplier = times;
  built.multiplier = &multiplier;
}

// A glass tube lying in the band, filled from cold (left) to hot (right) as the temperature
// rises, marked where the stages change; the stage's thermometer picture is its bulb.
void CreateThermometer(GameObject& canvas, Built& built, const Values& values) {
  GameObject& gauge =
      Control("Thermometer", canvas, Anchor::TopLeft, {800, -kStrip / 2}, {220, 60});
  gauge.AddComponent<UIImage>("thermometer_tube.svg").raycastTarget = false;
  auto& slider = gauge.AddComponent<Slider>();
  slider.interactable = false;
  slider.disabledColor = Color{1, 1, 1, 1};  // a gauge, not a greyed control
  GameObject& fill = Control("Fill", gauge, Anchor::Center, {0, 0}, {0, 0});
  fill.GetComponent<RectTransform>()->Stretch();
  auto& fillImage = fill.AddComponent<UIImage>("thermometer_fill.svg");
  fillImage.raycastTarget = false;
  fillImage.fillMethod = UIImage::FillMethod::Horizontal;
  fillImage.fillAmount = 0;
  fill.AddComponent<SliderFillImage>().slider = slider;
  Image("ThermometerIcon", gauge,
        values.thermometerSprites.empty() ? "" : values.thermometerSprites[0], Anchor::Left,
        {-34, 0}, {100, 100});
  auto& helper = gauge.AddComponent<ThermometerSliderScriptAndMusicHelper>();
  helper.thermometerSprites = values.thermometerSprites;
  auto clips = [](const std::vector<std::string>& names) {
    ThermometerSliderScriptAndMusicHelper::Clips list;
    for (const auto& name : names) list.push_back(AudioClip::Load(name));
    return list;
  };
  helper.speed1Clips = clips(values.speed1Clips);
  helper.speed2Clips = clips(values.speed2Clips);
  helper.speed3Clips = clips(values.speed3Clips);
  built.thermometer = &gauge;
}

// The pause button sits under every panel (they dim it); the panel freezes the run and offers
// to go on, start again, go home, and the run's one sound switch.
void CreatePause(GameObject& canvas, Built& built, EndlessGameUIManager& screen) {
  Ref<GameObject> hud = canvas;
  auto& pause =
      TextButton("PauseButton", canvas, "", "icon_pause.svg", Anchor::TopRight,
                 {-kMargin - kTopButton / 2, -kStrip / 2}, {kTopButton, kTopButton}, kSea, [hud] {
                   if (auto* screen = Screen()) screen->PauseGameAction();
                   GameObject* panel = hud ? hud->FindChild("PausePanel") : nullptr;
                   if (panel) panel->SetActive(true);
                 });
  built.pauseButton = &pause.gameObject();
  GameObject& panel = Modal("PausePanel", canvas);
  Panel("PauseBack", panel, "panel.svg", Anchor::Center, {0, 0}, {820, 1080});
  Label("PauseTitle", panel, "PAUSED", 110, Anchor::Center, {0, 380}, {700, 150});
  Ref<GameObject> pausePanel = panel;
  TextButton("Resume", panel, "RESUME", "icon_play.svg", Anchor::Center, {0, 190}, {620, 170},
             kAmber, [pausePanel] {
               if (auto* screen = Screen()) screen->UnPauseGameAction();
               if (pausePanel) pausePanel->SetActive(false);
             });
  TextButton("PauseRetry", panel, "RESTART", "icon_retry.svg", Anchor::Center, {0, 0}, {620, 150},
             kIceWhite, [] {
               if (auto* screen = Screen()) screen->Retry();
             });
  TextButton("PauseHome", panel, "HOME", "icon_home.svg", Anchor::Center, {0, -180}, {620, 150},
             kIceWhite, [] {
               if (auto* screen = Screen()) screen->Menu();
             });
  auto& sound = TextButton("SoundToggle", panel, "", "icon_sound_on.svg", Anchor::Center,
                           {-90, -370}, {140, 140}, kSea, [] {
                             if (auto* screen = Screen()) screen->UpdateEFXAndMusic();
                           });
  Label("SoundCaption", panel, "SOUND", 48, Anchor::Center, {90, -370}, {220, 80});
  screen.soundToggleButton = sound;
  screen.soundOn = "icon_sound_on.svg";
  screen.soundOff = "icon_sound_off.svg";
}

void CreateRespawnOffer(GameObject& canvas, Built& built) {
  GameObject& offer = Modal("YouDiedScreen", canvas);
  Panel("OfferBack", offer, "panel.svg", Anchor::Center, {0, 40}, {900, 1100});
  Label("OfferTitle", offer, "SPLASH!", 110, Anchor::Center, {0, 470}, {800, 150});
  Label("OfferText", offer, "Back on the ice, one level up?", 50, Anchor::Center, {0, 360},
        {800, 80});
  Image("TimerBack", offer, "circle.svg", Anchor::Center, {0, 110}, {330, 330}, kAbyss);
  auto& timer =
      Image("TimerCircle", offer, "circle.svg", Anchor::Center, {0, 110}, {300, 300}, kAmber);
  timer.fillMethod = UIImage::FillMethod::Radial360;
  timer.fillAmount = 0;
  built.timerCircle = &timer;
  Image("TimerIcon", offer, "penguin_idle.svg", Anchor::Center, {0, 110}, {170, 170});
  TextButton("RespawnAd", offer, "WATCH AN ADVERT", "icon_play.svg", Anchor::Center, {0, -160},
             {720, 150}, kIceWhite, [] {
               if (auto* character = Character()) character->WatchAdToRespawn();
             });
  TextButton("RespawnGoldenFish", offer, "PAY 10", "icon_gfish.svg", Anchor::Center, {0, -340},
             {720, 150}, kGold, [] {
               if (auto* character = Character()) character->RespawnWithGoldenFish();
             });
  built.youDiedScreen = &offer;
}

GameObject& Balance(const std::string& name, GameObject& parent, const std::string& icon, float x,
                    Ref<UIText>& text) {
  GameObject& row = Control(name, parent, Anchor::Center, {x, -150}, {320, 100});
  Image(name + "Icon", row, icon, Anchor::Left, {50, 0}, {90, 90});
  text = Label(name + "Text", row, "0", 60, Anchor::Left, {200, 0}, {200, 90}, TextAlign::Left);
  row.SetActive(false);  // shown by the end of the run
  return row;
}

void CreateGameOver(GameObject& canvas, Built& built, EndlessGameUIManager& screen,
                    ScoreManager& score) {
  GameObject& over = Modal("GameOverScreen", canvas);
  Panel("GameOverBack", over, "panel.svg", Anchor::Center, {0, 0}, {900, 1320});
  Label("GameOverTitle", over, "GAME OVER", 110, Anchor::Center, {0, 500}, {820, 150});
  score.finalScore = Label("FinalScore", over, "0", 200, Anchor::Center, {0, 300}, {700, 240});
  Label("FinalScoreUnit", over, "METRES CLIMBED", 48, Anchor::Center, {0, 160}, {700, 70});
  screen.distanceText = Label("DistanceText", over, "", 40, Anchor::Center, {-190, 80}, {400, 60});
  auto& best = Label("BestDistanceText", over, "", 40, Anchor::Center, {190, 80}, {400, 60});
  best.color = kGold;
  screen.bestDistanceText = best;
  GameObject& caught = Control("RunFish", over, Anchor::Center, {0, -20}, {500, 100});
  Image("RunFishIcon", caught, "icon_fish.svg", Anchor::Left, {50, 0}, {90, 90});
  Label("RunFishCaption", caught, "caught", 48, Anchor::Left, {350, 0}, {200, 80}, TextAlign::Left);
  screen.collectedFishText =
      Label("RunFishText", caught, "0", 60, Anchor::Left, {190, 0}, {120, 90}, TextAlign::Left);
  built.fish = &Balance("FishBalance", over, "icon_fish.svg", -180, screen.fishText);
  built.gFish = &Balance("GFishBalance", over, "icon_gfish.svg", 180, screen.gFishText);
  TextButton("PlayAgain", over, "PLAY AGAIN", "icon_retry.svg", Anchor::Center, {0, -290},
             {640, 170}, kAmber, [] {
               if (auto* screen = Screen()) screen->Retry();
             });
  TextButton("GameOverHome", over, "HOME", "icon_home.svg", Anchor::Center, {0, -455}, {640, 140},
             kIceWhite, [] {
               if (auto* screen = Screen()) screen->Menu();
             });
  built.gameOverScreen = &over;
}
}  // namespace

Built Create(const Values& values) {
  Built built;
  GameObject& canvas = GameObject::Create("UIManager");
  canvas.AddComponent<Canvas>();
  auto& screen = canvas.AddComponent<EndlessGameUIManager>();
  auto& score = canvas.AddComponent<ScoreManager>();
  built.canvas = &canvas;
  CreateBand(canvas);
  CreateCounters(canvas, built, screen, score);
  CreateThermometer(canvas, built, values);
  CreatePause(canvas, built, screen);
  CreateRespawnOffer(canvas, built);
  CreateGameOver(canvas, built, screen, score);
  return built;
}

}  // namespace floe::EndlessHud

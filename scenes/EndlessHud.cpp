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
#include "scenes/MenuWidgets.h"
#include "scenes/SliderFillImage.h"
#include "scenes/UIFactory.h"

namespace floe::EndlessHud {
namespace {
using namespace UIFactory;
using namespace MenuWidgets;
constexpr float kMargin = 30;
constexpr float kTopButton = 130;
constexpr float kStrip = BoardViewport::kTopBand;  // the opaque band the counters sit in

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
// to go on, start again, go home, and the run's one sound switch. Every panel of the run is a
// dialog of the menus' one style (MenuWidgets::AddDialog: frame, title band, captioned buttons).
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
  AddDialog(panel, "PauseBack", "PAUSED", {0, 0}, {860, 1100});
  Ref<GameObject> pausePanel = panel;
  AddCaptionButton(
      panel, "Resume", "RESUME", Colors::kGreen, Anchor::Center, {0, 200}, {620, 150}, 64,
      [pausePanel] {
        if (auto* screen = Screen()) screen->UnPauseGameAction();
        if (pausePanel) pausePanel->SetActive(false);
      },
      "icon_play.svg");
  AddCaptionButton(
      panel, "PauseRetry", "RESTART", Colors::kAmber, Anchor::Center, {0, 20}, {620, 150}, 64,
      [] {
        if (auto* screen = Screen()) screen->Retry();
      },
      "icon_retry.svg");
  AddCaptionButton(
      panel, "PauseHome", "HOME", Colors::kButtonBlue, Anchor::Center, {0, -160}, {620, 150}, 64,
      [] {
        if (auto* screen = Screen()) screen->Menu();
      },
      "icon_home.svg");
  auto& sound = TextButton("SoundToggle", panel, "", "icon_sound_on.svg", Anchor::Center,
                           {-100, -345}, {130, 130}, kSea, [] {
                             if (auto* screen = Screen()) screen->UpdateEFXAndMusic();
                           });
  AddLabel(panel, "SoundCaption", "SOUND", Anchor::Center, {90, -345}, {220, 80}, 48,
           Colors::kIceWhite, true)
      .shadowColor = Colors::kShadow;
  screen.soundToggleButton = sound;
  screen.soundOn = "icon_sound_on.svg";
  screen.soundOff = "icon_sound_off.svg";
}

void CreateRespawnOffer(GameObject& canvas, Built& built) {
  GameObject& offer = Modal("YouDiedScreen", canvas);
  AddDialog(offer, "OfferBack", "SPLASH!", {0, 0}, {900, 1150});
  AddLabel(offer, "OfferText", "Back on the ice, one level up?", Anchor::Center, {0, 320},
           {760, 70}, 46, Colors::kIceWhite, true)
      .shadowColor = Colors::kShadow;
  Image("TimerBack", offer, "circle.svg", Anchor::Center, {0, 90}, {330, 330}, kAbyss);
  auto& timer =
      Image("TimerCircle", offer, "circle.svg", Anchor::Center, {0, 90}, {300, 300}, kAmber);
  timer.fillMethod = UIImage::FillMethod::Radial360;
  timer.fillAmount = 0;
  built.timerCircle = &timer;
  Image("TimerIcon", offer, "penguin_idle.svg", Anchor::Center, {0, 90}, {170, 170});
  AddCaptionButton(
      offer, "RespawnAd", "WATCH AN ADVERT", Colors::kButtonBlue, Anchor::Center, {0, -180},
      {720, 150}, 48,
      [] {
        if (auto* character = Character()) character->WatchAdToRespawn();
      },
      "icon_play.svg");
  AddCaptionButton(
      offer, "RespawnGoldenFish", "PAY 10", Colors::kAmber, Anchor::Center, {0, -360}, {720, 150},
      56,
      [] {
        if (auto* character = Character()) character->RespawnWithGoldenFish();
      },
      "icon_gfish.svg");
  built.youDiedScreen = &offer;
}

// A balance after the run: its caption over the currency's icon and count.
GameObject& Balance(const std::string& name, GameObject& parent, const std::string& caption,
                    const std::string& icon, float x, Ref<UIText>& text) {
  GameObject& row = Control(name, parent, Anchor::Center, {x, -150}, {340, 150});
  row.AddComponent<UIImage>("pill.svg").raycastTarget = false;
  AddLabel(row, name + "Caption", caption, Anchor::Top, {0, -34}, {280, 40}, 30, Colors::kIceCyan,
           true);
  Image(name + "Icon", row, icon, Anchor::Left, {70, -22}, {76, 76});
  text = AddLabel(row, name + "Text", "0", Anchor::Left, {210, -22}, {190, 72}, 52,
                  Colors::kIceWhite, true);
  text->alignment = TextAlign::Left;
  row.SetActive(false);  // shown by the end of the run
  return row;
}

void CreateGameOver(GameObject& canvas, Built& built, EndlessGameUIManager& screen,
                    ScoreManager& score) {
  GameObject& over = Modal("GameOverScreen", canvas);
  AddDialog(over, "GameOverBack", "GAME OVER", {0, 0}, {900, 1400});
  // The distance shows once, big; the manager's "DISTANCE: N" line is kept for it, unshown.
  score.finalScore = AddLabel(over, "FinalScore", "0", Anchor::Center, {0, 340}, {600, 210}, 180,
                              Colors::kIceWhite, true);
  score.finalScore->shadowColor = Colors::kShadow;
  AddLabel(over, "FinalScoreUnit", "METRES CLIMBED", Anchor::Center, {0, 205}, {600, 60}, 44,
           Colors::kIceCyan, true);
  auto& distance = Label("DistanceText", over, "", 40, Anchor::Center, {0, 205}, {400, 60});
  distance.gameObject().SetActive(false);
  screen.distanceText = distance;
  auto& best = Label("BestDistanceText", over, "", 44, Anchor::Center, {0, 120}, {420, 64});
  best.color = kGold;
  screen.bestDistanceText = best;
  GameObject& mark = Control("NewBest", over, Anchor::Center, {290, 420}, {220, 70});
  mark.AddComponent<UIImage>("button.svg", Colors::kCoral).raycastTarget = false;
  AddLabel(mark, "NewBestText", "NEW BEST", Anchor::Center, {0, 2}, {190, 50}, 36,
           Colors::kIceWhite, true);
  mark.SetActive(false);
  screen.newBestMark = mark;
  GameObject& caught = Control("RunFish", over, Anchor::Center, {0, 20}, {520, 100});
  Image("RunFishIcon", caught, "icon_fish.svg", Anchor::Left, {50, 0}, {90, 90});
  screen.collectedFishText =
      Label("RunFishText", caught, "0", 60, Anchor::Left, {190, 0}, {120, 90}, TextAlign::Left);
  Label("RunFishCaption", caught, "caught", 48, Anchor::Left, {370, 0}, {220, 80}, TextAlign::Left);
  built.fish = &Balance("FishBalance", over, "YOUR FISH", "icon_fish.svg", -180, screen.fishText);
  built.gFish =
      &Balance("GFishBalance", over, "GOLDEN FISH", "icon_gfish.svg", 180, screen.gFishText);
  AddCaptionButton(
      over, "PlayAgain", "PLAY AGAIN", Colors::kGreen, Anchor::Center, {0, -330}, {640, 150}, 60,
      [] {
        if (auto* screen = Screen()) screen->Retry();
      },
      "icon_retry.svg");
  AddCaptionButton(
      over, "GameOverHome", "HOME", Colors::kButtonBlue, Anchor::Center, {0, -500}, {640, 140}, 56,
      [] {
        if (auto* screen = Screen()) screen->Menu();
      },
      "icon_home.svg");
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

#include "scenes/MainScreenScene.h"

#include <memory>

#include "menus/CountingLabel.h"
#include "menus/MainScreenManager.h"
#include "menus/NextLifeCountdown.h"
#include "menus/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/io/Settings.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "run/MotionSetting.h"
#include "scenes/CharacterCarousel.h"
#include "scenes/MenuWidgets.h"
#include "scenes/TutorialEntry.h"

namespace floe {
namespace {
using namespace MenuWidgets;
using Manager = MainScreenManager;

MainScreenScene::QuestPanelBuilder& QuestBuilder() {
  static MainScreenScene::QuestPanelBuilder builder;
  return builder;
}

void BuildTopBar(GameObject& canvas, Manager& manager) {
  GameObject& bar = AddRect(canvas, "TopBar", Anchor::Top, {0, -100}, {1080, 140});
  // Lives: the heart with its count and, below, the time until the next life.
  UIText& lives =
      AddCurrencyPill(bar, "Lives", "icon_heart.svg", Anchor::Left, {180, 0}, {290, 104});
  auto& countdown = bar.AddComponent<NextLifeCountdown>();
  countdown.lives = &lives;
  UIText& timer = AddLabel(bar, "NextLife", "", Anchor::Left, {200, -82}, {290, 44}, 34,
                           Colors::kIceWhite, true);
  timer.shadowColor = Colors::kShadow;
  countdown.timer = &timer;
  // Fish and golden fish, each with a plus that opens the shop's fish tab.
  // The pluses are as tall as the pills: a fingertip's size on a tablet's letterboxed screen too.
  UIText& fish =
      AddCurrencyPill(bar, "Fish", "icon_fish.svg", Anchor::Center, {-35, 0}, {310, 104}, 56);
  UIText& goldenFish = AddCurrencyPill(bar, "GoldenFish", "icon_gfish.svg", Anchor::Right,
                                       {-200, 0}, {310, 104}, 66);
  CountingLabel::Attach(fish);
  CountingLabel::Attach(goldenFish);
  manager.fish = &fish;
  manager.Gfish = &goldenFish;
  AddGlyphButton(bar, "FishPlus", "icon_plus.svg", Colors::kGreen, Anchor::Center, {120, 0}, 104,
                 Call(manager, &Manager::OpenShopOnFishTab));
  AddGlyphButton(bar, "GoldenFishPlus", "icon_plus.svg", Colors::kGreen, Anchor::Right, {-58, 0},
                 104, Call(manager, &Manager::OpenShopOnGoldenFishTab));
}

void BuildTitle(GameObject& canvas) {
  UIText& title = AddLabel(canvas, "Title", "FLOE", Anchor::Top, {0, -500}, {1000, 330}, 250,
                           Colors::kIceWhite, true);
  title.shadowColor = Colors::kAbyss;
  title.shadowOffset = {8, -10};
  UIText& tagline = AddLabel(canvas, "Tagline", "Build the ice, climb the sea", Anchor::Top,
                             {0, -660}, {900, 80}, 52, Colors::kIceWhite, true);
  tagline.shadowColor = Colors::kShadow;
}

void BuildPlayAndMenu(GameObject& canvas, Manager& manager) {
  // The character carousel makes it its play/unlock button; it draws its own glyph.
  Button& play =
      AddCaptionButton(canvas, "PlayButton", "PLAY", Colors::kAmber, Anchor::Bottom, {0, 505},
                       {700, 180}, 96, Call(manager, &Manager::DisplayOptions));
  play.gameObject().GetComponent<UIImage>()->color = Color{1, 1, 1, 1};
  play.gameObject().GetComponent<UIImage>()->sprite = "button_play.svg";
  if (GameObject* caption = play.gameObject().FindChild("PlayButtonCaption"))
    caption->GetComponent<RectTransform>()->anchoredPosition.x = 40;  // clear of the glyph
  manager.buyPlayButton = play;
  struct Entry {
    const char* name;
    const char* glyph;
    const char* caption;
    void (Manager::*handler)();
  };
  const Entry entries[] = {
      {"ShopButton", "icon_shop.svg", "Shop", &Manager::Shop},
      {"QuestsButton", "icon_quests.svg", "Quests", nullptr},
      {"LeaderboardButton", "icon_trophy.svg", "Ranks", &Manager::ShowLeaderboardUI},
      {"MoreButton", "icon_settings.svg", "More", &Manager::ToggleExtraOptions}};
  // Tiles with the glyph above the caption, both inside: the whole tile is the target.
  float x = -375;
  for (const Entry& entry : entries) {
    Button& button =
        AddButton(canvas, entry.name, "button.svg", Colors::kButtonBlue, Anchor::Bottom, {x, 265},
                  {210, 240}, entry.handler ? Call(manager, entry.handler) : nullptr);
    AddPicture(button.gameObject(), std::string(entry.name) + "Glyph", entry.glyph, Anchor::Top,
               {0, -84}, {120, 120});
    UIText& caption =
        AddLabel(button.gameObject(), std::string(entry.name) + "Caption", entry.caption,
                 Anchor::Bottom, {0, 46}, {180, 56}, 40, Colors::kIceWhite, true);
    caption.shadowColor = Colors::kShadow;
    x += 250;
  }
}

std::string MotionCaption() {
  return MotionSetting::Reduced() ? "Less motion: ON" : "Less motion: OFF";
}

// The switch for less motion ("ReducedMotion"): no shakes and no tweens, the same game.
void AddMotionSwitch(GameObject& panel, Vector2 at) {
  auto caption = std::make_shared<Ref<UIText>>();
  Button& button = AddCaptionButton(panel, "MotionSwitch", MotionCaption(), Colors::kButtonBlue,
                                    Anchor::Center, at, {460, 120}, 40, [caption] {
                                      MotionSetting::SetReduced(!MotionSetting::Reduced());
                                      if (*caption) (*caption)->SetText(MotionCaption());
                                    });
  *caption = button.gameObject().GetComponentInChildren<UIText>();
}

void BuildExtraOptions(GameObject& canvas, Manager& manager, TutorialOffer& tutorial) {
  // A panel over the screen: a tap around it closes it, so PLAY under it cannot be pressed.
  GameObject& options = GameObject::Create("ExtraOptions", &canvas);
  options.AddComponent<RectTransform>().Stretch();
  AddBackdrop(options, "ExtraOptionsBackdrop", Call(manager, &Manager::ToggleExtraOptions));
  GameObject& panel = AddRect(options, "ExtraOptionsBox", Anchor::Bottom, {245, 870}, {560, 820});
  panel.AddComponent<UIImage>("panel_dialog.svg");
  // The tutorial stays here for whoever wants it again, or said "Later" to the offer.
  AddCaptionButton(panel, "TutorialButton", "Tutorial", Colors::kGreen, Anchor::Center, {0, 300},
                   {460, 120}, 40, [ref = Ref<TutorialOffer>(tutorial)] {
                     if (ref) ref->PlayTutorial();
                   });
  AddMotionSwitch(panel, {0, 150});
  const std::pair<const char*, void (Manager::*)()> rows[] = {
      {"Terms of Service", &Manager::OpenTermsAndConditions},
      {"Privacy Policy", &Manager::OpenPrivacyPolicy},
      {"Quit", &Manager::QuitPressed}};
  float y = 0;
  for (auto [caption, handler] : rows) {
    Color color = handler == &Manager::QuitPressed ? Colors::kCoral : Colors::kButtonBlue;
    AddCaptionButton(panel, std::string(caption) == "Quit" ? "QuitButton" : caption, caption, color,
                     Anchor::Center, {0, y}, {460, 120}, 40, Call(manager, handler));
    y -= 150;
  }
  manager.extraOptionsPanel = options;
  options.SetActive(false);
}

void BuildStartChoice(GameObject& canvas, Manager& manager) {
  GameObject& cancel = GameObject::Create("CancelStartPanel", &canvas);
  cancel.AddComponent<RectTransform>().Stretch();
  AddBackdrop(cancel, "StartBackdrop", Call(manager, &Manager::CancelStartPanel));
  GameObject& dialog = AddDialog(cancel, "StartDialog", "Choose a mode", {0, 100}, {940, 1100});
  AddGlyphButton(dialog, "StartClose", "close.svg", {1, 1, 1, 0}, Anchor::TopRight, {-70, -70}, 110,
                 Call(manager, &Manager::CancelStartPanel));
  manager.cancelStartPanel = cancel;

  bool campaignReady = SceneRegistry::Global().Has("Campaign");
  Button& campaign = AddCaptionButton(canvas, "CampaignButton", "CAMPAIGN", Colors::kButtonBlue,
                                      Anchor::Center, {0, 200}, {760, 230}, 76,
                                      Call(manager, &Manager::OpenCampaignScene), "icon_star.svg");
  campaign.interactable = campaignReady;
  AddLabel(campaign.gameObject(), "CampaignNote", campaignReady ? "80 levels" : "Coming soon",
           Anchor::Bottom, {0, 38}, {600, 50}, 38, Colors::kIceWhite, true);
  manager.campaignButton = campaign.gameObject();

  Button& endless =
      AddCaptionButton(canvas, "EndlessButton", "ENDLESS", Colors::kAmber, Anchor::Center, {0, -90},
                       {760, 230}, 76, Call(manager, &Manager::PlayEndless), "icon_trophy.svg");
  bool locked = Settings::GetInt("TutorialDone") == 0;
  // Under the button on the choice's panel, so that it stays bright while the button is grey.
  UIText& notice = AddLabel(cancel, "UnlockAfterTutorial", "Play the campaign to unlock",
                            Anchor::Center, {0, -265}, {800, 70}, 44, Colors::kIceWhite, true);
  notice.shadowColor = Colors::kShadow;
  if (locked)
    AddPicture(endless.gameObject(), "EndlessLock", "icon_lock.svg", Anchor::TopRight, {-20, -10},
               {120, 120});
  manager.endlessButton = endless.gameObject();
  manager.unlockAfterTutorialText = &notice;
  for (GameObject* hidden : {&cancel, &campaign.gameObject(), &endless.gameObject()})
    hidden->SetActive(false);
}

void BuildQuestPanel(GameObject& canvas, Button& openButton) {
  GameObject& panel = GameObject::Create("QuestPanel", &canvas);
  panel.AddComponent<RectTransform>().Stretch();
  Ref<GameObject> panelRef = panel;
  auto close = [panelRef] {
    if (GameObject* p = panelRef.get()) p->SetActive(false);
  };
  AddBackdrop(panel, "QuestBackdrop", close);
  GameObject& dialog = AddDialog(panel, "QuestDialog", "Daily quests", {0, 0}, {980, 1400});
  AddGlyphButton(dialog, "QuestClose", "close.svg", {1, 1, 1, 0}, Anchor::TopRight, {-70, -70}, 110,
                 close);
  GameObject& content = AddRect(dialog, "QuestContent", Anchor::Center, {0, -60}, {880, 1160});
  openButton.onClick.AddListener([panelRef] {
    if (GameObject* p = panelRef.get()) p->SetActive(true);
  });
  if (QuestBuilder()) {
    QuestBuilder()({panel, content, openButton});
    return;
  }
  UIText& soon = AddLabel(content, "QuestsSoon", "New quests are on their way.\nCome back soon!",
                          Anchor::Center, {0, 0}, {820, 200}, 52, Colors::kIceWhite, true);
  soon.shadowColor = Colors::kShadow;
  panel.SetActive(false);
}

void BuildConsent(GameObject& canvas, Manager& manager) {
  GameObject& consent = GameObject::Create("GDPRPanel", &canvas);
  consent.AddComponent<RectTransform>().Stretch();
  AddBackdrop(consent, "ConsentBackdrop");
  GameObject& dialog = AddDialog(consent, "ConsentDialog", "Welcome to Floe!", {0, 0}, {940, 1240});
  AddPicture(dialog, "ConsentPenguin", "penguin_idle.svg", Anchor::Top, {0, -320}, {240, 240});
  AddLabel(dialog, "ConsentText",
           "We use your data to show adverts\nand a daily reminder. Please read\nand "
           "accept our Terms of Service\nand Privacy Policy to play.",
           Anchor::Center, {0, 20}, {840, 300}, 46);
  AddCaptionButton(dialog, "TermsLink", "Terms of Service", Colors::kButtonBlue, Anchor::Bottom,
                   {-215, 350}, {410, 130}, 38, Call(manager, &Manager::OpenTermsAndConditions));
  AddCaptionButton(dialog, "PrivacyLink", "Privacy Policy", Colors::kButtonBlue, Anchor::Bottom,
                   {215, 350}, {410, 130}, 38, Call(manager, &Manager::OpenPrivacyPolicy));
  AddCaptionButton(dialog, "AcceptButton", "ACCEPT", Colors::kGreen, Anchor::Bottom, {0, 150},
                   {640, 170}, 80, Call(manager, &Manager::AcceptPressed));
  manager.GDPRPanel = consent;
  consent.SetActive(false);  // the manager shows it while consent is missing
}
}  // namespace

void MainScreenScene::SetQuestPanelBuilder(QuestPanelBuilder builder) {
  QuestBuilder() = std::move(builder);
}

void MainScreenScene::Build() {
  // A screen left with time stopped (a paused run) must not freeze the menus.
  Time::SetTimeScale(1);
  SoundManager::CreateObject();  // a copy met later removes itself: the first one stays
  GameObject& canvas = GameObject::Create("MainScreen");
  canvas.AddComponent<Canvas>();
  GameObject& background = GameObject::Create("Background", &canvas);
  background.AddComponent<RectTransform>().Stretch();
  background.AddComponent<UIImage>("menu_background.svg").raycastTarget = false;

  Manager& manager = GameObject::Create("SceneManager").AddComponent<Manager>();
  manager.mainMenuClip = AudioClip::Load("music_loop");
  BuildTopBar(canvas, manager);
  AddSoundSwitches(canvas, manager, {-230, -270}, {-85, -270}, 130);
  BuildTitle(canvas);
  BuildPlayAndMenu(canvas, manager);
  CharacterCarousel::Build(canvas, *manager.buyPlayButton, manager);
  TutorialOffer& tutorial = TutorialEntry::Build(canvas);
  BuildExtraOptions(canvas, manager, tutorial);
  BuildStartChoice(canvas, manager);
  Button* quests = canvas.FindChild("QuestsButton")->GetComponent<Button>();
  BuildQuestPanel(canvas, *quests);
  BuildConsent(canvas, manager);
}

}  // namespace floe

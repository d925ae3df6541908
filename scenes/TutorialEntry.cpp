/*
 * Builds the dialog that offers the tutorial and connects its two buttons to a `TutorialOffer`
 * component, which is returned to the caller with the dialog's panel already set and hidden.
 */
#include "scenes/TutorialEntry.h"

#include "platform/ui/RectTransform.h"
#include "scenes/MenuWidgets.h"

namespace floe {
using namespace MenuWidgets;

TutorialOffer& TutorialEntry::Build(GameObject& canvas) {
  // The component sits on an object of its own and not on the panel, so hiding the panel doesn't
  // make the component inactive with it.
  auto& offer = GameObject::Create("TutorialOfferManager").AddComponent<TutorialOffer>();
  GameObject& panel = GameObject::Create("TutorialOffer", &canvas);
  panel.AddComponent<RectTransform>().Stretch();
  AddBackdrop(panel, "TutorialBackdrop");
  GameObject& dialog = AddDialog(panel, "TutorialDialog", "New to Floe?", {0, 0}, {940, 1100});
  AddPicture(dialog, "TutorialPenguin", "penguin_walk_0.svg", Anchor::Top, {0, -330}, {260, 260});
  AddLabel(dialog, "TutorialText",
           "Dovuzu walks up the ice on his\nown. Learn to build his path in\nthe tutorial: "
           "it takes a minute.",
           Anchor::Center, {0, -20}, {840, 250}, 46);
  AddCaptionButton(dialog, "PlayTutorialButton", "PLAY THE TUTORIAL", Colors::kGreen,
                   Anchor::Bottom, {0, 330}, {720, 170}, 58,
                   Call(offer, &TutorialOffer::PlayTutorial));
  AddCaptionButton(dialog, "LaterButton", "Later", Colors::kButtonBlue, Anchor::Bottom, {0, 150},
                   {460, 130}, 50, Call(offer, &TutorialOffer::Later));
  // The panel handed over is the full-screen root, so showing or hiding it takes the backdrop and
  // the dialog along.
  offer.offerPanel = panel;
  panel.SetActive(false);  // the offer shows it to a player who has not finished the tutorial
  return offer;
}

}  // namespace floe

#include "app/Backends.h"

#include <cstdio>
#include <exception>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/render/screen/WindowPresenter.h"
#include "platform/services/MobileServices.h"
#include "platform/services/overlays/ScreenOverlayPresenter.h"

namespace floe {
namespace {

std::unique_ptr<ScreenPresenter> OpenHeadless(Engine& engine) {
  try {
    return std::make_unique<HeadlessPresenter>(engine);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "floe: cannot draw without a window: %s\n", e.what());
    return nullptr;
  }
}

}  // namespace

std::unique_ptr<ScreenPresenter> OpenBackends(Engine& engine, bool headless) {
  MobileServices::SetPresenter(std::make_unique<ScreenOverlayPresenter>());
  if (headless) return OpenHeadless(engine);
  auto window = WindowPresenter::Open(engine);
  // Without an audio device the game plays on in silence (the mixer logs why once).
  if (window)
    if (auto mixer = MixerAudioBackend::Open()) AudioOutput::Current().SetBackend(std::move(mixer));
  return window;
}

}  // namespace floe

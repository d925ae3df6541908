#pragma once
#include <memory>
#include "platform/audio/AudioBackend.h"
#include "platform/scene/EngineSystem.h"

namespace floe {

// The running engine's sound output: the backend every audio source plays through. Silent until
// the app installs a real one (a window opens the mixer).
class AudioOutput : public EngineSystem {
 public:
  AudioOutput();
  ~AudioOutput() override;
  static AudioOutput& Current();
  AudioBackend& backend() { return *backend_; }
  void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
  void BeginFrame(float unscaledDeltaSeconds) override;

 private:
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace floe

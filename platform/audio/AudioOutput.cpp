#include "platform/audio/AudioOutput.h"

#include "platform/audio/SilentAudioBackend.h"
#include "platform/scene/Engine.h"

namespace floe {

AudioOutput::AudioOutput() : backend_(std::make_unique<SilentAudioBackend>()) {}
AudioOutput::~AudioOutput() = default;

AudioOutput& AudioOutput::Current() {
  return Engine::Current().System<AudioOutput>();
}

void AudioOutput::BeginFrame(float unscaledDeltaSeconds) {
  backend_->Update(unscaledDeltaSeconds);
}

}  // namespace floe

#include "menus/SoundManager.h"

#include "platform/core/Random.h"
#include "platform/scene/EngineSlot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"

namespace floe {

void SoundManager::Awake() {
  if (ClaimSingleton(instance, *this)) EngineSlot<IBlockSounds>::Set(this);
}

void SoundManager::OnDestroy() {
  EngineSlot<IBlockSounds>::Release(this);
  ReleaseSingleton(instance, *this);
}

void SoundManager::ToggleAllSounds(bool muted) {
  ToggleEFX(muted);
  ToggleMusic(muted);
}

void SoundManager::ToggleEFX(bool muted) {
  if (efxSource) efxSource->SetMute(muted);
}

void SoundManager::ToggleMusic(bool muted) {
  if (musicSource) musicSource->SetMute(muted);
}

void SoundManager::PlaySingle(const Clip& clip) {
  if (!efxSource || !clip) return;
  efxSource->clip = clip;
  efxSource->Play();
}

void SoundManager::RandomizeSfx(const std::vector<Clip>& clips) {
  if (!efxSource || clips.empty()) return;
  int index = Random::Range(0, static_cast<int>(clips.size()));
  efxSource->pitch = Random::Range(lowPitchRange, highPitchRange);
  PlaySingle(clips[static_cast<std::size_t>(index)]);
}

GameObject& SoundManager::CreateObject() {
  GameObject& object = GameObject::Create("SoundManager");
  auto& efx = object.AddComponent<AudioSource>(AudioSource::Output::Effects);
  auto& music = object.AddComponent<AudioSource>(AudioSource::Output::Music);
  music.loop = true;
  auto& manager = object.AddComponent<SoundManager>();
  manager.efxSource = efx;
  manager.musicSource = music;
  manager.startDragIceBlockSoundClip = AudioClip::Load("drag_start");
  manager.stopDragWithoutSnapIceBlockSoundClip = AudioClip::Load("drop");
  manager.snapIceBlockSoundClip = AudioClip::Load("snap");
  manager.rotateIceBlockSoundClip = AudioClip::Load("rotate");
  manager.collectStar = AudioClip::Load("collect");
  return object;
}

}  // namespace floe

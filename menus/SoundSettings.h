#pragma once
#include <string_view>

namespace floe {

// The one place where the stored sound settings meet the sound manager. Two independent
// pairs of switches exist: the screens' effects and music switches ("EFXMuted",
// "MusicMuted"; the run screen's single switch writes both) and the mute-everything button
// ("Muted"), which `ToggleVolume` applies to both sources and `AudioManager` only stores.
// Every function that applies a value does nothing to the sources while no sound manager
// exists; the stored value is what the next screen applies.
class SoundSettings {
 public:
  static constexpr std::string_view kEffectsMuted = "EFXMuted";
  static constexpr std::string_view kMusicMuted = "MusicMuted";
  static constexpr std::string_view kAllMuted = "Muted";

  // A non-zero stored value means muted; a missing one reads as 0.
  static bool Muted(std::string_view key);
  // Flips the stored value between 0 and 1 and returns whether it is now muted.
  static bool FlipStored(std::string_view key);

  // The screens' switches: applies "EFXMuted" to the effects source and "MusicMuted" to the
  // music source.
  static void ApplyScreenSwitches();
  static void ApplyEffects(bool muted);
  static void ApplyMusic(bool muted);
  // The mute-everything flag, applied to both sources.
  static void ApplyAll(bool muted);

  // The run screen's single switch: stores and applies both screen switches at once.
  static void SetScreenSwitches(bool muted);

  // Flips the stored switch and applies it; returns whether it is now muted.
  static bool ToggleEffects();
  static bool ToggleMusic();
  static bool ToggleAll();
};

}  // namespace floe

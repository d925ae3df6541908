#pragma once

namespace floe {

// The build's settings for the mobile-services package.
struct MobileServicesSettings {
  static constexpr const char* kMaxDistanceLeaderboard = "Max Distance";
  static constexpr const char* kMaxDistanceLeaderboardId = "floe_leaderboard_max_distance";
  static constexpr const char* kTermsAndConditionsUrl = "https://floe-game.example/terms";
  static constexpr const char* kPrivacyPolicyUrl = "https://floe-game.example/privacy";

  // Declares the game's leaderboards with their platform identifiers.
  static void Apply();
  // Applies the settings, then initialises the runtime. For the components that start it.
  static void InitializeRuntime();
};

}  // namespace floe

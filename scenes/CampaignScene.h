#pragma once

namespace floe {

// The "Campaign" scene: the map of the campaign's level buttons (number, stars, lock) scrolled
// to the level to play next, the level-start panel, the lives with the time until the next one,
// the golden fish, the extra-lives panel and the sound switches.
namespace CampaignScene {
constexpr const char* kName = "Campaign";
void Build();
}  // namespace CampaignScene

}  // namespace floe

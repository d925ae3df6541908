#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "bot/CampaignPlay.h"

namespace floe {

// Plays campaign level files side by side in worker processes, a fresh one for each file
// (forked from this one, so a level plays the same whichever levels went before and however
// many play at once), at most `workers` at a time; each sends one line back through a pipe.
// The results come back by the files' index; a file that could not be read comes back with
// `attempts` -1, and a worker that died leaves its level out.
class CampaignWorkers {
 public:
  static std::map<std::size_t, CampaignPlay::Summary> Play(const std::vector<std::string>& files,
                                                           const CampaignPlay::Options& options,
                                                           std::size_t workers);
  // Two thirds of the machine's cores (the rest for whatever else runs), at least one and at
  // most kMaxWorkers.
  static std::size_t DefaultWorkers();
  static constexpr std::size_t kMaxWorkers = 10;
};

}  // namespace floe

#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "bot/CampaignPlay.h"

namespace floe {

// Plays campaign level files side by side in worker processes: the levels are independent and
// each attempt has an engine of its own, so each worker plays every n-th file and sends one
// line a level back through a pipe. The results come back by the files' index; a file that
// could not be read comes back with `attempts` -1, and a worker that died leaves its levels out.
class CampaignWorkers {
 public:
  static std::map<std::size_t, CampaignPlay::Summary> Play(const std::vector<std::string>& files,
                                                           const CampaignPlay::Options& options,
                                                           std::size_t workers);
  // Half the machine's cores, at least one and at most kMaxWorkers.
  static std::size_t DefaultWorkers();
  static constexpr std::size_t kMaxWorkers = 6;
};

}  // namespace floe

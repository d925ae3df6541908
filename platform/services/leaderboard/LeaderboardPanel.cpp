#include "platform/services/leaderboard/LeaderboardPanel.h"

namespace floe {

Overlay LeaderboardPanel::Build(const LeaderboardView& view) {
  Overlay panel = Overlay::Make(OverlayKind::Leaderboard, view.leaderboardName);
  if (!view.reached)
    panel.message = kOffline;
  else if (view.top.empty())
    panel.message = kNoScoresYet;
  for (const LeaderboardEntry& entry : view.top)
    panel.rows.push_back({std::to_string(entry.rank) + ". " + entry.name,
                          std::to_string(entry.score), entry.isLocalPlayer});
  std::string you = "You";
  if (view.localRank) you += " #" + std::to_string(*view.localRank);
  panel.rows.push_back({you + ": " + view.localName,
                        view.localScore ? std::to_string(*view.localScore) : kNoScore, true});
  return panel;
}

}  // namespace floe

#include "app/SubmissionRecording.h"

#include "platform/core/Base64.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"
#include "progress/SaveSystem.h"

namespace floe {

void SubmissionRecording::Keep(LoopOptions& loop) {
  loop.keepRecording = true;
  // An empty file would leave a header line without its value.
  if (auto player = FileSystem::ReadFile(SaveSystem::PlayerFilePath()); player && !player->empty())
    loop.recordingHeader.emplace_back("player", Base64::Encode(*player));
  if (auto settings = FileSystem::ReadFile(Engine::Current().dataDir() + "/settings.json");
      settings && !settings->empty())
    loop.recordingHeader.emplace_back("settings", Base64::Encode(*settings));
}

}  // namespace floe

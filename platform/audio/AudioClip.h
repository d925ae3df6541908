#pragma once
#include <memory>
#include <string>

namespace floe {

// A sound loaded from a WAV file under the assets' "sounds" folder.
struct AudioClip {
  std::string name;
  std::string path;
  float lengthSeconds = 0;
  // The clip named `name` ("snap" -> sounds/snap.wav); null when the file is missing or bad.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
};

}  // namespace floe

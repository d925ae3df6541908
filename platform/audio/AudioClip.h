#pragma once
#include <memory>
#include <string>

namespace floe {

// A sound loaded from an Ogg Vorbis file under the assets' "sounds" folder.
struct AudioClip {
  std::string name;
  std::string path;
  float lengthSeconds = 0;
  // The clip named `name` ("snap" -> sounds/snap.ogg); null when the file is missing or bad.
  // A browser fetches the music after the first frame: there a missing file is a clip still on
  // its way (of length 0), which the mixer plays once it has come.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  // Length in seconds of an Ogg Vorbis stream (its last granule position over its sample rate),
  // or a negative value when `bytes` is not one.
  static float OggLength(const std::string& bytes);
};

}  // namespace floe

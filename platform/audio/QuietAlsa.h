#pragma once

namespace floe {

// While one lives, the ALSA library (which SDL's audio driver loads) keeps its error messages
// to itself instead of printing them on stderr. Opening the audio device on a machine without a
// sound card makes ALSA print a screenful of configuration errors before SDL reports the one
// failure the game logs; the game says that in one line of its own. Where ALSA is not
// installed (or in the browser) it does nothing.
class QuietAlsa {
 public:
  QuietAlsa();
  ~QuietAlsa();
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

  // Whether ALSA's messages are being held back (ALSA was found).
  bool active() const { return library_ != nullptr; }

 private:
  void* library_ = nullptr;  // our own reference to libasound, released by the destructor
};

}  // namespace floe

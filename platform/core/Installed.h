#pragma once
#include <stdexcept>

namespace floe {

// The instance of a service (the frame's input, the log, the settings...) that the running
// engine installed, so that a static facade such as Input or Debug reaches it without knowing
// the engine. The engine owns the instance; an Install lasts as long as the owner keeps it.
template <class T>
class Installed {
 public:
  static bool Has() { return instance_ != nullptr; }
  static T& Get() {
    if (!instance_) throw std::logic_error("no engine is running");
    return *instance_;
  }

  // Makes `instance` the current one until destroyed, then restores the previous one.
  class Install {
   public:
    explicit Install(T& instance) : previous_(instance_) { instance_ = &instance; }
    ~Install() { instance_ = previous_; }
    Install(const Install&) = delete;
    Install& operator=(const Install&) = delete;

   private:
    T* previous_;
  };

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace floe

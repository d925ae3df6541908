#include "platform/audio/QuietAlsa.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#define FLOE_HAS_ALSA 1
#endif

namespace floe {

#ifdef FLOE_HAS_ALSA
namespace {
// ALSA's own types (alsa/error.h), declared here so that nothing links against it: SDL loads
// the library itself, and a handler set through our reference is the one SDL's copy uses.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

SetAlsaErrorHandler Setter(void* library) {
  return reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
}
}  // namespace

QuietAlsa::QuietAlsa() {
  library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library_) return;
  if (SetAlsaErrorHandler set = Setter(library_)) {
    set(&SayNothing);
  } else {
    dlclose(library_);
    library_ = nullptr;
  }
}

QuietAlsa::~QuietAlsa() {
  if (!library_) return;
  // Later errors (a device lost while playing) are ALSA's to report again.
  if (SetAlsaErrorHandler set = Setter(library_)) set(nullptr);
  dlclose(library_);
}
#else
QuietAlsa::QuietAlsa() = default;
QuietAlsa::~QuietAlsa() = default;
#endif

}  // namespace floe

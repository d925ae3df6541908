#include "platform/io/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace floe {

void BrowserStorage::Persist() {
#ifdef __EMSCRIPTEN__
  // web/page.js queues the copy: one runs at a time, and a request during one runs after it.
  EM_ASM(if (Module.floeSyncStorage) Module.floeSyncStorage(););
#endif
}

}  // namespace floe

#pragma once

namespace floe {

// In the browser the data directory is a folder in memory that the page copies to the
// browser's IndexedDB when asked; on the desktop every completed write is already on disk.
class BrowserStorage {
 public:
  // Asks the page to store the data directory as it is now. Called after each completed
  // replace or rename, so the stored copy only ever holds whole files. Returns at once.
  static void Persist();
};

}  // namespace floe

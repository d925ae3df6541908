#pragma once
#include <string>

namespace floe {

// Pages opened in the browser.
class Browser {
 public:
  // Opens a page address in the browser; false when the system could not open it.
  static bool OpenURL(const std::string& url);
};

}  // namespace floe

#pragma once
// A JSON text that does not describe a save record; the message names the offending member.

#include <stdexcept>

namespace floe {

class SaveJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace floe

#pragma once

#include <stdexcept>

namespace floe {

// Raised for a stream that cannot be read or a graph that cannot be written; the message says
// what was wrong and where.
class NrbfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace floe

#pragma once
// Counts the heap allocations of the benchmark program: every operator new of the process
// goes through the counter (AllocationCounter.cpp replaces the global one), so a benchmark can
// report how many allocations one iteration makes.

#include <cstdint>

namespace floe {

class AllocationCounter {
 public:
  // Allocations made by the whole program so far.
  static uint64_t Count();
};

}  // namespace floe

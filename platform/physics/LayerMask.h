#pragma once
#include <cstdint>

namespace floe {

// A set of physics layers: bit n stands for layer n (0 to 15).
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xFFFF;
constexpr LayerMask LayerBit(int layer) {
  return LayerMask{1} << layer;
}

}  // namespace floe

#pragma once
// Scratch memory for the short-lived tables of one read or write: a buffer kept inside the
// object that uses it (so on the stack), handed out front to back and never reused, and the
// heap once it is full. Reading or writing a save file thus allocates only what it returns.
// (The standard's memory resources would do, but not every library the game is built with has
// them yet: the browser build's does not.)

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace floe {

class NrbfArena {
 public:
  NrbfArena() = default;
  NrbfArena(const NrbfArena&) = delete;
  NrbfArena& operator=(const NrbfArena&) = delete;

  void* Allocate(size_t bytes, size_t alignment) {
    size_t at = (used_ + alignment - 1) / alignment * alignment;
    if (at + bytes <= sizeof buffer_) {
      used_ = at + bytes;
      return buffer_ + at;
    }
    return ::operator new(bytes);
  }

  // Memory of the buffer is given back with the arena; only the heap's is freed here.
  void Deallocate(void* memory) {
    auto* byte = static_cast<std::byte*>(memory);
    if (byte >= buffer_ && byte < buffer_ + sizeof buffer_) return;
    ::operator delete(memory);
  }

 private:
  alignas(std::max_align_t) std::byte buffer_[4096];
  size_t used_ = 0;
};

// A standard allocator over an arena, for the containers of one read or write. The arena is
// kept by pointer and must outlive them.

template <class T>
class NrbfArenaAllocator;

// A vector whose memory comes from an arena.
template <class T>
using NrbfArenaVector = std::vector<T, NrbfArenaAllocator<T>>;
template <class T>
class NrbfArenaAllocator {
 public:
  using value_type = T;

  explicit NrbfArenaAllocator(NrbfArena* arena) : arena_(arena) {}
  template <class U>
  NrbfArenaAllocator(const NrbfArenaAllocator<U>& other) : arena_(other.arena()) {}

  // Without an arena, the heap.
  T* allocate(size_t count) {
    if (arena_ == nullptr) return static_cast<T*>(::operator new(count * sizeof(T)));
    return static_cast<T*>(arena_->Allocate(count * sizeof(T), alignof(T)));
  }
  void deallocate(T* memory, size_t) {
    if (arena_ == nullptr) return ::operator delete(memory);
    arena_->Deallocate(memory);
  }

  NrbfArena* arena() const { return arena_; }
  template <class U>
  bool operator==(const NrbfArenaAllocator<U>& other) const {
    return arena_ == other.arena();
  }

 private:
  NrbfArena* arena_;
};

}  // namespace floe

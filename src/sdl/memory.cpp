#include "sdl/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace sdl {
namespace {

constexpr int kMebibyte = 1 << 20;
constexpr std::size_t kHugePage = std::size_t{2} * kMebibyte;

#ifdef __GLIBC__
// Grows the heap by what start-up is going to use, in huge pages, and lets it stay that large.
void ReserveStartUpHeap() {
  constexpr int kReserve = 30 * kMebibyte;
  mallopt(M_MMAP_THRESHOLD, kReserve + kMebibyte);
  mallopt(M_TRIM_THRESHOLD, kReserve + kMebibyte);
  const std::unique_ptr<void, decltype(&std::free)> reserve(std::malloc(kReserve), std::free);
  if (reserve) PreferHugePages(reserve.get(), kReserve);
}

// glibc raises its threshold to the largest block freed so far, and would then keep about 100 MiB of
// dead pictures in its heaps. A fixed threshold gives each back to the system.
void ReturnLargeBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, kMebibyte); }

// The driver paints on a thread a core, and glibc would give each of them a heap of its own that keeps
// what it once held: 15 to 20 MiB more after a visit to every screen. Two heaps serve them all.
void ShareHeapsBetweenThreads() {
  constexpr int kHeaps = 2;
  if (std::getenv("MALLOC_ARENA_MAX") == nullptr) mallopt(M_ARENA_MAX, kHeaps);
}
#endif

}  // namespace

void PreferHugePages(void* block, std::size_t bytes) {
  if (std::align(kHugePage, kHugePage, block, bytes)) {
    madvise(block, bytes - bytes % kHugePage, MADV_HUGEPAGE);
  }
}

void ReturnFreePages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void TuneHeap() {
#ifdef __GLIBC__
  static std::once_flag once;
  std::call_once(once, [] {
    ShareHeapsBetweenThreads();
    ReserveStartUpHeap();
    ReturnLargeBlocksWhenFreed();
  });
#endif
}

}  // namespace sdl

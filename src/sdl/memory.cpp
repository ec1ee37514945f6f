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
#endif

}  // namespace

void PreferHugePages(void* block, std::size_t bytes) {
  if (std::align(kHugePage, kHugePage, block, bytes)) {
    madvise(block, bytes - bytes % kHugePage, MADV_HUGEPAGE);
  }
}

void TuneHeap() {
#ifdef __GLIBC__
  static std::once_flag once;
  std::call_once(once, [] {
    ReserveStartUpHeap();
    ReturnLargeBlocksWhenFreed();
  });
#endif
}

}  // namespace sdl

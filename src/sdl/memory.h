#pragma once

#include <cstddef>

// Pictures and the graphics driver take memory by the megabyte, and the system hands it over page by page.
// That lasts longer than decoding does, above all in a virtual machine.
namespace sdl {

// For a large block that has not been touched yet.
void PreferHugePages(void* block, std::size_t bytes);
// Hands the pages that the heaps hold free back to the system: freed blocks below the size that glibc maps
// apart stay resident otherwise, 20 MiB and more after a visit to every screen. It takes about a millisecond.
void ReturnFreePages();
// Readies the heap for a graphics driver, its threads and its textures, before any thread starts. Only the
// first call does anything.
void TuneHeap();

}  // namespace sdl

/*
 * Hands out memory with an inaccessible page on either side, so that an overrun faults at once.
 * Map() takes a spare mapping of the same usable size or makes a new one, and Release gives it
 * back to the spares or to the system.
 */
#include "tests/support/guarded_buffer.h"

#include <sys/mman.h>

#include <map>
#include <new>

namespace kroqw::testing {
namespace {

constexpr size_t kPage = 4096;
constexpr size_t kLargestReused = 64 * kPage;

void Unmap(uint8_t* pages, size_t usable) { munmap(pages - kPage, usable + 2 * kPage); }

// The sweeps make millions of small buffers, so their mappings are kept for the next one of that size.
struct Spares : std::multimap<size_t, uint8_t*> {
  ~Spares() {
    for (const auto& [usable, pages] : *this) Unmap(pages, usable);
  }
};
// One per thread, so no lock is needed; a mapping joins the spares of the thread that releases it.
thread_local Spares spares;

uint8_t* Map(size_t usable) {
  if (const auto spare = spares.extract(usable)) return spare.mapped();
  void* mapping = mmap(nullptr, usable + 2 * kPage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  uint8_t* pages = static_cast<uint8_t*>(mapping) + kPage;
  // With no usable bytes the two guard pages meet, and any access through the pointer faults.
  if (usable > 0 && mprotect(pages, usable, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
  return pages;
}

}  // namespace

GuardedBuffer::GuardedBuffer(size_t size, Flush flush) : pages_(nullptr, Release{}) {
  const size_t usable = (size + kPage - 1) / kPage * kPage;
  pages_ = {Map(usable), Release{usable}};
  // For 5000 bytes flush at the end, 8192 are usable and the data starts at byte 3192.
  bytes_ = {pages_.get() + (flush == Flush::AtEnd ? usable - size : 0), size};
}

void GuardedBuffer::Release::operator()(uint8_t* pages) const {
  if (usable <= kLargestReused) {
    spares.emplace(usable, pages);
  } else {
    Unmap(pages, usable);
  }
}

}  // namespace kroqw::testing

#include "frame/entry.h"

namespace kroqw {

int32_t LibraryEntry(void* /*module*/, EntryReason /*reason*/, void* /*reserved*/) { return 1; }

namespace {

// This loader has no module handle to pass, and does not announce threads.
[[gnu::constructor]] void OnLoad() { LibraryEntry(nullptr, EntryReason::ProcessAttach, nullptr); }
[[gnu::destructor]] void OnUnload() { LibraryEntry(nullptr, EntryReason::ProcessDetach, nullptr); }

}  // namespace
}  // namespace kroqw

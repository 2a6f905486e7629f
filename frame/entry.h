// The routine that runs when the library is loaded and unloaded.
#pragma once

#include <cstdint>

namespace kroqw {

enum class EntryReason : uint32_t { ProcessDetach, ProcessAttach, ThreadAttach, ThreadDetach };

// Returns 1, for success: the library has nothing to set up or tear down.
int32_t LibraryEntry(void* module, EntryReason reason, void* reserved);

}  // namespace kroqw

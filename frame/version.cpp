#include "kroqw/version.h"

// The numbers come from the build. Its build number is written as 0x and eight lowercase digits.
#define KROQW_QUOTE(text) #text
#define KROQW_VERSION_TEXT(major, minor, patch, build) \
  KROQW_QUOTE(major) "." KROQW_QUOTE(minor) "." KROQW_QUOTE(patch) " (r" KROQW_QUOTE(build) ")"

const LibraryVersion* kroqwGetLibVersion() {
  static constexpr LibraryVersion kVersion = {
      .majorVersion = KROQW_MAJOR,
      .minorVersion = KROQW_MINOR,
      .patchVersion = KROQW_PATCH,
      .buildNumber = KROQW_BUILD,
      .variantCode = "q3",
      .libraryName = "kroQW SSE3 (q3)",
      .versionText = KROQW_VERSION_TEXT(KROQW_MAJOR, KROQW_MINOR, KROQW_PATCH, KROQW_BUILD),
      .buildDate = __DATE__,
  };
  return &kVersion;
}

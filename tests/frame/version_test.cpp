/*
 * Checks that the version record agrees with itself, text against numbers, and that the library's
 * entry point reports success when a process attaches.
 */
#include "kroqw/version.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "frame/entry.h"

namespace kroqw {
namespace {

TEST(Version, TextsAgreeWithTheNumbers) {
  const LibraryVersion* v = kroqwGetLibVersion();
  EXPECT_EQ(v, kroqwGetLibVersion());
  // The explicit length keeps both zero bytes in the comparison, which would otherwise end after
  // q3.
  EXPECT_EQ(std::string(v->variantCode, 4), std::string("q3\0\0", 4));
  EXPECT_STREQ(v->libraryName, "kroQW SSE3 (q3)");

  char text[64];
  std::snprintf(text, sizeof text, "%d.%d.%d (r0x%08x)", v->majorVersion, v->minorVersion, v->patchVersion,
                v->buildNumber);
  EXPECT_STREQ(v->versionText, text);
  EXPECT_THAT(v->buildDate, ::testing::MatchesRegex("[A-Z][a-z]{2} [ 123][0-9] [0-9]{4}"));
}

TEST(LibraryEntry, Succeeds) { EXPECT_EQ(LibraryEntry(nullptr, EntryReason::ProcessAttach, nullptr), 1); }

}  // namespace
}  // namespace kroqw

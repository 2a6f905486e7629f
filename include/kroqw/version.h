/* Which build of the library is loaded. */
#ifndef KROQW_VERSION_H
#define KROQW_VERSION_H

#include "types.h"

typedef struct LibraryVersion {
  int32_t majorVersion;
  int32_t minorVersion;
  int32_t patchVersion;
  int32_t buildNumber;
  char variantCode[4];     /* the processor variant, "q3" */
  const char* libraryName; /* "kroQW SSE3 (q3)" */
  const char* versionText; /* the four numbers, as in "1.2.3 (r0x0000002a)" */
  const char* buildDate;   /* as in "Mar  7 2027" */
} LibraryVersion;

/* Returns the constant version record, the same pointer on every call. Never fails. */
KRO_API const LibraryVersion* kroqwGetLibVersion(void);

#endif

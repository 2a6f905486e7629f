/* Pictures for the examples: bytes R G B, rows without padding. Every function exits on failure. */
#ifndef KROQW_EXAMPLES_PICTURE_H
#define KROQW_EXAMPLES_PICTURE_H

#include <kroqw.h>
#include <stddef.h>

typedef struct Picture {
  ImageSize size;
  int step;
  uint8_t* pixels; /* for free() */
} Picture;

void* Allocate(size_t bytes); /* zeroed */
void Check(Status status);    /* warnings pass */

Picture NewPicture(ImageSize size);
Picture DrawTestCard(ImageSize size);
Picture ReadPng(const char* path);
void WritePng(const Picture* picture, const char* path);

#endif

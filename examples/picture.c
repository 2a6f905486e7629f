/*
 * Makes, reads and writes the RGB pictures of the examples, and ends the program with a message
 * when something fails. Pixel memory comes zeroed from Allocate through NewPicture, and the caller
 * frees it. The test card is a formula over coordinates from 0 to 1, so it can be drawn at any
 * size.
 */
#include "picture.h"

#include <math.h>
#include <png.h>
#include <stdio.h>
#include <stdlib.h>

static void Fail(const char* subject, const char* problem) {
  fprintf(stderr, "%s: %s\n", subject, problem);
  exit(EXIT_FAILURE);
}

void* Allocate(size_t bytes) {
  /* The extra byte keeps a request for 0 bytes from returning null, which would look like a lack
     of memory. */
  void* memory = calloc(bytes + 1, 1);
  if (!memory) Fail("calloc", "out of memory");
  return memory;
}

void Check(Status status) {
  if (status >= StatusOk) return;
  fprintf(stderr, "kroQW returned status %d\n", (int)status);
  exit(EXIT_FAILURE);
}

Picture NewPicture(ImageSize size) {
  const Picture picture = {size, 3 * size.width, Allocate((size_t)3 * size.width * size.height)};
  return picture;
}

/* Colour bars, above a hue sweep that fades to grey, above rings that grow ever finer. */
static double TestCard(int channel, double x, double y) {
  static const int kBitOfBar[] = {2, 4, 1};
  /* A set bit darkens its channel: bar 0 is white, bar 3 (binary 011) loses red and blue and is
     green, bar 7 is nearly black. */
  if (y < 0.3) return (int)(8 * x) & kBitOfBar[channel] ? 0.05 : 0.9;
  /* The hue has full strength down to y = 0.4, then fades until only the grey level x is left at
     0.7. */
  if (y < 0.7) return x + (0.5 + 0.5 * cos(6.283 * (x - channel / 3.0)) - x) * fmin(1, (0.7 - y) / 0.3);
  return 0.5 + 0.45 * cos(200 * (x * x + (y - 0.85) * (y - 0.85)));
}

Picture DrawTestCard(ImageSize size) {
  const Picture picture = NewPicture(size);
  uint8_t* sample = picture.pixels;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      for (int k = 0; k < 3; ++k)
        *sample++ = (uint8_t)lround(255 * TestCard(k, 1.0 * x / size.width, 1.0 * y / size.height));
    }
  }
  return picture;
}

Picture ReadPng(const char* path) {
  png_image png = {.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&png, path)) Fail(path, png.message);
  png.format = PNG_FORMAT_RGB;
  /* The size is known only after the header has been read. */
  const Picture picture = NewPicture((ImageSize){(int32_t)png.width, (int32_t)png.height});
  if (!png_image_finish_read(&png, NULL, picture.pixels, picture.step, NULL)) Fail(path, png.message);
  return picture;
}

void WritePng(const Picture* picture, const char* path) {
  png_image png = {.version = PNG_IMAGE_VERSION,
                   .width = picture->size.width,
                   .height = picture->size.height,
                   .format = PNG_FORMAT_RGB};
  if (!png_image_write_to_file(&png, path, 0, picture->pixels, picture->step, NULL)) Fail(path, png.message);
}

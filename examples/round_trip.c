/* Sends a picture through YCbCr 4:2:0 and back, and says what that cost.
 * usage: round_trip OUTPUT.png [INPUT.png] */
#include <kroqw.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include "picture.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    fprintf(stderr, "usage: %s OUTPUT.png [INPUT.png]\n", argv[0]);
    return EXIT_FAILURE;
  }
  const Picture before = argc == 3 ? ReadPng(argv[2]) : DrawTestCard((ImageSize){960, 540});

  /* 4:2:0 has whole 2 x 2 blocks only. */
  const ImageSize size = {before.size.width & ~1, before.size.height & ~1};
  const size_t pixels = (size_t)size.width * size.height;
  const Picture after = NewPicture(size);
  uint8_t* const frame = Allocate(pixels + pixels / 2);
  uint8_t* const planes[3] = {frame, frame + pixels, frame + pixels + pixels / 4};
  const int steps[3] = {size.width, size.width / 2, size.width / 2};

  Check(kroiRGBToYCbCr420_8u_C3P3R(before.pixels, before.step, planes, steps, size));
  Check(kroiYCbCr420ToRGB_8u_P3C3R((const uint8_t* const*)planes, steps, after.pixels, after.step, size));
  WritePng(&after, argv[1]);

  double squares = 0;
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    for (int k = 0; k < after.step; ++k)
      squares += pow(after.pixels[y * after.step + k] - before.pixels[y * before.step + k], 2);
  }
  const double error = sqrt(squares / (3.0 * pixels));
  printf("%s %s\n", kroqwGetLibVersion()->libraryName, kroqwGetLibVersion()->versionText);
  printf("%d x %d through 4:2:0 and back: RMS error %.2f, PSNR %.1f dB, written to %s\n", size.width, size.height,
         error, 20 * log10(255 / error), argv[1]);

  free(frame);
  free(after.pixels);
  free(before.pixels);
  return EXIT_SUCCESS;
}

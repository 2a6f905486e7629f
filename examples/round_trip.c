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
  if (argc == 3)
    printf("Read %s, %d x %d pixels.\n", argv[2], before.size.width, before.size.height);
  else
    printf(
        "Drew the built-in test card: %d x %d pixels of colour bars, colour ramps and fine rings.\n"
        "(Give a PNG file to convert a picture of your own.)\n",
        before.size.width, before.size.height);

  /* 4:2:0 has whole 2 x 2 blocks only. */
  const ImageSize size = {before.size.width & ~1, before.size.height & ~1};
  /* Clearing the lowest bit makes 961 x 541 into 960 x 540, so an odd last column or row is left
     out. */
  if (size.width != before.size.width || size.height != before.size.height)
    printf("Kept %d x %d of them: 4:2:0 takes whole blocks of 2 x 2 pixels.\n", size.width, size.height);
  const size_t pixels = (size_t)size.width * size.height;
  const Picture after = NewPicture(size);
  /* One luma byte a pixel and two chroma planes of a quarter each: 960 x 540 needs 518400 + 2 *
     129600 = 777600 bytes. */
  uint8_t* const frame = Allocate(pixels + pixels / 2);
  /* All three planes point into frame, so one free() releases them. */
  uint8_t* const planes[3] = {frame, frame + pixels, frame + pixels + pixels / 4};
  const int steps[3] = {size.width, size.width / 2, size.width / 2};

  /* The step is still that of the uncropped picture, while size limits what is read of each row. */
  Check(kroiRGBToYCbCr420_8u_C3P3R(before.pixels, before.step, planes, steps, size));
  /* C does not add the inner const by itself, hence the cast. */
  Check(kroiYCbCr420ToRGB_8u_P3C3R((const uint8_t* const*)planes, steps, after.pixels, after.step, size));
  WritePng(&after, argv[1]);
  printf(
      "Converted it from RGB to YCbCr 4:2:0 and back. 4:2:0 keeps the brightness of every pixel, but the colour\n"
      "of each 2 x 2 block only.\n");
  printf("Wrote the picture that came back to %s\n", argv[1]);

  double squares = 0;
  int largest = 0;
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    for (int k = 0; k < after.step; ++k) {
      /* Each picture is indexed with its own step, as they differ when a column was dropped. The
         bytes are promoted to int, so the difference can be negative before abs(). */
      const int difference = abs(after.pixels[y * after.step + k] - before.pixels[y * before.step + k]);
      squares += (double)difference * difference;
      if (difference > largest) largest = difference;
    }
  }
  /* The mean is over samples, three for each pixel kept. */
  const double error = sqrt(squares / (3.0 * pixels));
  /* PSNR compares the error with the full range of 255: an error of 2.55 levels gives 20 *
     log10(100) = 40 dB. */
  printf(
      "Error: its red, green and blue samples moved by %.2f levels of 255 as a root mean square (PSNR %.1f dB),\n"
      "and by %d at most.\n",
      error, 20 * log10(255 / error), largest);
  printf("Library: %s %s\n", kroqwGetLibVersion()->libraryName, kroqwGetLibVersion()->versionText);

  free(frame);
  free(after.pixels);
  free(before.pixels);
  return EXIT_SUCCESS;
}

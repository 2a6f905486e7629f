/* Draws the README's picture: a row of colour models, a row of dithers and a row of demosaics.
 * usage: gallery OUTPUT.png */
#include <kroqw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "picture.h"

enum { kWidth = 216, kHeight = 144, kGap = 6, kColumns = 4, kRows = 3 };
enum { kPixels = kWidth * kHeight, kStep = 3 * kWidth };

static const ImageSize kSize = {kWidth, kHeight};
static const ImageRect kWhole = {0, 0, kWidth, kHeight};

static uint8_t* Cell(const Picture* sheet, int row, int column) {
  /* Gives the top left byte of a cell; its rows lie sheet->step apart. With a step of 2646, row 1
     and column 2 start at 150 * 2646 + 3 * 2 * 222 = 398232. */
  return sheet->pixels + (row * (kHeight + kGap)) * sheet->step + 3 * column * (kWidth + kGap);
}

/* The card, then its grey, and its HSV and Lab samples shown as if they were R, G and B. */
static void DrawModels(const Picture* sheet, const uint8_t* card) {
  static uint8_t gray[kPixels];
  /* Copied row by row, because a row is 648 bytes in the card but 2646 in the sheet. */
  for (int y = 0; y < kHeight; ++y) memcpy(Cell(sheet, 0, 0) + y * sheet->step, card + y * kStep, kStep);
  Check(kroiRGBToGray_8u_C3C1R(card, kStep, gray, kWidth, kSize));
  /* The sheet holds three bytes a pixel, so the single grey channel has to be spread over them. */
  Check(kroiGrayToRGB_8u_C1C3R(gray, kWidth, Cell(sheet, 0, 1), sheet->step, kSize));
  Check(kroiRGBToHSV_8u_C3R(card, kStep, Cell(sheet, 0, 2), sheet->step, kSize));
  Check(kroiRGBToLab_8u_C3R(card, kStep, Cell(sheet, 0, 3), sheet->step, kSize));
}

/* Two levels a channel. */
static void DrawDithers(const Picture* sheet, const uint8_t* card) {
  const DitherType methods[kColumns] = {DitherNone, DitherBayer, DitherFloydSteinberg, DitherStucki};
  for (int k = 0; k < kColumns; ++k) {
    int bytes;
    /* The size is asked for again for each method, with the same arguments as the call that uses
       the buffer. */
    Check(kroiReduceBitsGetBufferSize(ChannelLayoutC3, kSize, 0, methods[k], &bytes));
    uint8_t* const buffer = Allocate(bytes);
    Check(kroiReduceBits_8u_C3R(card, kStep, Cell(sheet, 1, k), sheet->step, kSize, 0, methods[k], 2, buffer));
    free(buffer);
  }
}

/* What a sensor with an RGGB filter would see, then the three methods. */
static void DrawDemosaics(const Picture* sheet, const uint8_t* card) {
  enum { kBufferStep = kWidth + 6 };
  static uint8_t mosaic[kPixels], bgra[kPixels][4], buffer[30 * kBufferStep];
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      /* Picks red where x and y are even, blue where both are odd, and green elsewhere. At x = 3,
         y = 1 it is 9 + 1 + 1 = 11, the blue of pixel 3. */
      const int sample = 3 * x + x % 2 + y % 2;
      /* Only one channel of each sheet pixel is written; the other two keep the zeros of
         NewPicture. */
      Cell(sheet, 2, 0)[y * sheet->step + sample] = mosaic[y * kWidth + x] = card[y * kStep + sample];
    }
  }
  Check(kroiCFAToRGB_8u_C1C3R(mosaic, kWhole, kSize, kWidth, Cell(sheet, 2, 1), sheet->step, BayerRGGB, 0));
  /* This method writes four bytes a pixel, which do not fit the sheet, so it goes through bgra. */
  Check(kroiCFAToBGRA_VNG_8u_C1C4R(mosaic, kWhole, kSize, kWidth, NULL, bgra[0], 4 * kWidth, BayerRGGB));
  for (int n = 0; n < kPixels; ++n) {
    /* Index 2 - k turns B, G, R into R, G, B and leaves the fourth byte behind. */
    for (int k = 0; k < 3; ++k) Cell(sheet, 2, 2)[n / kWidth * sheet->step + 3 * (n % kWidth) + k] = bgra[n][2 - k];
  }
  Check(kroiDemosaicAHD_8u_C1C3R(mosaic, kWhole, kSize, kWidth, Cell(sheet, 2, 3), sheet->step, BayerRGGB, buffer,
                                 kBufferStep));
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return EXIT_FAILURE;
  }
  const Picture card = DrawTestCard(kSize);
  /* Gaps lie between cells only: 4 * 222 - 6 = 882 by 3 * 150 - 6 = 444 pixels. */
  const Picture sheet = NewPicture((ImageSize){kColumns * (kWidth + kGap) - kGap, kRows * (kHeight + kGap) - kGap});
  DrawModels(&sheet, card.pixels);
  DrawDithers(&sheet, card.pixels);
  DrawDemosaics(&sheet, card.pixels);
  WritePng(&sheet, argv[1]);
  free(sheet.pixels);
  free(card.pixels);
  return EXIT_SUCCESS;
}

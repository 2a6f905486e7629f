/*
 * Checks the reduction to one bit per pixel by comparing the export with a slow model that works
 * through the same arithmetic pixel by pixel. Both take the destination by value and return the
 * changed copy, so the comparison also covers bits that must keep their old value. Fixed results
 * then pin the arithmetic without the model, and the last test pins which bad argument is reported
 * first.
 */
#include "kroqw/dither.h"
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

// Both images have rows that follow each other.
Bytes Packed(const Bytes& src, Bytes dst, int bitOffset, ImageSize size, DitherType method, uint8_t threshold) {
  Bytes buffer(12 * size.width + 112, 0xff);
  EXPECT_EQ(kroiReduceBits_8u1u_C1R(src.data(), size.width, dst.data(), dst.size() / size.height, bitOffset, size, -1,
                                    -1, method, threshold, buffer.data()),
            StatusOk);
  return dst;
}

// The same, one pixel after another.
Bytes Defined(const Bytes& src, Bytes dst, int bitOffset, ImageSize size, DitherType method, uint8_t threshold) {
  constexpr int kWeights[3][5] = {{1, 2, 4, 2, 1}, {2, 4, 8, 4, 2}, {4, 8}};
  // The first two rows of weights belong to the rows above and the last to the two pixels on the
  // left. Two spare rows and four spare columns of zeros let the sum reach past the edges.
  std::vector errors(size.height + 2, std::vector<int>(size.width + 4));
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      int value = src[y * size.width + x] * 8192;
      for (int k = 0; k < 15; ++k) value += 23 * kWeights[k / 5][k % 5] * errors[y + k / 5][x + k % 5];
      const bool isWhite = value > threshold * 8192;
      // Errors count eighths of a grey level. The weights add up to 42, so 23 * 42 / 1024, about
      // 94 percent, of an error is passed on. Without Stucki the errors stay 0 and this is a plain
      // threshold.
      if (method == DitherStucki) errors[y + 2][x + 2] = (value >> 10) - 2047 * isWhite;
      const int bit = bitOffset % 8 + x, mask = 0x80 >> bit % 8;
      uint8_t& byte = dst[y * dst.size() / size.height + bit / 8];
      byte = isWhite ? byte | mask : byte & ~mask;
    }
  }
  return dst;
}

TEST(OneBit, SetsTheBitsOfItsPixelsAndNoOthers) {
  Random random;
  for (const ImageSize size : {ImageSize{1, 1}, {3, 2}, {8, 17}, {71, 3}, {203, 35}}) {
    for (int bitOffset = 0; bitOffset < 10; ++bitOffset) {
      for (const DitherType method : {DitherNone, DitherStucki}) {
        // At offset 7, 71 pixels end at bit 78 and need the 10 bytes that 71 / 8 + 2 gives.
        Bytes src(size.width * size.height), dst((size.width / 8 + 2) * size.height);
        random.Fill(src);
        random.Fill(dst);
        const int threshold = std::array{0, 255, random.Between(1, 254)}[bitOffset % 3];
        EXPECT_EQ(Packed(src, dst, bitOffset, size, method, threshold),
                  Defined(src, dst, bitOffset, size, method, threshold))
            << "width " << size.width << ", offset " << bitOffset << ", method " << method;
      }
    }
  }
}

TEST(OneBit, GivesKnownValues) {
  // A pixel equal to the threshold is black, so the four give 0101, and the low half keeps its
  // ones.
  EXPECT_EQ(Packed({10, 200, 128, 129}, {0xff}, 0, {4, 1}, DitherNone, 128), Bytes{0x5f});
  EXPECT_EQ(Packed(Bytes(32, 64), Bytes(4), 0, {8, 4}, DitherStucki, 128), (Bytes{0x00, 0x10, 0x4a, 0x00}));
  // The first pixel merely equals the threshold and turns black; its error of 2040 lifts the
  // second one over it.
  EXPECT_EQ(Packed(Bytes(16, 255), Bytes(2), 0, {8, 2}, DitherStucki, 255), (Bytes{0x7e, 0xff}));
}

TEST(OneBit, ChecksItsSettingsInOrder) {
  const auto status = [](int bitOffset, DitherType method) {
    uint8_t src = 0, dst = 0;
    return kroiReduceBits_8u1u_C1R(&src, 1, &dst, 1, bitOffset, {1, 1}, 0, 0, method, 0, nullptr);
  };
  // Bayer is refused here too, but the negative offset is reported before it.
  for (const DitherType method : {DitherStucki, DitherBayer}) EXPECT_EQ(status(-1, method), StatusBadSize);
  for (const DitherType method : {-1, 1, 2, 4}) EXPECT_EQ(status(0, method), StatusBadDitherType);
}

}  // namespace
}  // namespace kroqw::testing

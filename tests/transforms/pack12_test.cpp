/*
 * Packs 16-bit samples to 12 bits and unpacks them again, comparing both ways with a stream built
 * one bit at a time. The packed bytes are checked first, and the same stream then feeds the
 * unpacker. A last test packs a row onto itself and expects the bytes that separate buffers gave.
 */
#include "kroqw/transforms.h"
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

TEST(Pack12, IsAStreamOfBitsFromTheHighestDown) {
  Random random;
  for (const int width : {1, 2, 3, 64, 71}) {
    Call pack("kroiPack_16u12u_C1R", {width, 1}), unpack("kroiUnpack_12u16u_C1R", {width, 1});
    pack.src.Randomize(random);
    const uint16_t* samples = pack.src.Row<uint16_t>(0);
    Bytes stream(pack.dst.RowBytes());
    // Stream bit 13, for example, is bit 10 of sample 1 and lands in bit 2 of byte 1.
    for (int bit = 0; bit < 12 * width; ++bit)
      stream[bit / 8] |= (samples[bit / 12] >> (11 - bit % 12) & 1) << (7 - bit % 8);
    ASSERT_EQ(pack.Run(), StatusOk);
    EXPECT_EQ(pack.dst.Contents(), stream) << width;

    if (width % 2 != 0) stream.back() |= 15;  // spare bits are ignored
    unpack.src.SetContents(stream);
    ASSERT_EQ(unpack.Run(), StatusOk);
    for (int x = 0; x < width; ++x) EXPECT_EQ(unpack.dst.Get(0, x, 0), samples[x] & 0xfff) << x << " of " << width;
  }
}

TEST(Pack12, GivesTheSameBytesInPlace) {
  Random random;
  for (const int width : {1, 2, 71}) {
    Call call("kroiPack_16u12u_C1R", {width, 1});
    call.src.Randomize(random);
    ASSERT_EQ(call.Run(), StatusOk);
    uint8_t* row = call.src.Row(0);
    ASSERT_EQ(kroiPack_16u12u_C1R(call.src.Row<uint16_t>(0), 1, row, 1, call.size), StatusOk);
    EXPECT_EQ(Bytes(row, row + call.dst.RowBytes()), call.dst.Contents()) << width;
  }
}

}  // namespace
}  // namespace kroqw::testing

/*
 * Tests the reductions to fewer levels, mostly through Reduced, which fills a source image from a
 * short list, runs the export and reads the result back in the same order. Fixed results pin each
 * dither method, and further tests compare two runs that must agree, such as wild against tame
 * floats or in place against separate images. The tests of steps, buffers and settings call the
 * exports directly, because they need odd steps, addresses or null buffers.
 */
#include <cfenv>
#include <climits>

#include "tests/dither/reduction.h"

namespace kroqw::testing {
namespace {

using Samples = std::vector<double>;

// Samples are in the order of memory, and `in` repeats until it fills the region.
Samples Reduced(const std::string& name, Settings settings, ImageSize size, const Samples& in) {
  Reduction call("kroiReduceBits_" + name, settings, size);
  const int channels = static_cast<int>(call.row.src.components.size());
  Samples samples(size.width * size.height * channels);
  const auto forEach = [&](auto visit) {
    // Splits a running index into channel, column and row: with 3 channels and a width of 2, k = 7
    // is channel 1 of the pixel at x = 0, y = 1.
    for (int k = 0; k < std::ssize(samples); ++k)
      visit(k, k % channels, k / channels % size.width, k / channels / size.width);
  };
  forEach([&](int k, int channel, int x, int y) { call.src.Set(channel, x, y, in[k % in.size()]); });
  EXPECT_EQ(call.Run(), StatusOk);
  forEach([&](int k, int channel, int x, int y) { samples[k] = call.dst.Get(channel, x, y); });
  return samples;
}

TEST(Reductions, GiveKnownValues) {
  constexpr double W = 255;
  // With 3 levels and no dither, 63 goes to 0 but 64 to 127, and 191 to 127 but 192 to 255, so the
  // nearest level wins and the middle one, 127.5, loses its fraction. Results are listed in memory
  // order: the six values of the C3 case are W, 0, W for the first pixel and 0, W, 0 for the
  // second, although the channels hold the same input.
  const struct {
    const char* name;
    Settings settings;
    ImageSize size;
    Samples in, out;
  } kCases[] = {
      {"8u_C1R", {DitherNone, 3}, {4, 1}, {63, 64, 191, 192}, {0, 127, 127, 255}},
      {"16u_C1R", {DitherNone, 65536}, {2, 1}, {257, 65535}, {256, 65535}},
      {"16s_C1R", {DitherNone, 42}, {1, 1}, {32767}, {32766}},
      {"32f8u_C1R", {DitherNone, 3}, {3, 1}, {0.25, 0.75, -0.2}, {0, 127, 0}},
      {"8u_C3R", {DitherFloydSteinberg, 2}, {2, 1}, {128}, {W, 0, W, 0, W, 0}},
      {"8u_C1R", {DitherFloydSteinberg, 2, 50}, {8, 1}, {128}, {W, 0, W, 0, W, 0, W, W}},
      {"16s8u_C1R", {DitherFloydSteinberg, 3}, {2, 1}, {0}, {128, 128}},
      {"8u_C1R", {DitherJarvisJudiceNinke, 2}, {3, 3}, {100}, {0, 0, 0, W, 0, W, 0, W, 0}},
      {"8u_C1R", {DitherJarvisJudiceNinke, 2, 50}, {3, 3}, {100}, {W, 0, 0, 0, W, 0, 0, 0, W}},
      {"8u_C1R", {DitherStucki, 2}, {3, 3}, {100}, {0, 0, W, 0, W, 0, W, 0, 0}},
      {"32f8u_C1R", {DitherStucki, 101}, {1, 1}, {0.2}, {50}},
      {"8u_C1R", {DitherBayer, 8}, {5, 1}, {255}, {255, 254, 254, 254, 255}},
      {"8u_C1R", {DitherBayer, 2, 100}, {8, 2}, {0}, {W, 0, 0, 0, W, 0, 0, W, 0, W, 0, W, 0, 0, 0, 0}},
      {"32f8u_C1R", {DitherBayer, 3, 1}, {2, 1}, {0.5}, {255, 128}},
      {"32f8u_C4R", {DitherBayer, 3, 1}, {2, 1}, {0.5}, {W, W, W, W, 127, 127, 127, 127}},
      // Negative floats are not simply black: a negative threshold lifts the small ones.
      {"32f8u_C1R", {DitherBayer, 2, 100}, {1, 1}, {-0.01}, {255}},
      // The low clip, which Floyd-Steinberg alone puts above 0.
      {"32f8u_C1R", {DitherFloydSteinberg, 2, 100}, {1, 1}, {1e-7}, {0}},
      {"32f8u_C1R", {DitherStucki, 2, 100}, {1, 1}, {1e-7}, {255}},
  };
  for (const auto& [name, settings, size, in, out] : kCases) {
    EXPECT_EQ(Reduced(name, settings, size, in), out) << name << ", " << settings;
  }
}

TEST(Reductions, SaturateWhereNoiseStepsPastWhite) {
  Samples in(64, 255);
  // One darker pixel at the start sends an error into a row that is otherwise white.
  in[0] = 53;
  const Samples out = Reduced("8u_C1R", {DitherFloydSteinberg, 25, 100}, {64, 1}, in);
  // 25 levels lie 10.625 apart, so 233 is the level two steps below white (22 * 10.625 = 233.75).
  // A sum that wrapped past 255 would come out far darker. The first pixel is left out because its
  // input is 53.
  EXPECT_GE(*std::min_element(out.begin() + 1, out.end()), 233);
}

TEST(Reductions, TakeWildFloatsAsFarBeyondBlackOrWhite) {
  const Samples wild = {NAN, 0.3, INFINITY, 0.3, -INFINITY, 0.3, 1e30, 0.3, -1e30, 0.3, 1e7};
  // Each wild value has its partner at the same index: NaN and the negative ones become -5, the
  // large ones 5. The 0.3 between them shows whether an error carried over from a wild neighbour
  // stays within bounds. As 31 is no multiple of the 11 values, the pattern also shifts from row
  // to row.
  const Samples tame = {-5, 0.3, 5, 0.3, -5, 0.3, 5, 0.3, -5, 0.3, 5};
  for (const char* name : {"32f8u_C1R", "32f16u_C1R", "32f16s_C1R"}) {
    for (DitherType method = DitherNone; method <= DitherBayer; ++method) {
      for (const Settings settings : {Settings{method, 256}, Settings{method, 2, 100}}) {
        EXPECT_EQ(Reduced(name, settings, {31, 5}, wild), Reduced(name, settings, {31, 5}, tame))
            << name << ", " << settings;
      }
    }
  }
}

// 256 levels take a short cut that holds only when rounding to nearest.
TEST(Reductions, RunInTheCallersRoundingMode) {
  // 0.5 is exact in binary, so the rounding mode cannot change the input itself, while 0.5 * 255 =
  // 127.5 lies halfway between two levels.
  const Samples in = {0.5};
  std::fesetround(FE_DOWNWARD);
  const Samples out = Reduced("32f8u_C1R", {DitherBayer, 256}, {2, 1}, in);
  // The mode belongs to the whole thread and outlives the test, so it is put back before anything
  // is compared.
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(out, (Samples{127, 126}));
}

TEST(Reductions, RoundStepsDownToWholeSamplesInSomeMethods) {
  // With steps of 9, the second row starts at byte 8 or at byte 9.
  const Bytes src = {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 0};
  // Returns bytes 8 and 9 of the destination, which tell where the second row began. The 17 bytes
  // just hold four samples that start at byte 9.
  const auto secondRow = [&](auto function, DitherType method) {
    Bytes dst(src.size(), 7), buffer(200);
    function(reinterpret_cast<const uint16_t*>(src.data()), 9, reinterpret_cast<uint16_t*>(dst.data()), 9, {1, 2}, 0,
             method, 2, buffer.data());
    return Bytes(dst.begin() + 8, dst.begin() + 10);
  };
  // From byte 8 the first sample is 255, 255, which is white, and is written to the same place.
  // From byte 9 it is 255, 0, which is 255 in little-endian order and so black; it is written from
  // byte 9 on, and byte 8 keeps its 7.
  const Bytes fromByte8 = {255, 255}, fromByte9 = {7, 0};
  EXPECT_EQ(secondRow(kroiReduceBits_16u_C1R, DitherNone), fromByte9);
  EXPECT_EQ(secondRow(kroiReduceBits_16u_C4R, DitherBayer), fromByte9);
  EXPECT_EQ(secondRow(kroiReduceBits_16u_AC4R, DitherBayer), fromByte8);
  EXPECT_EQ(secondRow(kroiReduceBits_16u_C4R, DitherStucki), fromByte8);
}

TEST(Reductions, RunInPlaceWithABufferAtAnyAddress) {
  constexpr ImageSize kSize = {90, 7};
  Random random;
  // The offsets cover each remainder modulo 64, and together with the remainders modulo 5 and 2
  // they run the five methods with and without noise.
  for (int offset = 0; offset < 65; ++offset) {
    const Settings settings = {offset % 5, 5, offset % 2 * 40};
    Reduction call("kroiReduceBits_8u_C3R", settings, kSize);
    call.src.Randomize(random);
    // This run has separate source and destination images, and its result is what the run in place
    // must equal.
    ASSERT_EQ(call.Run(), StatusOk);

    int bytes = 0;
    kroiReduceBitsGetBufferSize(ChannelLayoutC3, kSize, settings.noiseLevel, settings.method, &bytes);
    // The working buffer lies between `offset` bytes in front and 64 behind, all 0xff. The bytes
    // behind also keep &buffer[offset] valid when the reported size is 0.
    Bytes image = call.src.Contents(), buffer(offset + bytes + 64, 0xff);
    kroiReduceBits_8u_C3R(image.data(), 3 * kSize.width, image.data(), 3 * kSize.width, kSize, settings.noiseLevel,
                          settings.method, settings.levels, &buffer[offset]);
    EXPECT_EQ(image, call.dst.Contents()) << settings;
    // Cutting out the part the export may use leaves the bytes around it, which must still be
    // 0xff.
    buffer.erase(buffer.begin() + offset, buffer.end() - 64);
    EXPECT_EQ(buffer, Bytes(offset + 64, 0xff)) << settings;
  }
}

TEST(Reductions, CheckTheirSettingsInOrder) {
  const uint16_t src = 0;
  uint16_t word;
  uint8_t byte;
  const auto toByte = [&](int width, int noiseLevel, int levels, DitherType method) {
    return kroiReduceBits_16u8u_C1R(&src, 0, &byte, 0, {width, 1}, noiseLevel, method, levels, nullptr);
  };
  // Each call has bad values in the settings that are tested later, so a change in the order of
  // the checks shows up as another status.
  EXPECT_EQ(toByte(0, 101, 1, 5), StatusBadSize);
  for (const int noiseLevel : {-1, 101}) EXPECT_EQ(toByte(1, noiseLevel, 1, 5), StatusBadNoiseLevel);
  for (const int levels : {INT_MIN, 1, 257}) EXPECT_EQ(toByte(1, 100, levels, 5), StatusBadDitherLevels);
  for (const DitherType method : {-1, 5}) EXPECT_EQ(toByte(1, 100, 256, method), StatusBadDitherType);
  // Without dithering a null buffer is accepted, even at noise level 100.
  EXPECT_EQ(toByte(1, 100, 256, DitherNone), StatusOk);
  // The limit follows the destination type: 256 levels for bytes, 65536 for 16-bit samples.
  EXPECT_EQ(kroiReduceBits_16u_C1R(&src, 0, &word, 0, {1, 1}, 0, DitherNone, 65537, nullptr), StatusBadDitherLevels);
}

TEST(BufferSize, IsReportedOrRefused) {
  // kWidest is the last width whose size fits an int: 12 * 178956438 + 6384 = 2147483640, and one
  // more pixel would add 12 and pass INT_MAX.
  constexpr int kUntouched = -1, kWidest = (INT_MAX - 6384) / 12;
  const struct {
    ChannelLayout layout;
    int width, noiseLevel;
    DitherType method;
    Status status;
    // Refused cases leave this out, so they expect the output to keep its value of -1.
    int bytes = kUntouched;
  } kCases[] = {
      {ChannelLayoutC1, INT_MAX, 9, DitherNone, StatusOk, 0},
      {ChannelLayoutC3, 100, 0, DitherFloydSteinberg, StatusOk, 880},
      {ChannelLayoutC4, 100, 1, DitherFloydSteinberg, StatusOk, 7152},
      {ChannelLayoutAC4, 100, 0, DitherJarvisJudiceNinke, StatusOk, 1312},
      {ChannelLayoutC1, 100, 0, DitherBayer, StatusOk, 0},
      {ChannelLayoutC1, 100, 100, DitherBayer, StatusOk, 6336},
      {ChannelLayoutC1, kWidest, 1, DitherStucki, StatusOk, 12 * kWidest + 6384},
      {2, 0, 101, 5, StatusBadSize},
      {2, INT_MAX, 101, 5, StatusBadChannelLayout},
      {ChannelLayoutC1, INT_MAX, 101, 5, StatusBadNoiseLevel},
      {ChannelLayoutC1, INT_MAX, 0, 5, StatusBadDitherType},
      {ChannelLayoutC1, kWidest + 1, 1, DitherStucki, StatusSizeTooLarge},
  };
  for (const auto& c : kCases) {
    int bytes = kUntouched;
    // The height is 0 throughout, even where StatusOk is expected, so the size must depend on the
    // width alone.
    EXPECT_EQ(kroiReduceBitsGetBufferSize(c.layout, {c.width, 0}, c.noiseLevel, c.method, &bytes), c.status)
        << "case " << &c - kCases;
    EXPECT_EQ(bytes, c.bytes) << "case " << &c - kCases;
  }
  // The null pointer is reported ahead of a bad layout and a zero width.
  EXPECT_EQ(kroiReduceBitsGetBufferSize(2, {0, 0}, 0, DitherNone, nullptr), StatusNullPointer);
}

}  // namespace
}  // namespace kroqw::testing

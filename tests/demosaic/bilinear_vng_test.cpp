/*
 * Tests the bilinear and VNG exports for 8-bit and 16-bit samples, most of them through one set of
 * parameterised tests. Demosaic picks the export by method and sample type, and Demosaiced runs it
 * into a fresh destination filled with a known value, so that whatever the library leaves alone
 * shows up in the comparison. Expected bytes come from plain scenes, from stored checksums, or
 * from the library's own result for the whole image. The tests at the end cover what only one
 * method has, such as scale factors and 64-bit sizes for VNG.
 */
#include <cfenv>
#include <climits>

#include "tests/support/expect.h"
#include "tests/support/mosaic.h"

namespace kroqw::testing {
namespace {

enum Method { Bilinear, Vng };

// Expected images start from this value too, so a pixel outside the image or a fourth channel
// matches only if it still holds it.
constexpr int kUntouched = 0x5a;

double Largest(SampleType type) { return type == k8u ? 255 : 65535; }

ImageRect Whole(const Image& image) { return {0, 0, image.size().width, image.size().height}; }

Image Destination(Method method, SampleType type, ImageSize size, const Placement& placement = {}) {
  // VNG writes four channels with blue first, bilinear three with red first. Colours in the tests
  // are red first for both.
  Image dst(method == Vng ? C4(type).Reversed() : C3(type), size, placement);
  dst.Fill(Colour(dst.format().components.size(), kUntouched));
  return dst;
}

Status Demosaic(Method method, const Image& src, ImageRect roi, BayerGrid grid, Image& dst,
                const float* scale = nullptr) {
  // The first argument only carries the sample type. Bilinear has no use for `scale`, and its last
  // argument is -1 here but 0 in RoundsOddStepsDown, where the bytes must come out the same.
  const auto run = [&]<class T>(T, auto bilinear, auto vng) {
    const int srcStep = static_cast<int>(src.Step()), dstStep = static_cast<int>(dst.Step());
    return method == Vng ? vng(src.Row<T>(0), roi, src.size(), srcStep, scale, dst.Row<T>(0), dstStep, grid)
                         : bilinear(src.Row<T>(0), roi, src.size(), srcStep, dst.Row<T>(0), dstStep, grid, -1);
  };
  return src.format().type == k8u ? run(uint8_t{}, kroiCFAToRGB_8u_C1C3R, kroiCFAToBGRA_VNG_8u_C1C4R)
                                  : run(uint16_t{}, kroiCFAToRGB_16u_C1C3R, kroiCFAToBGRA_VNG_16u_C1C4R);
}

Image Demosaiced(Method method, const Image& src, ImageRect roi, BayerGrid grid, const float* scale = nullptr) {
  Image dst = Destination(method, src.format().type, {roi.width, roi.height});
  EXPECT_EQ(Demosaic(method, src, roi, grid, dst, scale), StatusOk);
  return dst;
}

Image Samples(SampleType type, const std::vector<std::vector<int>>& rows) {
  Image image(C1(type), {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())});
  for (int y = 0; y < image.size().height; ++y) {
    for (int x = 0; x < image.size().width; ++x) image.Set(0, x, y, rows[y][x]);
  }
  return image;
}

// Three bands: any values, faint noise (for ties), and only the ends of the range (for overflow).
Image HardSamples(SampleType type, ImageSize size, const Placement& placement = {}) {
  Image image(C1(type), size, placement);
  // A new generator on each call makes the samples depend on type and size alone, not on
  // placement. ReachRowsBeyond4GiB relies on that when it builds the same picture twice.
  Random random;
  const int largest = static_cast<int>(Largest(type));
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      // All three values are drawn for each pixel, whichever band it is in. With 7 rows, rows 0 to
      // 2 fall in the first band, 3 and 4 in the second, 5 and 6 in the third.
      const int bands[] = {random.Between(0, largest), largest / 2 + random.Between(-1, 2),
                           largest * random.Between(0, 1)};
      image.Set(0, x, y, bands[3 * y / size.height]);
    }
  }
  return image;
}

class BilinearAndVng : public ::testing::TestWithParam<std::tuple<Method, SampleType>> {
 protected:
  const Method method = std::get<0>(GetParam());
  const SampleType type = std::get<1>(GetParam());
};

INSTANTIATE_TEST_SUITE_P(, BilinearAndVng,
                         ::testing::Combine(::testing::Values(Bilinear, Vng), ::testing::Values(k8u, k16u)));

TEST_P(BilinearAndVng, RestoreAPlainColourUpToTheEdges) {
  for (const Colour& colour : {Colour{Largest(type), 0, 77}, Colour{1, Largest(type), Largest(type)}}) {
    // 5 x 5 and 2 x 2 are the smallest images the tests give to VNG and to bilinear, and there the
    // edges make up most or all of the result.
    for (const ImageSize size : {method == Vng ? ImageSize{5, 5} : ImageSize{2, 2}, ImageSize{37, 6}}) {
      Image scene(C3(type), size);
      scene.Fill(colour);
      for (const BayerGrid grid : kGrids) {
        Image expected = Destination(method, type, size);
        expected.Fill(colour);
        EXPECT_EQ(Demosaiced(method, Mosaic(scene, grid), Whole(scene), grid).Contents(), expected.Contents()) << grid;
      }
    }
  }
}

// The sums are those of a plain scalar implementation that shares nothing with the library.
TEST_P(BilinearAndVng, GiveTheSameBytesAsEver) {
  // By method, then by sample type. The sums also depend on the samples that HardSamples draws and
  // on the order of kGrids, so a change to either calls for new sums.
  constexpr uint32_t kSums[2][2] = {{0xf7954de0, 0xfc0c6ea0}, {0x879c4a6a, 0x0821800c}};
  const Image src = HardSamples(type, {67, 45});
  uint32_t sum = 0;
  for (const BayerGrid grid : kGrids) {
    // The unsigned sum wraps, and the multiplication makes it depend on the order of the bytes as
    // well as on their values.
    for (const uint8_t byte : Demosaiced(method, src, Whole(src), grid).Contents()) sum = 31 * sum + byte;
  }
  EXPECT_EQ(sum, kSums[method][type == k16u]);
}

// Narrow regions take the scalar code and wide ones the vector code. Some are all frame, and some leave the image.
TEST_P(BilinearAndVng, MakeAnyRegionAsTheWholeImageHasIt) {
  constexpr float kScale[] = {0.5f, 1.3f, 0.25f};
  const Image src = HardSamples(type, {41, 18});
  Random random;
  // The remainders by 4, 3, 5 and 7 repeat together only after 420 trials, so 600 meet every mix
  // of grid, scaling, wide or narrow and tall or flat.
  for (int trial = 0; trial < 600; ++trial) {
    const BayerGrid grid = kGrids[trial % 4];
    const float* scale = trial % 3 == 0 ? kScale : nullptr;
    const ImageRect roi = {random.Between(-4, 42), random.Between(-4, 19), random.Between(1, trial % 5 < 2 ? 45 : 7),
                           random.Between(1, trial % 7 < 4 ? 22 : 3)};
    const Image whole = Demosaiced(method, src, Whole(src), grid, scale);
    Image expected = Destination(method, type, {roi.width, roi.height});
    for (int y = 0; y < roi.height; ++y) {
      for (int x = 0; x < roi.width; ++x) {
        // A region that starts outside is not moved. With roi.x = -3, column 0 of the image lands
        // in column 3 of the destination, and columns 0 to 2 keep their fill.
        if (src.Has(0, roi.x + x, roi.y + y)) {
          expected.SetColour(x, y, whole.Colour(roi.x + x, roi.y + y));
        }
      }
    }
    ASSERT_EQ(Demosaiced(method, src, roi, grid, scale).Contents(), expected.Contents())
        << roi.width << " x " << roi.height << " at " << roi.x << ", " << roi.y << ", grid " << grid;
  }
}

TEST_P(BilinearAndVng, ReachRowsBeyond4GiB) {
  const ImageSize size = {24, 7};
  // Rows lie a little over 1 GiB apart, so the step still fits in an int while row 4 already
  // starts beyond 4 GiB.
  const Placement sparse = {.padding = (1 << 30) / SampleBytes(type)};
  const Image src = HardSamples(type, size, sparse);
  Image dst = Destination(method, type, size, sparse);
  ASSERT_EQ(Demosaic(method, src, {0, 0, INT_MAX, INT_MAX}, BayerGRBG, dst), StatusOk);
  EXPECT_EQ(dst.Contents(), Demosaiced(method, HardSamples(type, size), Whole(src), BayerGRBG).Contents());
}

TEST_P(BilinearAndVng, WriteNothingForABadGridOrAnEmptyRegion) {
  const Image src = HardSamples(type, {8, 8});
  Image dst = Destination(method, type, src.size());
  const Bytes before = dst.Contents();
  // Some regions start at the far edge or end where the image begins. In the last, INT_MIN - 1
  // would wrap round to INT_MAX and pass for a region that covers the image.
  for (const ImageRect roi : {ImageRect{0, 0, 0, 8},
                              {0, 0, 8, INT_MIN},
                              {8, 0, 8, 8},
                              {0, -8, 8, 8},
                              {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                              {INT_MIN, 0, INT_MAX, 8},
                              {INT_MIN, 0, -1, 8}}) {
    EXPECT_EQ(Demosaic(method, src, roi, BayerRGGB, dst), StatusOk);
    // The grid is checked before the region, so even an empty region does not excuse a bad one.
    EXPECT_EQ(Demosaic(method, src, roi, 4, dst), StatusBadArgument);
  }
  EXPECT_EQ(Demosaic(method, src, Whole(src), -1, dst), StatusBadArgument);
  // The size comes before the grid: one row is too few for either method, and that is what gets
  // reported.
  EXPECT_EQ(Demosaic(method, Image(C1(type), {8, 1}), Whole(src), -1, dst), StatusBadSize);
  EXPECT_EQ(dst.Contents(), before);
}

TEST(Bilinear, TakesGreenAlongTheSmallerChange) {
  // The reds two places left and right of the centre differ by 4, those above and below by 3, 4 or
  // 5. So green is the rounded mean of 9 and 10, then of all four neighbours, (9 + 10 + 40 + 41) /
  // 4 = 25, then of 40 and 41. Blue is 6 / 4, rounded to 2.
  for (const auto& [below, green] : {std::pair{3, 10}, {4, 25}, {5, 41}}) {
    const Image src =
        Samples(k8u, {{0, 0, 0, 0, 0}, {0, 1, 9, 1, 0}, {0, 40, 7, 41, 4}, {0, 2, 10, 2, 0}, {0, 0, below, 0, 0}});
    EXPECT_EQ(Demosaiced(Bilinear, src, {2, 2, 1, 1}, BayerRGGB).Colour(0, 0), (Colour{7, 1.0 * green, 2}));
  }
}

TEST(Bilinear, RoundsOddStepsDown) {
  const Image src = HardSamples(k16u, {20, 6}, {.upward = true});
  Image dst = Destination(Bilinear, k16u, src.size());
  // Rows take 40 and 120 bytes. A step of 121 must count as 120, and -39 as -40: down means away
  // from zero here, as -38 would shift every row.
  kroiCFAToRGB_16u_C1C3R(src.Row<uint16_t>(0), Whole(src), src.size(), -39, dst.Row<uint16_t>(0), 121, BayerBGGR, 0);
  EXPECT_EQ(dst.Contents(), Demosaiced(Bilinear, src, Whole(src), BayerBGGR).Contents());
}

TEST(Vng, CopiesTheFourthChannelOnlyFromInsideTheRegion) {
  const Image src = HardSamples(k16u, {22, 7});
  for (const ImageRect roi : {Whole(src), {1, 1, 20, 5}, {0, 0, 2, 7}, {0, 5, 22, 2}}) {
    Image dst = Destination(Vng, k16u, {roi.width, roi.height});
    // Each pixel's fourth value is its own number in the region, so the result tells which pixel
    // it was copied from.
    for (int k = 0; k < roi.width * roi.height; ++k) dst.Set(3, k % roi.width, k / roi.width, k);
    ASSERT_EQ(Demosaic(Vng, src, roi, BayerRGGB, dst), StatusOk);
    const bool isAllFrame = roi.width == 2 || roi.height == 2;
    for (int k = 0; k < roi.width * roi.height; ++k) {
      const int x = k % roi.width, y = k / roi.width;
      // The outer two pixels of the image are frame and take the value of the nearest pixel
      // inside. For the region at (1, 1), its first pixel clamps to (2, 2) in the image, which is
      // (1, 1) in the region and holds 20 + 1 = 21.
      const int fromX = std::clamp(roi.x + x, 2, 19) - roi.x, fromY = std::clamp(roi.y + y, 2, 4) - roi.y;
      ASSERT_EQ(dst.Get(3, x, y), isAllFrame ? k : fromY * roi.width + fromX) << x << ", " << y << " of " << roi.width;
    }
  }
}

TEST(Vng, RoundsScaledValuesToEvenInEveryRoundingMode) {
  for (const SampleType type : {k8u, k16u}) {
    // The scene is red 3, green 5 and blue 7. Halved they are 1.5, 2.5 and 3.5, which go to the
    // even 2, 2 and 4. NaN and products below zero must give 0, and products too large the top of
    // the range.
    const struct {
      float scale[3];  // blue first
      Colour result;
    } cases[] = {{{0.5f, 0.5f, 0.5f}, {2, 2, 4}},
                 {{0.25f, 0.125f, 0.75f}, {2, 1, 2}},
                 {{NAN, INFINITY, -1}, {0, Largest(type), 0}},
                 {{1e9f, -INFINITY, 1}, {3, 0, Largest(type)}}};
    for (const int width : {5, 20}) {
      Image scene(C3(type), {width, 5});
      scene.Fill({3, 5, 7});
      const Image src = Mosaic(scene, BayerGBRG);
      for (const auto& [scale, result] : cases) {
        for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
          // The mode is set for the call alone and put back before the comparison, so that nothing
          // else runs in it.
          std::fesetround(mode);
          const Image dst = Demosaiced(Vng, src, Whole(src), BayerGBRG, scale);
          std::fesetround(FE_TONEAREST);
          EXPECT_EQ(dst.Colour(2, 2), result) << "blue factor " << scale[0] << ", width " << width << ", mode " << mode;
        }
      }
    }
  }
}

TEST(Vng, LimitsValuesOnlyAfterScaling) {
  // A lone bright red sample stands 100 above the mean red of each direction, and lifts green and blue by as much.
  Image scene(C3(k8u), {5, 5});
  scene.Fill({0, 250, 10});
  scene.Set(0, 2, 2, 200);
  // Green comes to 250 + 100 = 350, and half of that is 175. Limited to 255 before scaling, it
  // would end near 128 instead.
  const float half[] = {1, 0.5f, 1};
  EXPECT_EQ(Demosaiced(Vng, Mosaic(scene, BayerRGGB), {2, 2, 1, 1}, BayerRGGB, half).Colour(0, 0),
            (Colour{200, 175, 110}));
}

TEST(Vng, TakesAny64BitGeometry) {
  constexpr int64_t kTooLarge = int64_t{INT_MAX} + 1;
  const struct {
    ImageRectL roi;
    ImageSizeL size;
    BayerGrid grid;
    Status status;
  } cases[] = {{{0, 0, kTooLarge, 1}, {4, 4}, 4, StatusSizeTooLarge},
               {{0, 0, 0, kTooLarge}, {8, 8}, 0, StatusSizeTooLarge},
               {{0, 0, 1, 1}, {kTooLarge, 4}, 0, StatusSizeTooLarge},
               {{0, 0, 1, 1}, {4, kTooLarge}, 0, StatusSizeTooLarge},
               {{0, 0, 1, 1}, {8 - 2 * kTooLarge, 8}, 0, StatusBadSize},
               {{2 * kTooLarge, 0, 8, 8}, {8, 8}, 0, StatusOk},
               {{INT64_MAX, INT64_MIN, INT_MAX, INT_MAX}, {8, 8}, 0, StatusOk},
               {{-1, 0, INT64_MIN, 8}, {8, 8}, 0, StatusOk}};
  const Image none(C1(k16u), {0, 0});  // any access meets its guard page
  for (const auto& [roi, size, grid, status] : cases) {
    EXPECT_EQ(kroiCFAToBGRA_VNG_8u_C1C4R_L(none.Row(0), roi, size, 8, nullptr, none.Row(0), 32, grid), status);
    uint16_t* const words = none.Row<uint16_t>(0);
    EXPECT_EQ(kroiCFAToBGRA_VNG_16u_C1C4R_L(words, roi, size, 16, nullptr, words, 64, grid), status);
  }
}

}  // namespace
}  // namespace kroqw::testing

/*
 * Holds the 8-bit and 16-bit AHD exports to AhdDefinition, byte for byte. Random mosaics go
 * through Ahd, which picks the export by sample type, into a destination of the clipped size, and
 * the bytes are compared with what the definition makes of the same region. Other tests check the
 * vector arithmetic on its own, stripes whose result is known beforehand, clipping, how far around
 * a region the code reads, and the order in which arguments are refused.
 */
#include <gtest/gtest.h>

#include <climits>

#include "demosaic/ahd16/arithmetic.h"
#include "demosaic/ahd8/arithmetic.h"
#include "demosaic/ahd_pipeline.h"
#include "tests/demosaic/ahd_definition.h"

namespace kroqw::testing {
namespace {

using namespace demosaic::ahd;

constexpr SampleType kTypes[] = {k8u, k16u};

// The type of the destination decides how `src` and `buffer` are read, so all three must agree.
// `src` is a bare address because one test passes the origin of an image that is mostly not there.
Status Ahd(const void* src, ImageRect roi, ImageSize size, int srcStep, const Image& dst, BayerGrid grid, void* buffer,
           int bufferStep) {
  const auto call = [&]<class T>(auto function, T* to) {
    return function(static_cast<const T*>(src), roi, size, srcStep, to, dst.Step(), grid, static_cast<T*>(buffer),
                    bufferStep);
  };
  return dst.format().type == k8u ? call(kroiDemosaicAHD_8u_C1C3R, dst.Row<uint8_t>(0))
                                  : call(kroiDemosaicAHD_16u_C1C3R, dst.Row<uint16_t>(0));
}

// The result for a region that is `made` large once it is clipped, with the smallest work buffer.
Bytes Demosaic(const Image& mosaic, BayerGrid grid, ImageRect roi, ImageSize made) {
  // The buffer needs six samples more than the clipped width in each of 30 rows.
  // ChecksGridThenRegionThenBuffer shows that a step one byte shorter is refused.
  const Image dst(C3(mosaic.format().type), made), buffer(mosaic.format(), {made.width + 6, 30});
  EXPECT_EQ(Ahd(mosaic.Row(0), roi, mosaic.size(), mosaic.Step(), dst, grid, buffer.Row(0), buffer.Step()), StatusOk);
  return dst.Contents();
}

enum Texture {
  Noise,
  FaintNoise,  // many ties, between estimates that differ
  Extremes,    // the largest sums and distances
};

Image MakeMosaic(SampleType type, ImageSize size, Texture texture, Random& random) {
  Image mosaic(C1(type), size);
  const int max = type == k8u ? UINT8_MAX : UINT16_MAX;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      mosaic.Set(0, x, y,
                 texture == Noise        ? random.Between(0, max)
                 : texture == FaintNoise ? max / 2 + random.Between(-1, 1)
                                         : max * random.Between(0, 1));
    }
  }
  return mosaic;
}

// The whole image and some regions of it, for each sample type.
void ExpectDefinition(ImageSize size, BayerGrid grid, Texture texture, int regions) {
  Random random(size.width * 4 + grid);
  for (const SampleType type : kTypes) {
    const Image mosaic = MakeMosaic(type, size, texture, random);
    // The tables cover the whole image, so one definition serves all regions of this mosaic.
    const AhdDefinition definition(mosaic, grid);
    ImageRect roi = {0, 0, size.width, size.height};
    // The first round takes the whole image, and each later one the region drawn at the end of the
    // round before.
    for (int k = 0; k <= regions; ++k) {
      ASSERT_TRUE(Demosaic(mosaic, grid, roi, {roi.width, roi.height}) == definition.Demosaic(roi, type).Contents())
          << mosaic.format().name << ", " << size.width << " x " << size.height << ", grid " << grid << ", texture "
          << texture << ", region " << roi.x << " " << roi.y << " " << roi.width << " " << roi.height;
      roi.x = random.Between(0, size.width / 2);
      roi.y = random.Between(0, size.height / 2);
      // The size is drawn after the origin and reaches at most to the far edge, since the
      // definition accepts only regions inside the image.
      roi.width = random.Between(1, size.width - roi.x);
      roi.height = random.Between(1, size.height - roi.y);
    }
  }
}

TEST(Ahd, FollowsItsDefinition) {
  // Taken whole, a width of 11 leaves no interior, 12 leaves two columns only if red is on odd
  // ones, and 13 leaves two on every grid. The same goes for heights.
  for (const ImageSize size : {ImageSize{5, 5}, {6, 7}, {11, 40}, {12, 12}, {13, 13}, {22, 60}, {53, 31}}) {
    for (const BayerGrid grid : kGrids) {
      for (const Texture texture : {Noise, FaintNoise, Extremes}) ExpectDefinition(size, grid, texture, 20);
    }
  }
}

// A zero vote takes over the direction of the pixel to its left, so a tile that started afresh
// would differ from the definition at its first columns.
TEST(Ahd, CarriesTiesFromTileToTile) {
  ExpectDefinition({2 * kTileSize + 9, kTileSize + 20}, BayerGRBG, FaintNoise, 3);
  // The seam on the right falls before, on and after the first column of a tile.
  for (int width = kTileSize + 3; width <= kTileSize + 7; ++width)
    ExpectDefinition({width, 50}, BayerRGGB, FaintNoise, 0);
}

// Green and magenta are the colours farthest apart. A mosaic seldom puts them side by side.
TEST(Ahd, OrdersDistancesBeyondTheSignedRange) {
  const auto expectOrdered = []<class Arithmetic>(Arithmetic, U16x8 max) {
    const auto green = Arithmetic::RgbToLumaChroma({U16x8{}, max, U16x8{}});
    const auto magenta = Arithmetic::RgbToLumaChroma({max, U16x8{}, max});
    const auto black = Arithmetic::RgbToLumaChroma({}), white = Arithmetic::RgbToLumaChroma({max, max, max});
    const auto hues = Arithmetic::Between(green, magenta), greys = Arithmetic::Between(black, white);
    // By the definition's weights, bytes of green and magenta lie 148 and 188 apart in the two
    // chroma parts, and 148 * 148 + 188 * 188 = 57248. Read as a signed 16-bit number that is
    // negative, and would rank below the 0 between black and white.
    EXPECT_TRUE(AllOf(Exceeds(hues.chroma, greys.chroma)));
    EXPECT_TRUE(AllOf(Exceeds(greys.luma, hues.luma)));
  };
  expectOrdered(Arithmetic8u{}, Splat<U16x8>(UINT8_MAX));
  expectOrdered(Arithmetic16u{}, Splat<U16x8>(UINT16_MAX));
}

TEST(Ahd, InterpolatesAlongStripes) {
  for (const SampleType type : kTypes) {
    for (const bool upright : {false, true}) {
      Image scene(C3(type), {27, 27});
      for (int y = 0; y < 27; ++y) {
        // The stripes are grey and three pixels wide. Along a stripe all samples are equal
        // whatever their colour, so the estimate in that direction is exact and the scene must
        // come back unchanged.
        for (int x = 0; x < 27; ++x) scene.SetColour(x, y, std::vector(3, (upright ? x : y) / 3 % 2 ? 200.0 : 20.0));
      }
      for (const BayerGrid grid : kGrids) {
        EXPECT_EQ(Demosaic(Mosaic(scene, grid), grid, {0, 0, 27, 27}, {27, 27}), scene.Contents());
      }
    }
  }
}

TEST(Ahd, MovesANegativeOriginAndCutsAtTheFarEdges) {
  Random random;
  const Image mosaic = MakeMosaic(k8u, {20, 19}, Noise, random);
  // A negative origin moves to 0 and the size stays: 2 columns from -3 become columns 0 and 1, not
  // an empty region. Only then is the size cut, so 30 columns become 20. In the last case origin
  // plus size would overflow an int.
  const std::pair<ImageRect, ImageRect> cases[] = {{{-3, -3, 2, 2}, {0, 0, 2, 2}},
                                                   {{INT_MIN, 4, 30, 3}, {0, 4, 20, 3}},
                                                   {{7, 18, INT_MAX, INT_MAX}, {7, 18, 13, 1}}};
  for (const auto& [asked, made] : cases) {
    EXPECT_EQ(Demosaic(mosaic, BayerGBRG, asked, {made.width, made.height}),
              AhdDefinition(mosaic, BayerGBRG).Demosaic(made, k8u).Contents());
  }
}

// Of the largest image there can be, only the region and five pixels around it exist.
TEST(Ahd, ReadsOnlyTheSurroundingsOfAFarRegion) {
  // The patch is 31 wide, so its right edge is the right edge of the image. kFar is even, so the
  // grid has the same phase in the patch as in the whole image.
  constexpr int kFar = INT_MAX - 31;
  Random random;
  for (const SampleType type : kTypes) {
    for (const Flush flush : {Flush::AtStart, Flush::AtEnd}) {
      Image patch(C1(type), {31, 20}, {.flush = flush});
      patch.Randomize(random);
      // The address that pixel (0, 0) would have, kFar rows and kFar samples before the patch. It
      // is worked out in unsigned integers, where wrapping is defined, because a pointer may not
      // leave its array.
      const auto origin = reinterpret_cast<uintptr_t>(patch.Row(0)) - kFar * (patch.Step() + SampleBytes(type));
      const Image dst(C3(type), {21, 10}), buffer(C1(type), {27, 30});
      ASSERT_EQ(Ahd(reinterpret_cast<void*>(origin), {kFar + 5, kFar + 5, 21, 10}, {INT_MAX, INT_MAX}, patch.Step(),
                    dst, BayerRGGB, buffer.Row(0), buffer.Step()),
                StatusOk);
      EXPECT_EQ(dst.Contents(), Demosaic(patch, BayerRGGB, {5, 5, 21, 10}, {21, 10}));
    }
  }
}

TEST(Ahd, ChecksGridThenRegionThenBuffer) {
  for (const SampleType type : kTypes) {
    Image src(C1(type), {12, 12}), dst(C3(type), {12, 12}), buffer(C1(type), {18, 30});
    Random random;
    dst.Randomize(random);
    const Bytes before = dst.Contents();
    const auto run = [&](ImageRect roi, BayerGrid grid, void* work, int workStep, ImageSize size = {12, 12}) {
      return Ahd(src.Row(0), roi, size, src.Step(), dst, grid, work, workStep);
    };
    constexpr ImageRect kWhole = {0, 0, 12, 12};
    // Each call has several faults, and the status tells which is found first. Here the height of
    // 4 wins over the bad grid and the null buffer.
    EXPECT_EQ(run(kWhole, 4, nullptr, 0, {12, 4}), StatusBadSize);
    for (const BayerGrid grid : {-1, 4}) EXPECT_EQ(run({}, grid, nullptr, 0), StatusBadArgument);
    // Nothing is to be made, so the null buffer does not matter.
    for (const ImageRect empty : {ImageRect{12, 0, 3, 3}, {0, INT_MAX, 3, 3}, {0, 0, 0, 3}, {0, 0, 3, INT_MIN}}) {
      EXPECT_EQ(run(empty, BayerRGGB, nullptr, 0), StatusOk);
    }
    EXPECT_EQ(run(kWhole, BayerRGGB, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(run(kWhole, BayerRGGB, buffer.Row(0), buffer.Step() - 1), StatusBadStep);
    // A negative step is refused even where it would stay inside the buffer.
    EXPECT_EQ(run(kWhole, BayerRGGB, buffer.Row(29), -buffer.Step()), StatusBadStep);
    // A row would need INT_MAX + 6 samples, more than any int step can span.
    EXPECT_EQ(run({0, 0, INT_MAX, 1}, BayerRGGB, buffer.Row(0), INT_MAX, {INT_MAX, 12}), StatusBadStep);
    EXPECT_EQ(dst.Contents(), before);
  }
}

}  // namespace
}  // namespace kroqw::testing

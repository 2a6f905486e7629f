// The stages of AHD, run over one tile of the region. Each stage works a row or two behind the one that feeds it.
//
// Rows and columns are counted from kReach above and left of the tile. Every stage fills whole blocks, and is right in
// fewer of the outermost columns than the stage before it; what is left at the end are the tile's own.
#pragma once

#include "demosaic/ahd_formulas.h"
#include "demosaic/bayer.h"

namespace kroqw::demosaic::ahd {

inline constexpr int kTileSize = kColumns - 2 * kReach;

// Mirrors at 0 and at `max` without repeating them, so a site keeps its colour. A five-pixel image folds twice.
constexpr ptrdiff_t ReflectCoordinate(ptrdiff_t c, ptrdiff_t max) {
  ptrdiff_t m = c < 0 ? -c : c;
  if (m > 2 * max) m -= 2 * max;
  return m > max ? 2 * max - m : m;
}

template <class T>
struct BayerImage {
  Plane<const T> samples;
  ImageSize size;
  Pattern pattern;
};

template <class Arithmetic>
class Pipeline {
 public:
  using Sample = typename Arithmetic::Sample;

  // `interior` has the seams at which runs of ties start anew. `lastChoices` has a byte for each row of a tile, and
  // takes the runs that reach a tile's right edge on to the next tile.
  Pipeline(const BayerImage<Sample>& image, const Region& region, const Region& interior, uint8_t* lastChoices)
      : image_(image), region_(region), interior_(interior), lastChoices_(lastChoices) {}

  // `dst` starts at the tile's first pixel.
  KROQW_FLATTEN void Run(const Region& tile, Plane<Sample> dst) {
    tile_ = tile;
    blocks_ = BlocksFor(tile.columns.Size() + 2 * kReach);
    for (uint32_t y = 0; y < tile.rows.Size() + 2 * kReach; ++y) {
      ReadSource(y);
      if (y >= 4) WithSiteParity(y - 2, [&](auto site) { MakeGreen<site>(y - 2); });
      if (y >= 6) WithSiteParity(y - 3, [&](auto site) { MakeRedBlue<site>(y - 3); });
      if (y >= 6) MeasureDistances(y - 3);
      if (y >= 8) MakeHomogeneity(y - 4);
      if (y >= 10) Vote(y - kReach, dst.Row(y - 2 * kReach));
    }
  }

 private:
  using ChromaLanes = typename Arithmetic::ChromaLanes;
  using SampleRow = Row<U16x8>;
  using DistanceRow = Row<Distance<ChromaLanes>>;

  // The two full-colour candidates for every pixel, named for the direction in which green is interpolated.
  enum Estimate { Horizontal, Vertical };

  struct RedBlueRows {
    SampleRow red, blue;
  };

  static ptrdiff_t BlocksFor(ptrdiff_t columns) { return (columns + kPairBlock - 1) / kPairBlock; }

  static void CopySamples(void* to, const void* from, size_t count) { std::memcpy(to, from, count * sizeof(Sample)); }

  ptrdiff_t ImageRow(uint32_t y) const { return tile_.rows.begin - kReach + y; }

  // Calls stage(parity) with the parity of the row's red or blue columns as a constant.
  void WithSiteParity(uint32_t y, auto stage) {
    if (image_.pattern.IsGreen(tile_.columns.begin - kReach, ImageRow(y))) {
      stage(std::integral_constant<int, 1>{});
    } else {
      stage(std::integral_constant<int, 0>{});
    }
  }

  void ForEachBlock(auto step) const {
    for (ptrdiff_t block = 0, count = blocks_; block < count; ++block) step(block);
  }

  void ReadSource(uint32_t y) {
    const Sample* row = image_.samples.Row(ReflectCoordinate(ImageRow(y), image_.size.height - 1));
    const Span wanted = {tile_.columns.begin - kReach, tile_.columns.end + kReach};
    const Span inside = Clip(wanted.begin, wanted.Size(), image_.size.width);
    const Sample* line = row + inside.begin;
    if (inside.Size() < blocks_ * kPairBlock) {
      CopySamples(&line_[inside.begin - wanted.begin], line, inside.Size());
      for (const Span outside : {Span{wanted.begin, inside.begin}, Span{inside.end, wanted.end}}) {
        for (ptrdiff_t x = outside.begin; x < outside.end; ++x) {
          line_[x - wanted.begin] = Load<Sample>(row + ReflectCoordinate(x, image_.size.width - 1));
        }
      }
      line = line_;
    }
    SampleRow& source = source_[y];
    ForEachBlock([&](ptrdiff_t block) {
      const auto [even, odd] = LoadPairsInWords(line + block * kPairBlock);
      source.Put(block, 0, even);
      source.Put(block, 1, odd);
    });
  }

  template <int kSite>
  void MakeGreen(uint32_t y) {
    const auto source = MakeArray<5>([&](int k) { return &source_[y - 2 + k]; });
    auto& green = green_[y];
    ForEachBlock([&](ptrdiff_t block) {
      const auto row = MakeArray<5>([&](int k) { return source[2]->Get(block, kSite - 2 + k); });
      const auto column = MakeArray<5>([&](int k) { return source[k]->Get(block, kSite); });
      green[Horizontal].Put(block, kSite, EstimateGreen(row));
      green[Vertical].Put(block, kSite, EstimateGreen(column));
      for (SampleRow& estimate : green) estimate.Put(block, 1 - kSite, row[3 - 2 * kSite]);
    });
  }

  // A missing colour differs from green as much as it does at the nearest sites that have it.
  template <int kSite>
  void MakeRedBlue(uint32_t y) {
    constexpr int kGreenSite = 1 - kSite;
    const bool isRedRow = image_.pattern.IsRedRow(ImageRow(y));
    const auto source = MakeArray<3>([&](int k) { return &source_[y - 1 + k]; });
    for (const Estimate estimate : {Horizontal, Vertical}) {
      const auto green = MakeArray<3>([&](int k) { return &green_[y - 1 + k][estimate]; });
      auto& [red, blue] = redBlue_[y][estimate];
      SampleRow &rowColour = isRedRow ? red : blue, &crossColour = isRedRow ? blue : red;
      ForEachBlock([&](ptrdiff_t block) {
        const auto beside = [&](const auto& rows) {
          return std::array{rows[1]->Get(block, kGreenSite - 1), rows[1]->Get(block, kGreenSite + 1)};
        };
        const auto aboveAndBelow = [&](const auto& rows) {
          return std::array{rows[0]->Get(block, kGreenSite), rows[2]->Get(block, kGreenSite)};
        };
        const auto diagonal = [&](const auto& rows) {
          return std::array{rows[0]->Get(block, kSite - 1), rows[0]->Get(block, kSite + 1),
                            rows[2]->Get(block, kSite - 1), rows[2]->Get(block, kSite + 1)};
        };
        const auto from = [&](auto neighbours, int site) {
          return Arithmetic::EstimateColour(green[1]->Get(block, site), neighbours(source), neighbours(green));
        };
        rowColour.Put(block, kSite, source[1]->Get(block, kSite));
        rowColour.Put(block, kGreenSite, from(beside, kGreenSite));
        crossColour.Put(block, kGreenSite, from(aboveAndBelow, kGreenSite));
        crossColour.Put(block, kSite, from(diagonal, kSite));
      });
    }
  }

  // A callable (block, offset) for the R, G and B of one estimate of a row.
  auto Colours(uint32_t y, Estimate estimate) {
    return [&green = green_[y][estimate], &others = redBlue_[y][estimate]](ptrdiff_t block, int offset) {
      return Pixel<U16x8>{others.red.Get(block, offset), green.Get(block, offset), others.blue.Get(block, offset)};
    };
  }

  // Measures from each pixel of row y - 1 to the right and down. Row y then takes its place in `lumaChroma_`.
  void MeasureDistances(uint32_t y) {
    for (const Estimate estimate : {Horizontal, Vertical}) {
      const auto colours = Colours(y, estimate);
      auto& pixels = lumaChroma_[estimate];
      DistanceRow &right = right_[estimate], &down = down_[y - 1][estimate];
      ForEachBlock([&](ptrdiff_t block) {
        Repeat<2>([&](int parity) {
          right.Put(block, parity, Arithmetic::Between(pixels.Get(block, parity), pixels.Get(block, parity + 1)));
        });
        Repeat<2>([&](int parity) {
          const auto below = Arithmetic::RgbToLumaChroma(colours(block, parity));
          down.Put(block, parity, Arithmetic::Between(pixels.Get(block, parity), below));
          pixels.Put(block, parity, below);
        });
      });
    }
  }

  void MakeHomogeneity(uint32_t y) {
    const auto &up = down_[y - 1], &down = down_[y];
    auto& differences = homogeneity_[y];
    ForEachBlock([&](ptrdiff_t block) {
      const auto at = [&](int parity) {
        const auto neighbours = [&](Estimate e) {
          return Neighbours<ChromaLanes>{right_[e].Get(block, parity - 1), right_[e].Get(block, parity),
                                         up[e].Get(block, parity), down[e].Get(block, parity)};
        };
        return As<U16x8>(HomogeneityDifference(neighbours(Horizontal), neighbours(Vertical)));
      };
      Store(&differences[block * kPairBlock], (at(0) & 0xff) | at(1) << 8);
    });
  }

  // Bit k is set if the tile's column x + k is on a seam.
  uint32_t Seams(ptrdiff_t x) const {
    const auto bit = [&](ptrdiff_t seam) {
      const size_t k = seam - tile_.columns.begin - x;
      return k < kPairBlock ? 1u << k : 0;
    };
    return bit(interior_.columns.begin) | bit(interior_.columns.end);
  }

  // Each pixel takes the estimate that is the more homogeneous over the 3 x 3 pixels around it.
  void Vote(uint32_t y, Sample* dst) {
    const auto differences = MakeArray<3>([&](int k) { return &homogeneity_[y - 1 + k][kReach]; });
    const auto horizontal = Colours(y, Horizontal), vertical = Colours(y, Vertical);
    const bool hasSeams = ImageRow(y) >= interior_.rows.begin && ImageRow(y) < interior_.rows.end;
    bool leftIsVertical = tile_.columns.begin > region_.columns.begin && lastChoices_[y - kReach];

    for (ptrdiff_t block = 0, width = tile_.columns.Size(); block < BlocksFor(width); ++block) {
      const ptrdiff_t x = block * kPairBlock, count = std::min<ptrdiff_t>(kPairBlock, width - x);
      I8x16 votes{};
      Repeat<9>([&](int k) { votes += Load<I8x16>(differences[k / 3] + x + k % 3 - 1); });
      const uint32_t tied = SignBits(votes == 0) & ~(hasSeams ? Seams(x) : 0);
      const uint32_t choices = ResolveTies(SignBits(votes), tied, leftIsVertical);
      leftIsVertical = choices >> (count - 1) & 1;

      const auto chosen = [&](int parity) {
        const U16x8 bits = U16x8{1, 1 << 2, 1 << 4, 1 << 6, 1 << 8, 1 << 10, 1 << 12, 1 << 14} << parity;
        const I16x8 isHorizontal = (Splat<U16x8>(choices) & bits) == 0;
        const Pixel<U16x8> h = horizontal(block, kReach + parity), v = vertical(block, kReach + parity);
        return MakeArray<3>([&](int k) { return Select(isHorizontal, h[k], v[k]); });
      };
      Sample partial[3 * kPairBlock];
      StorePixelPairs(count == kPairBlock ? dst + 3 * x : partial, {chosen(0), chosen(1)});
      if (count < kPairBlock) CopySamples(dst + 3 * x, partial, 3 * count);
    }
    if (tile_.columns.end < region_.columns.end) lastChoices_[y - kReach] = leftIsVertical;
  }

  BayerImage<Sample> image_;
  Region region_, interior_, tile_{};
  uint8_t* lastChoices_;
  ptrdiff_t blocks_ = 0;

  Sample line_[kColumns]{};  // a source row that is mirrored, or that ends inside a block
  Ring<SampleRow, 5> source_{};
  Ring<SampleRow[2], 4> green_{};  // here and below, [2] is by Estimate
  Ring<RedBlueRows[2], 3> redBlue_{};
  Row<LumaChroma<ChromaLanes>> lumaChroma_[2]{};
  DistanceRow right_[2]{};
  Ring<DistanceRow[2], 2> down_{};
  Ring<int8_t[kColumns + kPairBlock], 3> homogeneity_{};  // even and odd columns together
};

}  // namespace kroqw::demosaic::ahd

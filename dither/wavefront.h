// The order in which error diffusion visits pixels.
//
// A pixel needs the error of the one before it, and that takes some forty cycles to compute. So a band of sixteen lines
// runs side by side, one to a lane, each far enough behind the line above to find all its neighbours done, and one
// column further still, so that a step waits only for the error to the left and not also for the one above and right:
//
//   line 0   . . . . . . . . . x        x is the front; a step moves all of it one column on (Floyd-Steinberg)
//   line 1   . . . . . . x
//   line 2   . . . x
//
// Each pixel sees the very errors that it would if the lines were done one after another.
//
// A kernel describes a method:
//
//   Error                                       the type of errors and thresholds, float or int32_t
//   kReach                                      how many lines up, and columns to either side, a pixel looks
//   Outside()                                   a sample that leaves no error, to stand for those beyond the region
//   operator()(errorAt, sample, threshold)      the Outcome of four pixels; errorAt(up, dx) is a neighbour's error
//
// And `Lines` are the pixels:
//
//   Count(), At(index)                          the lines from top to bottom, each a Line
//   TakesRuns()                                 whether Read and Write are quicker with cells that follow one another
//   Read(line, x, count, samples, thresholds)   fills `count` Cells of a line from column x on; may leave the
//                                               thresholds as they are
//   Write(line, x, count, codes)
//
// Lines whose samples follow one another in memory read and write them as runs, and the wavefront turns those into its
// diagonal and back by transposing blocks of 4 x 4. Other lines, and thresholds, which are looked up one by one, go
// straight to their cells.
#pragma once

#include "frame/simd/arithmetic.h"
#include "frame/simd/interleave.h"

namespace kroqw::dither {

inline constexpr int kBandVectors = 4, kBandLines = 4 * kBandVectors;
inline constexpr int kStripSteps = 64;

// The cells of one line in a strip, from some column on: one after another in a row, or one to a step.
template <class T>
struct Cells {
  T* first;
  ptrdiff_t stride = kBandLines;

  T& operator[](ptrdiff_t k) const { return first[k * stride]; }
  bool FollowOneAnother() const { return stride == 1; }
};

template <class Error>
struct Outcome {
  I32x4 code;
  Vec<Error> error;
};

// A band, of which a strip of kStripSteps steps is held at a time.
template <class Kernel>
class Wavefront {
 public:
  using Error = typename Kernel::Error;

  Wavefront(const Kernel& kernel, Error threshold, ptrdiff_t width, Error* errorRows)
      : kernel_(kernel), width_(width), errorRows_(errorRows) {
    std::fill_n(errorRows, kReach * width, 0);
    Fill(thresholds_, threshold);
  }

  template <class Lines>
  void Run(const Lines& lines) {
    for (ptrdiff_t top = 0; top < lines.Count(); top += kBandLines) {
      const int height = static_cast<int>(Min<ptrdiff_t>(kBandLines, lines.Count() - top));
      typename Lines::Line band[kBandLines];
      for (int k = 0; k < height; ++k) band[k] = lines.At(top + k);

      // The first steps only take in the errors of the band above.
      std::fill_n(errors_, kHistory, Front{});
      const ptrdiff_t end = width_ + kLag * (height - 1);
      for (ptrdiff_t start = -kLag * kReach; start < end; start += kStripSteps) {
        const int steps = static_cast<int>(Min<ptrdiff_t>(kStripSteps, end - start));
        const auto forEachLine = [&](auto visit) {
          for (int k = 0; k < height; ++k) {
            const ptrdiff_t origin = start - kLag * k;
            const ptrdiff_t x = Max<ptrdiff_t>(origin, 0), count = Min(origin + steps, width_) - x;
            if (count > 0) visit(band[k], x, count, k, x - origin);
          }
        };

        const bool isInside = height == kBandLines && start >= kLag * (kBandLines - 1) && start + steps <= width_;
        const bool takesRuns = lines.TakesRuns();
        const auto cellsOf = [&](int k, ptrdiff_t step) {
          return takesRuns ? Cells<int32_t>{&rows_[k][step], 1}
                           : Cells<int32_t>{cells_ + step * kBandLines + CellOf(k)};
        };
        if (!isInside) takesRuns ? Fill(rows_, kernel_.Outside()) : Fill(cells_, kernel_.Outside());
        forEachLine([&](const auto& line, ptrdiff_t x, ptrdiff_t count, int k, ptrdiff_t step) {
          lines.Read(line, x, count, cellsOf(k, step), Cells<Error>{thresholds_ + step * kBandLines + CellOf(k)});
        });
        if (takesRuns) ToFront(rows_, cells_, steps);
        Advance(start, steps);
        if (takesRuns) FromFront(cells_, rows_, steps);
        forEachLine([&](const auto& line, ptrdiff_t x, ptrdiff_t count, int k, ptrdiff_t step) {
          const Cells<int32_t> codes = cellsOf(k, step);
          lines.Write(line, x, count, Cells<const int32_t>{codes.first, codes.stride});
        });
      }
    }
  }

 private:
  static constexpr int kReach = Kernel::kReach;
  static constexpr int kLag = kReach + 2;               // columns that a line is behind the one above
  static constexpr int kHistory = kReach * (kLag + 1);  // steps since the farthest neighbour
  static constexpr int kCells = kStripSteps * kBandLines;

  // Vector v of a step has the lines v, v + kBandVectors and so on, so the lines above them are simply vector v - 1.
  static constexpr int CellOf(int line) { return line % kBandVectors * 4 + line / kBandVectors; }

  // The errors of one step, from vector -kReach on.
  using Front = std::array<Vec<Error>, kReach + kBandVectors>;

  template <class T>
  static void Fill(T (&cells)[kCells], T value) {
    for (int k = 0; k < kCells; k += kLanes<T>) Store(cells + k, Splat<Vec<T>>(value));
  }

  template <class T>
  static void Fill(T (&rows)[kBandLines][kStripSteps], T value) {
    for (auto& row : rows) std::fill_n(row, kStripSteps, value);
  }

  // From the rows of the lines, where a line's cells follow one another, to the cells of the steps. Each 4 x 4 block is
  // transposed once, and whole blocks are moved, since a row has room for them.
  KROQW_FLATTEN static void ToFront(const int32_t (&rows)[kBandLines][kStripSteps], int32_t* cells, int steps) {
    for (int step = 0; step < steps; step += 4) {
      Repeat<kBandVectors>([&](int v) {
        const auto block =
            Interleave(MakeArray<4>([&](int m) { return Load<I32x4>(&rows[v + kBandVectors * m][step]); }));
        Repeat<4>([&](int k) { Store(cells + (step + k) * kBandLines + 4 * v, block[k]); });
      });
    }
  }

  KROQW_FLATTEN static void FromFront(const int32_t* cells, int32_t (&rows)[kBandLines][kStripSteps], int steps) {
    for (int step = 0; step < steps; step += 4) {
      Repeat<kBandVectors>([&](int v) {
        const auto block =
            Interleave(MakeArray<4>([&](int k) { return Load<I32x4>(cells + (step + k) * kBandLines + 4 * v); }));
        Repeat<4>([&](int m) { Store(&rows[v + kBandVectors * m][step], block[m]); });
      });
    }
  }

  // Turns the samples of the strip into codes. At its first step line 0 is in column `start`.
  [[gnu::noinline]] KROQW_FLATTEN void Advance(ptrdiff_t start, int steps) {
    const Kernel kernel = kernel_;
    Front last = errors_[kHistory - 1];
    for (int step = 0; step < steps; ++step) {
      Front* now = &errors_[kHistory + step];
      Front next;
      Repeat<kBandVectors>([&](int v) {
        const auto errorAt = [&](int up, int dx) {
          const int age = kLag * up - dx;
          return (age == 1 ? last : now[-age])[kReach + v - up];
        };
        const int cell = step * kBandLines + 4 * v;
        const auto [code, error] = kernel(errorAt, Load<I32x4>(cells_ + cell), Load<Vec<Error>>(thresholds_ + cell));
        Store(cells_ + cell, code);
        next[kReach + v] = error;
      });
      Repeat<kReach>(
          [&](int row) { next[row] = Exchange(row, start + step + kLag * (kReach - row), next[kBandVectors + row]); });
      *now = last = next;
    }
    std::copy_n(errors_ + steps, kHistory, errors_);
  }

  // From vector v + 4 to vector v, for a negative v. Its last lane leaves for the next band by way of an error row, and
  // column x of the band above comes in from there.
  Vec<Error> Exchange(int row, ptrdiff_t x, Vec<Error> errors) {
    Error* errorRow = errorRows_ + row * width_;
    const auto isInRow = [&](ptrdiff_t column) { return static_cast<size_t>(column) < static_cast<size_t>(width_); };
    errors = Pick<3, 0, 1, 2>(errors, errors);
    if (isInRow(x - kLag * kBandLines)) errorRow[x - kLag * kBandLines] = errors[0];
    errors[0] = isInRow(x) ? errorRow[x] : 0;
    return errors;
  }

  Kernel kernel_;
  ptrdiff_t width_;
  Error* errorRows_;
  alignas(64) int32_t cells_[kCells];  // the bits of samples, and then their codes
  alignas(64) Error thresholds_[kCells];
  alignas(64) int32_t rows_[kBandLines][kStripSteps];  // the samples and codes, line by line
  Front errors_[kHistory + kStripSteps];
};

// Reduces lines of `width` pixels. `errorRows` has room for kReach rows, which hand errors from one band to the next.
template <class Kernel, class Lines, class Error = typename Kernel::Error>
[[gnu::noinline]] void RunWavefront(const Kernel& kernel, Error threshold, const Lines& lines, ptrdiff_t width,
                                    Error* errorRows) {
  Wavefront(kernel, threshold, width, errorRows).Run(lines);
}

}  // namespace kroqw::dither

// Expectations that the tests of several families share.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/call.h"

namespace kroqw::testing {

using Colour = std::vector<double>;

// What a region of one colour gives in one of its columns.
struct KnownValue {
  std::string label;
  Colour in;
  int width;
  int column;
  Colour out;
};

inline void ExpectKnownValues(const std::vector<KnownValue>& table) {
  for (const auto& [label, in, width, column, out] : table) {
    Call call(label, {width, 2});
    call.Input().Fill(in);
    ASSERT_GE(call.Run(), StatusOk) << label;
    EXPECT_EQ(call.dst.Colour(column, 1, static_cast<int>(out.size())), out)
        << label << " of " << ::testing::PrintToString(in) << ", column " << column << " of " << width;
  }
}

// The largest distance between the export's results on a random image and formula(input, component, x, y).
using Formula = std::function<double(const Image& input, int component, int x, int y)>;

inline double LargestError(const Export& row, ImageSize size, const Formula& formula) {
  Call call(row, size);
  Image input(call.Input().format(), call.Input().size());
  Random random;
  input.Randomize(random);
  call.Input().SetContents(input.Contents());
  EXPECT_GE(call.Run(), StatusOk) << row.Label();
  double largest = 0;
  for (int k = 0; k < std::min<int>(3, row.dst.components.size()); ++k) {
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; call.dst.Has(k, x, y); ++x) {
        const double error = std::abs(call.dst.Get(k, x, y) - formula(input, k, x, y));
        largest = std::isnan(error) ? INFINITY : std::max(largest, error);
      }
    }
  }
  return largest;
}

// The rows of a family whose label holds `word`.
inline std::vector<Export> RowsOf(std::string_view family, std::string_view word = "") {
  std::vector<Export> rows;
  for (const Export& row : Catalogue()) {
    if (row.family == family && row.Label().find(word) != std::string::npos) rows.push_back(row);
  }
  EXPECT_FALSE(rows.empty()) << "no " << family << " export is named " << word;
  return rows;
}

}  // namespace kroqw::testing

// Pixel formats as data: how large each plane is, and where each component of a pixel lies.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kroqw::testing {

enum SampleType { k8u, k16u, k16s, k32u, k32s, k32f, k64f };

// visit(T{}) for the C++ type T of a sample.
template <class Visit>
auto WithSampleType(SampleType type, Visit visit) {
  switch (type) {
    case k8u: return visit(uint8_t{});
    case k16u: return visit(uint16_t{});
    case k16s: return visit(int16_t{});
    case k32u: return visit(uint32_t{});
    case k32s: return visit(int32_t{});
    case k32f: return visit(float{});
    default: return visit(double{});
  }
}

inline int SampleBytes(SampleType type) {
  return WithSampleType(type, [](auto sample) { return int{sizeof sample}; });
}

struct PlaneFormat {
  std::function<int64_t(int64_t width)> rowBytes;
  int rowsShared = 1;  // image rows to a row of the plane
};

// Pixel x has this component in sample first + stride * (x / columnsShared) of a row of its plane.
struct Component {
  int plane = 0;
  int first = 0;
  int stride = 1;
  int columnsShared = 1;
};

using Range = std::pair<double, double>;

struct Format {
  std::string name;  // the benchmark finds its peers by this
  SampleType type = k8u;
  std::vector<PlaneFormat> planes;
  // In R, G, B or Y, Cb, Cr order whatever the order in memory, then any fourth. None where samples are packed bits.
  std::vector<Component> components;
  std::vector<Range> ranges;  // of random components; by default all of an integer type, and 0..1 of a float type
  bool keepsFourth = false;   // as a destination, component 3 must keep its value
  bool sharesStep = false;    // one step serves all planes
  int stepUnit = 1;           // bytes

  Format Named(std::string newName) const;
  Format InRange(std::vector<Range> newRanges) const;  // the last range also serves all further components
  Format Reversed() const;                             // components 0 and 2 exchanged, as in BGR
  Format CrFirst() const;                              // components 1 and 2 exchanged
  Format WithOwnSteps() const;
};

// Named for layout and type, as in "C3 16u". Reversed() adds " BGR".
Format C1(SampleType type);
Format C3(SampleType type);
Format C4(SampleType type);
Format AC4(SampleType type);
Format P3(SampleType type);
Format P4(SampleType type);

// 8-bit RGB, by the bytes in memory. X is kept in a destination; A is written.
inline const Format kRgb = C3(k8u), kRgbx = AC4(k8u), kRgba = C4(k8u), kRgbPlanes = P3(k8u);
inline const Format kBgr = kRgb.Reversed(), kBgrx = kRgbx.Reversed(), kBgra = kRgba.Reversed();

// 8-bit luma-chroma, with one chroma sample for so many columns and rows. Leftover columns have none of their own.
Format PlanarYuv(int columns, int rows);
Format SemiPlanarYuv(int columns, int rows);
Format WithChromaForOddColumn(Format planar422);
Format PackedYuv422(int firstLumaByte);

inline const Format kYuv = C3(k8u).Named("YUV"), kYuvx = AC4(k8u).Named("YUVX"), kI444 = P3(k8u).Named("I444");
inline const Format kI422 = PlanarYuv(2, 1).Named("I422"), kYv16 = kI422.CrFirst().Named("YV16");
inline const Format kWholeI422 = WithChromaForOddColumn(kI422);
inline const Format kI420 = PlanarYuv(2, 2).Named("I420"), kYv12 = kI420.CrFirst().Named("YV12");
inline const Format kNv12 = SemiPlanarYuv(2, 2).Named("NV12"), kNv21 = kNv12.CrFirst().Named("NV21");
inline const Format kI411 = PlanarYuv(4, 1).Named("I411"), kNv11 = SemiPlanarYuv(4, 1).Named("NV11");
inline const Format kYuy2 = PackedYuv422(0).Named("YUY2"), kYvyu = kYuy2.CrFirst().Named("YVYU");
inline const Format kUyvy = PackedYuv422(1).Named("UYVY");

}  // namespace kroqw::testing

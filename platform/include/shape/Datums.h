// Datums: the simple features that stand for inputs which other libraries of a real host would build.
//
// Their coordinates are plain values, to which the document's placement applies.
#pragma once

#include <vector>

#include "feature/Feature.h"
#include "math/Transformation.h"

/// What a datum is built with.
struct ZOLDatumSetting {
  ZOLGeoFactory_var factory;
  ZOLMathTransformation placement;
};

/// Runs `make` in a transaction and attaches what it answers; an error becomes the feature's update error.
long ZOLBuildDatum(const ZOLISpecObject_var& feature,
                   const std::function<ZOLGeometry_var(const ZOLDatumSetting&)>& make);

/// The interface of a datum whose struct has `ZOLGeometry_var Make(const ZOLDatumSetting&) const`.
template <class Struct>
class ZOLDatum : public ZOLInputs<Struct>, public ZOLIBuild {
 public:
  long Build() override {
    return ZOLBuildDatum(this->Feature(), [this](const ZOLDatumSetting& setting) { return this->in_.Make(setting); });
  }
};

/// The members that every datum struct has; the arguments after the late type are its Fields.
#define ZOL_DATUM(InterfaceClass, lateType, ...)              \
  using Interface = InterfaceClass;                           \
  static constexpr ZOLLateType kLateType{lateType, "Datum"};  \
  ZOLGeometry_var Make(const ZOLDatumSetting& setting) const; \
  auto Fields() { return std::tie(__VA_ARGS__); }

namespace model {

using Points = std::vector<ZOLMathPoint>;

/// A feature that builds and has no result.
struct Bodiless {
  ZOL_DATUM(ZOLDatum<Bodiless>, "Bodiless")
};

struct Point {
  ZOLMathPoint at{};
  ZOL_DATUM(ZOLDatum<Point>, "Point")
};

struct Cloud {
  Points points{};
  ZOL_DATUM(ZOLDatum<Cloud>, "Cloud")
};

struct Segment {
  ZOLMathPoint from{}, to{};
  ZOL_DATUM(ZOLDatum<Segment>, "Line")
};

struct InfiniteLine {
  ZOLMathPoint origin{};
  ZOLMathVector direction{1, 0, 0};
  ZOL_DATUM(ZOLDatum<InfiniteLine>, "Line")
};

/// Segments from point to point.
struct Segments {
  Points points{};
  bool closed = false;
  ZOL_DATUM(ZOLDatum<Segments>, "Curve")
};

/// Counter-clockwise about the normal, between angles in degrees from `reference`; by default the whole circle. When
/// the reference is along the normal, y is taken.
struct Arc {
  ZOLMathPoint center{};
  Length radius{};
  ZOLMathVector normal{0, 0, 1};
  ZOLMathVector reference{1, 0, 0};
  double start = 0, end = 360;
  ZOL_DATUM(ZOLDatum<Arc>, "Curve", radius)
};

/// A smooth curve through the points.
struct Spline {
  Points points{};
  bool closed = false;
  ZOL_DATUM(ZOLDatum<Spline>, "Curve")
};

struct Bezier {
  Points poles{};
  ZOL_DATUM(ZOLDatum<Bezier>, "Curve")
};

/// One wire from curves that meet end to end, running like the first.
struct Chain {
  Features curves{};
  ZOL_DATUM(ZOLDatum<Chain>, "Curve", curves)
};

/// An infinite plane.
struct Plane {
  ZOLMathPoint origin{};
  ZOLMathVector normal{0, 0, 1};
  ZOL_DATUM(ZOLDatum<Plane>, "Plane")
};

/// A flat face whose corners run counter-clockwise about its normal.
struct Polygon {
  Points corners{};
  ZOL_DATUM(ZOLDatum<Polygon>, "Surface")
};

/// The flat face inside a closed curve, which runs counter-clockwise about its normal.
struct Face {
  Feature outline{};
  Features holes{};
  ZOL_DATUM(ZOLDatum<Face>, "Surface", outline, holes)
};

/// What a curve or a face sweeps along a vector. The normal of a swept curve is tangent x vector.
struct Prism {
  Feature profile{};
  ZOLMathVector vector{0, 0, 1};
  ZOL_DATUM(ZOLDatum<Prism>, "Shape", profile)
};

/// What a curve or a face sweeps about an axis, by an angle in degrees.
struct Revolved {
  Feature profile{};
  ZOLMathPoint origin{};
  ZOLMathVector axis{0, 0, 1};
  double angle = 360;
  ZOL_DATUM(ZOLDatum<Revolved>, "Shape", profile)
};

/// A solid box.
struct Box {
  ZOLMathPoint low{}, high{};
  ZOL_DATUM(ZOLDatum<Box>, "Solid")
};

/// A solid sphere, with its poles along z.
struct Ball {
  ZOLMathPoint center{};
  double radius = 1;
  ZOL_DATUM(ZOLDatum<Ball>, "Solid")
};

/// The faces of solids and surfaces, sewn where they meet and oriented like the first.
struct Shell {
  Features parts{};
  ZOL_DATUM(ZOLDatum<Shell>, "Surface", parts)
};

/// The domains of several features in one body; of none, an empty body.
struct Group {
  Features parts{};
  ZOL_DATUM(ZOLDatum<Group>, "Shape", parts)
};

}  // namespace model

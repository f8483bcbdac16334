// Math values to and from the kernel's, and the refusal of values that it must never see.
#pragma once

#include <string_view>

#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "math/Transformation.h"

namespace kernel {

/// Answers the value, or raises the modeler's input error. `what` is a plain word: "radius".
double Finite(double value, std::string_view what);
/// The same for a length or a coordinate, which must also lie within the working range, either sign.
double Length(double value, std::string_view what);
/// The same for a length that must also be greater than the resolution.
double PositiveLength(double value, std::string_view what);
/// The same for a length along a curve or a surface, which may be greater than the working range.
double AboveResolution(double value, std::string_view what);
/// The same for an angle in radians, which must be small enough for its place on a circle to be known: beyond
/// kLargestAngle, the next value of it moves a point at the far end of the working range by more than the resolution.
double Angle(double value, std::string_view what);
inline constexpr double kLargestAngle = 4.5e5;

// All of these refuse values that are not finite.
gp_Pnt ToPnt(const ZOLMathPoint& point);
gp_Vec ToVec(const ZOLMathVector& vector);
gp_Dir ToDir(const ZOLMathVector& vector);
/// Right-handed, on the first and third directions.
gp_Ax3 ToAx3(const ZOLMathAxis& axis);
inline gp_Pln ToPln(const ZOLMathPlane& plane) { return {ToAx3(plane.GetAxis())}; }
/// Of a similarity.
gp_Trsf ToTrsf(const ZOLMathTransformation& transformation);

inline ZOLMathPoint ToMath(const gp_Pnt& point) { return {point.X(), point.Y(), point.Z()}; }
inline ZOLMathVector ToMath(const gp_Vec& vector) { return {vector.X(), vector.Y(), vector.Z()}; }
inline ZOLMathDirection ToMath(const gp_Dir& direction) { return {direction.X(), direction.Y(), direction.Z()}; }
/// Its normal is that of the parametrisation, also for a left-handed frame.
inline ZOLMathPlane ToMath(const gp_Pln& plane) {
  return {ToMath(plane.Location()), ToMath(plane.XAxis().Direction()), ToMath(plane.YAxis().Direction())};
}

}  // namespace kernel

/*
 * Turns math values into the kernel's and refuses numbers that lie outside the modeler's limits.
 * The bounds and the conversions go through Finite, so NaN and infinity are reported as such
 * before a bound is compared. The word passed as `what` travels down the calls into the message.
 */
#include "modeler/kernel/adapters/Convert.h"

#include <limits>

#include "modeler/Errors.h"
#include "modeler/GeoFactory.h"

namespace kernel {

double Finite(double value, std::string_view what) {
  if (std::isfinite(value)) return value;
  throw ModelerError<ZOLNTXInputError>("ModelerInput_ERR_NotFinite", 0, {std::string(what)});
}

double Length(double value, std::string_view what) {
  if (std::abs(Finite(value, what)) <= ZOLTolerance::kWorkingRange) return value;
  throw ModelerError<ZOLNTXInputError>(
      "ModelerInput_ERR_TooLarge", 0,
      {std::string(what), BuildFromNum(value), BuildFromNum(ZOLTolerance::kWorkingRange)});
}

double PositiveLength(double value, std::string_view what) { return AboveResolution(Length(value, what), what); }

double AboveResolution(double value, std::string_view what) {
  if (Finite(value, what) > ZOLTolerance::kResolution) return value;
  throw ModelerError<ZOLNTXInputError>("ModelerInput_ERR_TooSmall", 0, {std::string(what), BuildFromNum(value)});
}

double Angle(double value, std::string_view what) {
  // Neighbouring doubles near the largest angle differ by at most 4.5e5 * 2.2e-16, about 1e-10
  // radians. Times the working range as radius, that is the shift along the circle.
  static_assert(kLargestAngle * std::numeric_limits<double>::epsilon() * ZOLTolerance::kWorkingRange <=
                ZOLTolerance::kResolution);
  if (std::abs(Finite(value, what)) <= kLargestAngle) return value;
  // In degrees, as the user gave it.
  const auto degrees = [](double radians) { return BuildFromNum(radians * ZOLRadianToDegree) + " degrees"; };
  throw ModelerError<ZOLNTXInputError>("ModelerInput_ERR_TooLarge", 0,
                                       {std::string(what), degrees(value), degrees(kLargestAngle)});
}

gp_Vec ToVec(const ZOLMathVector& vector) {
  return {Finite(vector.x, "coordinate"), Finite(vector.y, "coordinate"), Finite(vector.z, "coordinate")};
}

gp_Pnt ToPnt(const ZOLMathPoint& point) { return {ToVec(point.AsVector()).XYZ()}; }

gp_Dir ToDir(const ZOLMathVector& vector) { return {ToVec(ZOLMathDirection(vector))}; }

gp_Ax3 ToAx3(const ZOLMathAxis& axis) {
  return {ToPnt(axis.GetOrigin()), ToDir(axis.GetThirdDirection()), ToDir(axis.GetFirstDirection())};
}

gp_Trsf ToTrsf(const ZOLMathTransformation& transformation) {
  const auto& [a, b, c] = transformation.GetColumns();
  const ZOLMathVector& t = transformation.GetVector();
  // One check covers the columns and the vector: an infinity or NaN in either part stays in the
  // sum, and opposite infinities give NaN.
  Finite(transformation.Determinant() + t.Norm(), "transformation");
  gp_Trsf trsf;
  // SetValues reads three rows of four, so the columns are spread across them. It keeps a single
  // scale factor, so unequal scaling would be lost.
  trsf.SetValues(a.x, b.x, c.x, t.x, a.y, b.y, c.y, t.y, a.z, b.z, c.z, t.z);
  return trsf;
}

}  // namespace kernel

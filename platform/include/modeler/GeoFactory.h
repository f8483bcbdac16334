#pragma once

#include <string>
#include <vector>

#include "modeler/Geometry.h"
#include "object/Dictionary.h"

class ZOLMathFunctionX;
class ZOLSplineLaw;

/// The modeler's tolerances, the same for every factory.
namespace ZOLTolerance {
inline constexpr double kResolution = 0.001;                           ///< Points closer than this are one point.
inline constexpr double kAngularResolution = 0.5 * ZOLDegreeToRadian;  ///< Smaller kinks count as tangent.
inline constexpr double LengthEpsilon = 1e-9;                          ///< Lengths below this are rounding noise.
inline constexpr double AngularEpsilon = 1e-12;
/// Lengths and coordinates up to this keep the resolution: the modeler refuses what reaches further.
inline constexpr double kWorkingRange = 1e7;
}  // namespace ZOLTolerance

/// Makes and keeps the geometry of one document.
///
/// It holds what it has made until that is removed or the outermost transaction ends; from then on an object lives as
/// long as someone else holds it. Misuse is not fatal but recorded, for tests to see.
class ZOLGeoFactory : public ZOLExtensible {
 public:
  static constexpr std::string_view kLateType = "GeoFactory";

  ZOLGeoFactory();
  ~ZOLGeoFactory() override;

  double GetResolution() const { return ZOLTolerance::kResolution; }

  ZOLBody_var CreateBody();
  ZOLPlane_var CreatePlane(const ZOLMathPlane& plane);
  /// The plane direction . x + constant = 0, which also stands for the direction (ZOLPlane::IsDirection).
  ZOLPlane_var CreateDirectionGeometry(const ZOLMathDirection& direction, double constant);
  ZOLSphere_var CreateSphere(const ZOLMathAxis& axis, double radius);
  /// The two longitudes, and the two latitudes, may come in either order.
  ZOLSphere_var CreateSphere(const ZOLMathAxis& axis, double radius, double startLongitude, double endLongitude,
                             double startLatitude, double endLatitude);

  // Laws, which are declared in Law.h. Parameters that do not ascend and values that are not finite are refused.

  ZOLLaw_var CreateConstantLaw(double start, double end, double value);
  ZOLLaw_var CreateLinearLaw(double start, double startValue, double end, double endValue);
  /// One polynomial, without slope or curvature at either end.
  ZOLLaw_var CreateSTypeLaw(double start, double startValue, double end, double endValue);
  ZOLVar<ZOLSplineLaw> CreateSplineLaw(const std::vector<double>& parameters, const std::vector<double>& values);
  ZOLLaw_var CreateCompositeLaw(const std::vector<double>& breaks, const std::vector<ZOLMathFunctionX>& pieces);

  /// Makes an object of this factory: `T(factory, arguments...)`.
  template <class T, class... Arguments>
  ZOLVar<T> Create(Arguments&&... arguments) {
    auto object = ZOLNew<T>(ZOLGeoFactory_var(this), std::forward<Arguments>(arguments)...);
    Adopt(object);
    return object;
  }

  /// From now on the object answers IsNull. None is ignored. Removing an object twice, or the result of a feature that
  /// is not being built, is a fault and changes nothing.
  void Remove(const ZOLGeometry_var& object);
  /// The same, and reports as deleted the body's cells that no other body holds. Accepts no journal.
  void RemoveWithJournal(const ZOLBody_var& body, const ZOLNTXJournalList_var& journal);

  /// Transactions nest. `feature` is the one being built.
  void BeginTransaction(const ZOLBaseUnknown* feature) { transactions_.push_back(feature); }
  void EndTransaction();
  bool IsInTransaction() const { return !transactions_.empty(); }

  struct Census {
    int objects = 0;                  ///< Made and neither removed nor dropped.
    int dropped = 0;                  ///< Never removed, and held by no one when their transaction ended.
    std::vector<std::string> faults;  ///< One sentence for each misuse.
  };
  const Census& GetCensus() const { return census_; }

  /// Lets go of everything; the document does so when it closes.
  void Close();

  struct Kernel;
  Kernel& GetKernel() const { return *kernel_; }

 private:
  friend class ZOLGeometry;
  void Adopt(const ZOLGeometry_var& object);
  void DropUnheldObjects();

  std::unique_ptr<Kernel> kernel_;
  std::vector<ZOLGeometry_var> recent_;
  std::vector<const ZOLBaseUnknown*> transactions_;
  Census census_;
};

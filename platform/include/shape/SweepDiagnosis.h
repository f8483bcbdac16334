#pragma once

#include "feature/Diagnosis.h"
#include "modeler/Sweep.h"

/// What the dialog of a sweep shows: the planes at its ends, and the operator, which it asks for frames and twists.
class ZOLRynBuildDiagnosisDataSweep : public ZOLRynBuildDiagnosisData {
 public:
  ~ZOLRynBuildDiagnosisDataSweep() override;

  void SetListOfAxes(std::vector<ZOLMathPlane> planes) { axes_ = std::move(planes); }
  const std::vector<ZOLMathPlane>& GetListOfAxes() const { return axes_; }

  void SetSweepOperator(ZOLIQBLFrFTopologicalSweep_var sweep) { operator_ = std::move(sweep); }
  const ZOLIQBLFrFTopologicalSweep_var& GetSweepOperator() const { return operator_; }

  /// Geometry that the operator may still need. It is removed with this data, unless it is the result of a feature.
  void AddGarbageGeometricObject(const ZOLGeometry_var& object) { garbage_.Append(object); }

 private:
  std::vector<ZOLMathPlane> axes_;
  ZOLIQBLFrFTopologicalSweep_var operator_;
  ZOLListPtrZOLGeometry garbage_;
};
using ZOLRynBuildDiagnosisDataSweep_var = ZOLVar<ZOLRynBuildDiagnosisDataSweep>;

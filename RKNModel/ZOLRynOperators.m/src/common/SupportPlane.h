// The plane that a circle or a corner takes from its elements when it is given no support.
//
// Left and right, by which a feature stores its choice of solution, depend on the side from which the plane is seen. So
// the feature keeps the plane's normal, and each later plane is turned the same way.
#pragma once

#include <optional>

#include "common/BuildRun.h"
#include "modeler/BasicBodyFactory.h"

namespace rkn {

struct SupportPlane {
  ZOLBody_var body;      ///< A temporary of the run; none when there is no plane.
  ZOLMathVector normal;  ///< For the feature to keep.
};

/// Makes one of the basic body factory's planes, turned like `keptNormal` unless that is zero.
template <class Construction>
SupportPlane MakeSupportPlane(BuildRun& run, const Construction& construction, const ZOLMathVector& keptNormal) {
  const ZOLIBasicBodyFactory_var factory(run.Factory());
  factory->SetReferenceNormal(keptNormal);
  const ZOLBody_var body = run.Temporary(factory->CreateBasicBody(run.Data(), construction));
  return {body, factory->GetReferenceNormal()};
}

/// The same for a plane that is known as a value.
SupportPlane MakeSupportPlane(BuildRun& run, const ZOLMathPlane& plane, const ZOLMathVector& keptNormal);

/// The plane of two or three points and curves. There is none when they leave it open or are not in one plane, and when
/// one of them is a surface.
SupportPlane InferSupportPlane(BuildRun& run, const ZOLListPtrZOLBody& elements, const ZOLMathVector& keptNormal);

}  // namespace rkn

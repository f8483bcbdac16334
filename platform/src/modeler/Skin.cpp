/*
 * Makes a body with a single face, cut from a surface between two corners in its parameters, and
 * journals it without naming a body as used.
 */
#include "modeler/Skin.h"

#include <BRepBuilderAPI_MakeFace.hxx>

#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

ZOLBody_var ZOLIQBLTopSkin::Compute() {
  const auto& [low, high] = limits_;
  BRepBuilderAPI_MakeFace face(surface_->GetKernel().surface, low.u, high.u, low.v, high.v, Precision::Confusion());
  // Face() throws if the builder failed, so no null face gets as far as MakeBody.
  return JournalRecorder(Journal(), {}).Finish(MakeBody(Factory(), face.Face()));
}

ZOLVar<ZOLIQBLTopSkin> ZOLQBLCreateTopSkin(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                           const ZOLSurface_var& surface, const ZOLSurLimits& limits) {
  if (!surface) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopSkin>({"TopSkin", factory, data}, surface, limits);
}

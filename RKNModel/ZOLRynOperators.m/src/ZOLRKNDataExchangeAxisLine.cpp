// What an axis line hands to other applications: itself, or the stretch of it that runs past its element.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "modeler/Points.h"
#include "object/Settings.h"
#include "shape/features/AxisLine.h"
#include "sweep/WireRelimitation.h"

namespace rkn {
namespace {

/// The stretch that is as long as the diagonal of the box, and centred across from its centre.
ZOLBody_var StretchAlong(const ZOLMathBox& box, const ZOLBody_var& wire, const ZOLMathLine& line) {
  const ZOLGeoFactory_var& factory = wire->GetFactory();
  const ZOLTopData data(ZOLNew<ZOLSoftwareConfiguration>());
  const ZOLMathPoint middle = line.Project(Midpoint(box.GetLow(), box.GetHigh()));
  const ZOLMathVector half = box.GetLow().DistanceTo(box.GetHigh()) / 2 * line.GetDirection();

  Temporaries temporaries;
  ZOLBody_var start, end;
  Attempt([&] {
    start = temporaries.Add(ResultOf(ZOLQBLCreateVertexOperator(factory, data, middle - half)));
    end = temporaries.Add(ResultOf(ZOLQBLCreateVertexOperator(factory, data, middle + half)));
  });
  return sweep::RelimitWireBetweenLimits(factory, data, wire, {start, ZOLHybSelectionMode::kPlus},
                                         {end, ZOLHybSelectionMode::kMinus});
}

class ZOLRKNDataExchangeAxisLine final : public ZOLFeatureExtension, public ZOLIRKNDataExchange {
 public:
  long GetExchangedBody(ZOLBody_var& body) override {
    const ZOLVar<ZOLIRKNAxisLine> axisLine(Feature());
    if (!axisLine) return E_FAIL;
    const ZOLBody_var wire = GetFirstBody(Feature());
    if (!ZOLRKNSettings::GetAxisLineVisuOption()) {
      body = wire;
      return S_OK;
    }

    const ZOLEdge_var edge(ZOLRynUtilitiesBody::GetFirstCellFromBody(wire, kCurveDimension));
    const ZOLLine_var line(edge ? edge->GetCurve() : nullptr);
    const ZOLBody_var element = GetFirstBody(axisLine->GetElement());
    if (!line || !element) return E_FAIL;
    try {
      body = StretchAlong(element->GetBoundingBox(), wire, line->GetMathLine());
      return S_OK;
    } catch (const ZOLError& error) {
      return ZOLError::GetReturn(error);
    }
  }
};

}  // namespace

ZOL_REGISTER_BOA(ZOLIRKNDataExchange, ZOLRKNDataExchangeAxisLine, "RKNAxisLine");

}  // namespace rkn

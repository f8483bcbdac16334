/*
 * Flattens two axis systems into one list of 24 numbers on the companion, and reads either of them
 * back by its starting place, so writer and reader must agree on the order.
 */
#include "sweep/profile/DefaultPositions.h"

namespace rkn::sweep::profile {
namespace {

constexpr std::string_view kAttribute = "DefaultPos";

}  // namespace

void StoreDefaultPositions(ZOLISpecObject& companion, const ZOLMathAxis& profileAxis, const ZOLMathAxis& movingFrame) {
  ZOLRawColldouble values;
  for (const ZOLMathAxis& axis : {profileAxis, movingFrame}) {
    for (const ZOLMathVector& triple :
         std::initializer_list<ZOLMathVector>{axis.GetOrigin().AsVector(), axis.GetFirstDirection(),
                                              axis.GetSecondDirection(), axis.GetThirdDirection()}) {
      values.AppendAll(std::array{triple.x, triple.y, triple.z});
    }
  }
  companion.SetListDouble(kAttribute, std::move(values));
}

long ReadDefaultPosition(const ZOLISpecObject& companion, DefaultPosition position, ZOLMathAxis& axis) {
  const ZOLRawColldouble values = companion.GetListDouble(kAttribute).value_or(ZOLRawColldouble());
  if (values.IsEmpty()) return E_FAIL;
  const auto triple = [&](int index) {
    // Places count from 1: for kMovingFrame and index 2 this gives 13 + 6 = 19, the x of the
    // second direction of the moving frame.
    const int first = static_cast<int>(position) + 3 * index;
    return ZOLMathVector{values[first], values[first + 1], values[first + 2]};
  };
  axis = {ZOLMathPoint() + triple(0), triple(1), triple(2), triple(3)};
  return S_OK;
}

}  // namespace rkn::sweep::profile

/*
 * Answers two questions about a join's elements: whether some given cells lie in a body, and how a
 * list of features reads in a message.
 */
#include "join/Elements.h"

#include "shape/Services.h"

namespace rkn::join {

bool HoldsAny(const ZOLBody_var& body, const ZOLListPtrZOLCell& cells) {
  return std::any_of(cells.begin(), cells.end(), [&](const ZOLCell_var& cell) { return cell->BelongsTo(body); });
}

std::string NamesOf(const ZOLListValZOLISpecObject_var& features) {
  std::string names;
  for (const ZOLISpecObject_var& feature : features)
    names += (names.empty() ? "" : " ") + ZOLRynUtilitiesServices::GetSpecDisplayName(feature);
  return names;
}

}  // namespace rkn::join

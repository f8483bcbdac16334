// Lists of a feature's inputs grown long, as a user could make them, to see how the builds bear many items.
#pragma once

#include <cstddef>
#include <optional>

#include "feature/Document.h"

namespace scenes {

enum class ListGrowth {
  kRepeated,  ///< Copies of the items, round after round, as they are.
  kDistinct,  ///< The same, each round moved apart from the others as one group.
};

/// Grows a list that a member walk of one of the document's features showed to `items`, with copies of its items in
/// turn, or of the item at position `only` (from 0) alone. Distinct copies are made of the item's features moved by
/// translations, a point by a point so moved, and a reference by one to the same cell of its owner so moved; the rounds
/// of copies lie side by side on a square grid in the xy plane, as far apart as the items' box is wide, so that
/// neighbouring rounds touch, as tiles do. An item with no feature to move has the values of its parameters changed a
/// little, more in each round, instead. Answers false, and leaves the list, when it is empty or already as long, or
/// when distinct items cannot be made: its items are plain values, or hold neither a feature with a body nor a
/// parameter.
bool GrowList(ZOLDocument& document, const ZOLMemberList& list, std::size_t items, ListGrowth growth,
              std::optional<std::size_t> only = std::nullopt);

}  // namespace scenes

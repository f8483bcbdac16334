// The features that a healing reads, and where their cells have gone in the joined body.
#pragma once

#include <initializer_list>

#include "feature/Feature.h"

namespace rkn::healing {

/// Error 1100 unless the feature is there and has a body with a domain.
ZOLBody_var FilledBodyOf(const ZOLISpecObject_var& feature);

using Dimensions = std::initializer_list<ZOLDimension>;

/// The same, for a body that must also be manifold and wholly of one of the dimensions.
ZOLBody_var SoundBodyOf(const ZOLISpecObject_var& feature, Dimensions accepted);

struct Joined {
  ZOLListPtrZOLBody elements;
  ZOLBody_var body;
  ZOLNTXJournalList_var journal;  ///< From the elements to the body.
};

/// What has become of the cells of the features. Of each feature, only those in the first element that holds any count.
ZOLListPtrZOLCell FindCells(const ZOLListValZOLISpecObject_var& features, Dimensions accepted, const Joined& joined);

}  // namespace rkn::healing

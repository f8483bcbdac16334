// How a ribbon ends where its two lines of contact leave their supports at different places.
#pragma once

#include "modeler/fillet/Tracks.h"
#include "modeler/kernel/Skinning.h"

namespace kernel::fillet {

/// From the first support to the second.
Section SectionOn(const Ball& ball, const ZOLDynFilletRibbon::Definition& ribbon);

/// Cuts the ribbon back at each end of a track where its ends are straight or smooth, and the lines of contact leave
/// their supports at different places: it then ends at both. The tracks were held by either face, and each has its
/// patch of the ribbon body. The pieces are the ribbon body itself when nothing is cut; otherwise it is removed.
ZOLListPtrZOLBody CutEnds(const ZOLBody_var& ribbonBody, const std::vector<Track>& tracks, const Shapes& patches,
                          const ZOLDynFilletRibbon::Definition& ribbon, const ZOLTopData& data);

}  // namespace kernel::fillet

// How a ribbon ends where its two lines of contact leave their supports at different places.
#pragma once

#include "modeler/fillet/Tracks.h"
#include "modeler/kernel/adapters/Skinning.h"

namespace kernel::fillet {

/// From the first support to the second.
Section SectionOn(const Ball& ball, const ZOLDynFilletRibbon::Definition& ribbon);

/// Cuts the ribbon back at each end of a track where its ends are straight or smooth, and the lines of contact leave
/// their supports at different places: it then ends at both. The tracks were held by either face, and each has its
/// patch of the ribbon body. The pieces are the ribbon body itself when nothing is cut; otherwise it is removed.
ZOLListPtrZOLBody CutEnds(const ZOLBody_var& ribbonBody, const std::vector<Track>& tracks, const Shapes& patches,
                          const ZOLDynFilletRibbon::Definition& ribbon, const ZOLTopData& data);

/// The path along which a trim cuts that support, on new edges: the ribbon's edge on it, and at each end of that edge
/// the way across the support along the section there, towards the other support, to the border of the face, so that
/// what lies beyond the end is kept. Straight and smooth ends, cut back across the ribbon, have no way across, nor has
/// an end where the other support no longer stands, past which a maximum end has run. Each piece runs like the line of
/// contact `contacts[i]` of `tracks[i]`, null where there is none; where the ribbon runs on into another track, the two
/// pieces share their vertex.
Shapes TrimPath(const std::vector<Track>& tracks, const std::vector<TopoDS_Edge>& contacts, std::size_t rail,
                const ZOLDynFilletRibbon::Definition& ribbon);

}  // namespace kernel::fillet

#pragma once

#include "shape/Display.h"

namespace rkn {

/// Tells the visualisation that a display object was built: modified if it is shown, else created if its father offers
/// the interface `Set`. A redraw follows either way.
template <class Set>
void AnnounceBuilt(const ZOLISpecObject_var& feature) {
  const ZOLIModelEvents_var events(feature);
  if (!events) return;
  if (events->GetRep()) {
    events->Dispatch(ZOLModelEvent::kModify);
  } else if (ZOLVar<Set>(feature->GetFather())) {
    events->Dispatch(ZOLModelEvent::kCreate);
  }
  events->Redraw();
}

}  // namespace rkn

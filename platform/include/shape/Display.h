// How a build tells the host's visualisation about a feature.
#pragma once

#include <vector>

#include "feature/Feature.h"

class ZOLIModelEvents;

namespace model {

/// Connects a feature to the visualisation: `document.Add(model::Mask{}, model::Display{})`.
struct Display {
  using Interface = ZOLIModelEvents;
  bool isShown = false;  ///< It has a representation already.
  auto Fields() { return std::tie(); }
};

}  // namespace model

enum class ZOLModelEvent { kCreate, kModify, kDelete, kRedraw };

/// This host draws nothing: it keeps the events that it is sent.
class ZOLIModelEvents : public ZOLInputs<model::Display> {
 public:
  /// Whether the feature has a representation.
  bool GetRep() const { return in_.isShown; }
  void Dispatch(ZOLModelEvent event) { events_.push_back(event); }
  void Redraw() { Dispatch(ZOLModelEvent::kRedraw); }

  const std::vector<ZOLModelEvent>& GetEvents() const { return events_; }

 private:
  std::vector<ZOLModelEvent> events_;
};
using ZOLIModelEvents_var = ZOLVar<ZOLIModelEvents>;

/// Has the feature drawn anew, if it is connected to the visualisation.
inline void RefreshGeometry(const ZOLISpecObject_var& feature) {
  if (const ZOLIModelEvents_var events{feature}) events->Redraw();
}

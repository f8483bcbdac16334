// A fresh model of a scene on which things are made to go wrong, and what an update then harmed beyond the feature.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "Scene.h"

namespace scenes {

/// Cell counts and vertices: cheap, and changed by anything that tampers with a body.
std::string Fingerprint(const ZOLBody_var& body);
/// The entries of the feature's journal, with each cell numbered as it is first met, the result's own first.
std::string JournalText(const ZOLISpecObject_var& feature);
/// The feature, its inputs however far back, and the features that any of these is a part of.
std::unordered_set<const ZOLISpecObject*> Upstream(const ZOLISpecObject_var& feature);
/// Whether `feature` is among `Upstream(other)`.
bool IsUpstreamOf(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& other);

class Trial {
 public:
  /// Writes the scene into a document of its own and builds the feature's inputs, but not the feature.
  explicit Trial(const Scene& scene);

  const ZOLISpecObject_var& Feature() const { return feature_; }
  ZOLDocument& Document() { return document_; }

  /// Builds the inputs that the feature has now, and notes their bodies and again those of the inputs noted before, so
  /// that `Damage` sees what the next update does to them. Inputs built from the feature itself are left out.
  void NoteInputs();
  /// What the last update left open: a transaction, or the flag that catches foreign exceptions.
  std::vector<std::string> LeftOpen() const;
  /// Inputs whose body was changed or replaced, and the faults that the factory saw.
  std::vector<std::string> Damage() const;
  /// Puts the inputs of every feature that the scene wrote back as it wrote them, active or
  /// not as it was, and to be built again.
  void Restore() const;

  /// The places of the inputs that the scene gives, as they were written.
  std::vector<ZOLISpecObject_var*> features;
  std::vector<ZOLIWobParm_var*> parameters;

 private:
  struct Input {
    ZOLISpecObject_var feature;
    ZOLBody_var body;
    std::string fingerprint;
  };

  ZOLDocument document_;
  ZOLISpecObject_var feature_;
  std::vector<Input> inputs_;
  std::vector<std::function<void()>> restorers_;
  std::vector<std::pair<ZOLISpecObject_var, bool>> written_;  ///< With whether each was inactive.
};

}  // namespace scenes

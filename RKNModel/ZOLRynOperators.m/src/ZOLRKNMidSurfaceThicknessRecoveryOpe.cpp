// For other libraries: the thickness of the wall that a face of a mid-surface stands for.
#include <unordered_map>

#include "common/BuildRoad.h"
#include "modeler/MidSurface.h"
#include "object/Creation.h"
#include "shape/BRepDecode.h"
#include "shape/features/MidSurface.h"

namespace rkn {
namespace {

/// A face of a mid-surface that the face in question is, or comes from.
struct Origin {
  // The face's box in the parameters of its surface, against which KeepFacesAtPoint tests the
  // point.
  ZOLSurLimits limits;
  ZOLMidSurfaceAttr values;
};

// What decoding one face yields. The cache keeps it with all its origins; narrowing to a point is
// done on a copy.
struct ZOLRKNMidSurfaceThicknessRecord {
  std::vector<Origin> origins;
  // The element of the mid-surface feature. It stays null when the face leads to no such feature.
  ZOLISpecObject_var source;

  /// Faces on one surface all run with it, so their offsets count the same way.
  void Add(const ZOLFace& face) {
    // Faces without the mid-surface attribute are passed over, so there may be no origins at all.
    if (const auto values = ZOLGetMidSurfaceAttr(face)) origins.push_back({face.GetSurface()->GetLimits(), *values});
  }

  /// One face alone is kept wherever the point is.
  void KeepFacesAtPoint(const ZOLSurParam& point) {
    // With two or more origins, those whose box misses the point are dropped, possibly all of
    // them. Bounds are inclusive: with boxes from u = 0 to 10 and 10 to 20, a point at u = 10
    // keeps both if v fits, and their values must then agree.
    if (origins.size() < 2) return;
    std::erase_if(origins, [&](const Origin& origin) {
      const auto& [low, high] = origin.limits;
      return point.u < low.u || point.u > high.u || point.v < low.v || point.v > high.v;
    });
  }

  // Each origin is compared with the first one, within the resolution, in its offset and its
  // thicknesses. An empty list counts as inconsistent, so front() is not reached without an
  // element.
  bool HasConsistentValues() const {
    const auto isClose = [](double a, double b) { return std::abs(a - b) <= ZOLTolerance::kResolution; };
    return !origins.empty() && std::all_of(origins.begin(), origins.end(), [&](const Origin& origin) {
      const ZOLMidSurfaceAttr &a = origin.values, &b = origins.front().values;
      return isClose(a.orientedOffset, b.orientedOffset) &&
             std::equal(a.thicknesses.begin(), a.thicknesses.end(), b.thicknesses.begin(), isClose);
    });
  }
};
using Record = ZOLRKNMidSurfaceThicknessRecord;

// Finds the faces that a face comes from. On a mid-surface feature the face stands for itself;
// otherwise the decoding names the feature and cells behind it. If that gives nothing, the record
// stays empty and Run fails.
Record DecodeFace(const ZOLFace_var& face, const ZOLISpecObject_var& feature) {
  std::optional<ZOLIBRepAccess> access;
  if (ZOLIRKNMidSurface_var(feature)) {
    access = {feature, {face}};
  } else {
    Attempt([&] { access = ZOLBRepDecode(face, feature); });
  }
  Record record;
  if (!access) return record;
  if (const ZOLIRKNMidSurface_var midSurface{access->feature}) {
    record.source = midSurface->GetElement();
    for (const ZOLCell_var& cell : access->cells) {
      // The decoded cells may include others; only faces that share the surface of the asked face
      // count.
      if (const ZOLFace_var origin{cell}; origin && ZOLShareSurface(*origin, *face)) record.Add(*origin);
    }
  } else if (ZOLVar<ZOLIMfBiDimResult>(access->feature)) {
    // Here the attribute is read from the face itself. No source is set, so thicknesses can be had
    // without a source element.
    record.Add(*face);
  }
  return record;
}

// Answers in steps: set the feature, set the face and perhaps a point, call Run, then ask for the
// values. A new feature or face drops the earlier answer.
class ZOLRKNMidSurfaceThicknessRecoveryOpe final : public ZOLExtension, public ZOLIRKNMidSurfaceThicknessRecoveryOpe {
 public:
  long SetFeature(const ZOLISpecObject_var& feature) override {
    // The same feature again changes nothing: cache and answer stay, and a Run already used up is
    // not allowed again.
    if (feature == feature_) return S_OK;
    // Records depend on the feature they were decoded against, so a new feature makes them all
    // void.
    cache_.clear();
    feature_ = feature;
    return Restart(feature_ != nullptr);
  }

  long SetFaceAndPoint(ZOLFace* face, const ZOLSurParam* point) override {
    face_ = face;
    point_ = point ? std::optional(*point) : std::nullopt;
    return Restart(face_ != nullptr);
  }

  long Run() override {
    // Each Run uses up its permission. A second one without new input fails, though the getters
    // still give the first one's values.
    if (!std::exchange(isReady_, false) || !feature_ || !face_) return E_FAIL;
    Attempt([this] { Recover(); });
    return answer_ ? S_OK : E_FAIL;
  }

  long GetThicknesses(double& first, double& second, double& third) override {
    if (!answer_) return E_FAIL;
    std::tie(first, second, third) = std::tuple_cat(answer_->thicknesses);
    return S_OK;
  }

  long GetOrientedOffset(double& offset) override {
    if (!answer_) return E_FAIL;
    offset = answer_->orientedOffset;
    return S_OK;
  }

  long GetSourceElement(ZOLISpecObject_var& element) override {
    if (!source_) return E_FAIL;
    element = source_;
    return S_OK;
  }

 private:
  long Restart(bool hasInput) {
    answer_.reset();
    isReady_ = hasInput;
    return hasInput ? S_OK : E_FAIL;
  }

  void Recover() {
    if (!cache_.contains(face_)) cache_.emplace(face_, DecodeFace(face_, feature_));
    // A copy, because the filter below erases origins that another point on the same face may
    // need.
    Record record = cache_.at(face_);
    // Set before the values are checked, so the source may be known even when Run fails.
    source_ = record.source;
    if (point_) record.KeepFacesAtPoint(*point_);
    if (record.HasConsistentValues()) answer_ = record.origins.front().values;
  }

  ZOLISpecObject_var feature_, source_;
  ZOLFace_var face_;
  std::optional<ZOLSurParam> point_;
  bool isReady_ = true;
  std::optional<ZOLMidSurfaceAttr> answer_;
  std::unordered_map<ZOLFace_var, Record> cache_;  ///< It holds its faces, so no later face can be taken for one.
};

// The constant exists for its initializer, which registers the creation function under this name.
const bool kIsRegistered = RegisterFunctionCreation("ZOLRKNMidSurfaceThicknessRecoveryOpe", []() -> ZOLBaseUnknown_var {
  return ZOLNew<ZOLRKNMidSurfaceThicknessRecoveryOpe>();
});

}  // namespace

ZOL_REGISTER_BOA(ZOLIRKNMidSurfaceThicknessRecoveryOpe, ZOLRKNMidSurfaceThicknessRecoveryOpe, "ZOLNull");

}  // namespace rkn

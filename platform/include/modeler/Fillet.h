// Fillets between surfaces: what a ball sweeps as it rolls along them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "modeler/Law.h"
#include "modeler/Operator.h"

/// A surface that the ball touches.
struct ZOLFilletSupport {
  ZOLBody_var body;
  ZOLOrientation side = kPositive;  ///< The ball is on the side of the normal, or on the other.
  ZOLListPtrZOLCell faces{};        ///< Those that it may touch; none for all.
};

/// What one fillet is made from. One of the two classes below makes it.
class ZOLDynFilletRibbon {
 public:
  enum class Segmentation { kTrimmed = 0, kLeftOut = 2 };
  enum class Support { kBoth = 0, kFirst = 1, kSecond = 2 };
  enum class Relimitation { kAtSupports = 0, kStraight = 1 };
  enum class Extent { kSmooth = 0, kMaximum = 1, kMinimum = 2 };
  enum class FillFunction { ZOLDynC1SingleFaceFilling };

  struct Definition {
    std::vector<ZOLFilletSupport> supports;
    double radius = 0;
    ZOLBody_var spine{};          ///< The centre of each ball is in a plane normal to it.
    ZOLLaw_var mapping{}, law{};  ///< From the ratio on the spine to the law's parameter, and from that to the radius.
    ZOLBody_var curve{};          ///< Where the ball touches the first support.
    std::array<bool, 2> isTrimmed{true, true};
    std::optional<double> conicParameter{};
    bool hasChordalRadius = false;  ///< The radius is the length of the chord between the two lines of contact.
    Relimitation relimitation = Relimitation::kAtSupports;
    Extent extent = Extent::kMinimum;
    bool smoothsLaw = false;
    std::map<std::string_view, double> hints{};  ///< By the names of their setters, which are literals.
  };
  const Definition& GetDefinition() const { return definition_; }

  /// Whether a support is cut back to the fillet and joined to it.
  void SetSegmentationMode(Segmentation mode, Support support) {
    if (support != Support::kSecond) definition_.isTrimmed[0] = mode == Segmentation::kTrimmed;
    if (support != Support::kFirst) definition_.isTrimmed[1] = mode == Segmentation::kTrimmed;
  }
  /// A conic in place of the arc: its middle is that share of the way from the chord to where the end tangents meet.
  void SetFilletSectionType(double conicParameter) { definition_.conicParameter = conicParameter; }
  /// The radius of each ball is what puts its two touches that far apart: between planes whose normals make an angle
  /// a, the chord is 2 r sin(a / 2). Only between two supports, without a spine.
  void SetFilletRadiusType(bool isChordal) { definition_.hasChordalRadius = isChordal; }

  /// How the ribbon ends where its two lines of contact leave their supports at different places. At the supports it
  /// ends, by the extent, in the plane of the ball where the first of them leaves (minimum), or where the last leaves,
  /// the ball rolling on over the other support's extension (maximum), or along a curve from one place to the other
  /// that runs along the border of each support there (smooth): at each share of a section's length from the first
  /// support, its place along the ribbon follows a cubic. A straight end is cut by the plane through the two places
  /// that is nearest to across the ribbon. Where both leave together, across the ribbon, all four are the same. A
  /// smooth end that would run on beyond both supports is refused.
  void SetRelimitationMode(Relimitation mode) { definition_.relimitation = mode; }
  void SetMaxOption(Extent extent) { definition_.extent = extent; }

  /// What fills the gap where ribbons meet: this modeler makes one ribbon at a time.
  void SetReconfigFillFunction(FillFunction function) { Hint(function); }
  /// Whether the sections follow the spine: a ribbon with a spine always has its balls in the spine's planes.
  void SetFilletTool(bool followsSpine) { Hint(followsSpine); }
  /// Whether the radius law is smoothed where it has a kink. Such a law is refused when this is on.
  void SetLawSmoothingOption(bool on) { definition_.smoothsLaw = on; }
  /// How the ball is first put down: this modeler finds the same ribbon however it starts.
  void SetFaceFaceInitMode(bool on) { Hint(on); }

 protected:
  explicit ZOLDynFilletRibbon(Definition definition) : definition_(std::move(definition)) {}

 private:
  template <class Value>
  void Hint(Value value, std::string_view setter = __builtin_FUNCTION()) {
    definition_.hints[setter] = static_cast<double>(value);
  }

  Definition definition_;
};

class ZOLDynFaceFaceFilletRibbon : public ZOLDynFilletRibbon {
 public:
  ZOLDynFaceFaceFilletRibbon(const ZOLFilletSupport& first, const ZOLFilletSupport& second, double radius)
      : ZOLDynFilletRibbon({.supports = {first, second}, .radius = radius}) {}
  /// The radius follows a law along a spine.
  ZOLDynFaceFaceFilletRibbon(const ZOLFilletSupport& first, const ZOLFilletSupport& second, const ZOLBody_var& spine,
                             const ZOLLaw_var& mapping, const ZOLLaw_var& law)
      : ZOLDynFilletRibbon({.supports = {first, second}, .spine = spine, .mapping = mapping, .law = law}) {}
  /// The radius is what it takes to touch the carrier along a curve that lies on it.
  ZOLDynFaceFaceFilletRibbon(const ZOLBody_var& curve, const ZOLFilletSupport& carrier, const ZOLFilletSupport& other,
                             const ZOLBody_var& spine)
      : ZOLDynFilletRibbon({.supports = {carrier, other}, .spine = spine, .curve = curve}) {}
};

/// The radius is what it takes to touch a third surface as well, whose place the fillet takes.
class ZOLDynRemoveFaceFilletRibbon : public ZOLDynFilletRibbon {
 public:
  ZOLDynRemoveFaceFilletRibbon(const ZOLFilletSupport& first, const ZOLFilletSupport& second,
                               const ZOLFilletSupport& removed)
      : ZOLDynFilletRibbon({.supports = {first, second, removed}}) {}
};

/// The new laws that a ribbon of variable radius needs.
namespace ZOLDynVariableFilletLaw {

/// Takes the ratio on the spine to itself.
inline ZOLLaw_var GetMappingLaw(const ZOLGeoFactory_var& factory) { return factory->CreateLinearLaw(0, 0, 1, 1); }
/// The law on [0, 1] that runs through `law` between two ascending ratios, and is constant outside them. None for none.
ZOLLaw_var ExtendVariableFilletLaw(const ZOLLaw_var& law, double from, double to);

}  // namespace ZOLDynVariableFilletLaw

/// Makes the fillet wherever the ball touches all supports within their borders, across their smooth edges too, and on
/// to the ends that the ribbon asks for; it joins the trimmed supports to it. The result faces like the first support.
///
/// It refuses a fillet that stops short of the supports' borders: at a sharp edge, at a corner of the spine, or where
/// the ball fits no more.
class ZOLIQBLDynAdvancedFillet final : public ZOLIQBLOperatorBase {
 public:
  /// The id of the ZOLTopOpIntError for a ribbon that was begun and cannot be finished.
  static constexpr int kRibbonFailedId = 28;

  using ZOLIQBLOperatorBase::ZOLIQBLOperatorBase;

  /// Asks for the newer of a modeler's two algorithms; this one has one.
  void SetModeOption(bool on) { Note(on); }
  // It takes one ribbon.
  void AppendFaceFaceRibbon(const ZOLDynFaceFaceFilletRibbon& ribbon) { Take(ribbon); }
  void AppendRemoveFaceRibbon(const ZOLDynRemoveFaceFilletRibbon& ribbon) { Take(ribbon); }

 private:
  void Take(const ZOLDynFilletRibbon& ribbon);
  ZOLBody_var Compute() override;

  std::optional<ZOLDynFilletRibbon::Definition> ribbon_;
};

ZOLVar<ZOLIQBLDynAdvancedFillet> ZOLQBLCreateDynAdvancedFillet(const ZOLGeoFactory_var& factory,
                                                               const ZOLTopData& data);

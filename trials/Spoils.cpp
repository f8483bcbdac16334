#include "Spoils.h"

#include <array>
#include <cmath>
#include <limits>

#include "Growth.h"
#include "Scene.h"
#include "Trial.h"
#include "modeler/Measure.h"

namespace trials {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
/// What a list is grown to: longer than a user's lists.
constexpr std::size_t kLongList = 1000;

/// What a real becomes: a scaled value, or a value in place of it.
struct RealSpoil {
  bool scales;
  double value;
};
constexpr std::array kRealSpoils{RealSpoil{true, -1},         RealSpoil{true, 1e-9},        RealSpoil{true, 1e-3},
                                 RealSpoil{true, 0.5},        RealSpoil{true, 2},           RealSpoil{true, 1e3},
                                 RealSpoil{true, 1e9},        RealSpoil{false, 1e300},      RealSpoil{false, -1e300},
                                 RealSpoil{false, kInfinity}, RealSpoil{false, -kInfinity}, RealSpoil{false, kNaN},
                                 RealSpoil{false, 1e-4},      RealSpoil{false, 1e-7},       RealSpoil{false, 0}};
constexpr std::array kIntegerSpoils{-1L, 99L};

/// The datums that take the place of an input, one of each dimension.
struct StandIn {
  const char* name;
  ZOLDimension dimension;
  model::Feature (*add)(ZOLDocument&);
};
const std::array kStandIns{
    StandIn{"point", kPointDimension,
            [](ZOLDocument& d) {
              return d.Add(model::Point{{1, 2, 3}});
            }},
    StandIn{"segment", kCurveDimension,
            [](ZOLDocument& d) {
              return scenes::Line(d, {0, 0, 0}, {10, 0, 0});
            }},
    StandIn{"square", kSurfaceDimension, [](ZOLDocument& d) { return scenes::Rectangle(d, 0, 0, 10, 10); }},
    StandIn{"box", kVolumeDimension, [](ZOLDocument& d) {
              return d.Add(model::Box{{0, 0, 0}, {10, 10, 10}});
            }}};

/// A line that a point can be moved onto.
struct Axis {
  std::string name;
  ZOLMathPoint origin;
  ZOLMathVector direction;  ///< Of length 1.
};

/// A point that another can be moved onto.
struct Target {
  std::string name;
  ZOLMathPoint at;
};

/// The places that can be spoiled, in the order of the walks, each kind numbered from 1. Any change to a list ends
/// their life: each spoil walks again.
struct Places {
  std::vector<ZOLISpecObject_var*> inputs, absentInputs;
  std::vector<ZOLIWobParm_var*> parameters, absentParameters;
  std::vector<double*> reals;
  std::vector<std::function<void(long)>> integers;
  std::vector<bool*> switches;
  std::vector<ZOLMemberList> lists;
  /// Of the feature and of the features upstream of it, which are also the parents.
  std::vector<ZOLMathPoint*> points;
  std::vector<ZOLISpecObject_var> parents;
};

Places Walk(ZOLDocument& document, const ZOLISpecObject_var& feature) {
  Places places;
  const auto note = [](auto& slot, auto& given, auto& absent) { (slot ? given : absent).push_back(&slot); };
  const ZOLInputVisitor inputs{
      .onFeature = [&](ZOLISpecObject_var& slot) { note(slot, places.inputs, places.absentInputs); },
      .onParameter = [&](ZOLIWobParm_var& slot) { note(slot, places.parameters, places.absentParameters); }};
  const ZOLMemberVisitor members{
      .onSwitch = [&](bool& member) { places.switches.push_back(&member); },
      .onInteger = [&](const std::function<void(long)>& set) { places.integers.push_back(set); },
      .onReal = [&](double& member) { places.reals.push_back(&member); },
      .onList = [&](const ZOLMemberList& list) { places.lists.push_back(list); }};
  for (const auto& inputSet : feature->GetInputSets()) {
    inputSet->Walk(inputs);
    inputSet->WalkMembers(members);
  }
  const ZOLMemberVisitor points{.onPoint = [&](ZOLMathPoint& point) { places.points.push_back(&point); }};
  const auto upstream = scenes::Upstream(feature);
  for (const ZOLISpecObject_var& other : document.GetFeatures()) {
    if (!upstream.contains(other.get())) continue;
    if (other != feature && other->GetFather() != feature && !scenes::IsUpstreamOf(feature, other)) {
      places.parents.push_back(other);
    }
    for (const auto& inputSet : other->GetInputSets()) inputSet->WalkMembers(points);
  }
  return places;
}

/// Each place of the feature's inputs that can hold a feature, given or not, in the order of its fields: "place 3" is
/// the third, where "input 3" is the third given and "absent input 3" the third not given.
std::vector<ZOLISpecObject_var*> FeatureSlots(const ZOLISpecObject_var& feature) {
  std::vector<ZOLISpecObject_var*> slots;
  for (const auto& inputSet : feature->GetInputSets()) {
    inputSet->Walk({.onFeature = [&](ZOLISpecObject_var& slot) { slots.push_back(&slot); }});
  }
  return slots;
}

template <class Items>
std::size_t Draw(const Items& items, std::mt19937_64& random) {
  return std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random);
}

std::string Text(double value) { return BuildFromNum(value); }
std::string Text(const ZOLMathPoint& point) {
  return "(" + Text(point.x) + ", " + Text(point.y) + ", " + Text(point.z) + ")";
}
std::string Number(std::size_t index) { return " " + std::to_string(index + 1); }

double Spoiled(double value, const RealSpoil& spoil) { return spoil.scales ? value * spoil.value : spoil.value; }
std::string Text(const RealSpoil& spoil) { return (spoil.scales ? " x" : " = ") + Text(spoil.value); }
bool Collapses(const RealSpoil& spoil) { return !spoil.scales && spoil.value == 0; }

/// Another feature of the document, that does not depend on the feature; or a stand-in of a dimension other than the
/// slot's body has.
std::string Replace(ZOLDocument& document, const ZOLISpecObject_var& feature, ZOLISpecObject_var& slot,
                    std::mt19937_64& random) {
  std::vector<ZOLISpecObject_var> others;
  for (const ZOLISpecObject_var& other : document.GetFeatures()) {
    if (other != slot && !scenes::IsUpstreamOf(feature, other)) others.push_back(other);
  }
  std::vector<const StandIn*> standIns;
  const ZOLBody_var body = slot ? slot->GetBody() : nullptr;
  for (const StandIn& standIn : kStandIns) {
    if (!body || body->GetDimension() != standIn.dimension) standIns.push_back(&standIn);
  }
  const std::size_t choice = std::uniform_int_distribution<std::size_t>(0, standIns.size())(random);
  if (choice < standIns.size() || others.empty()) {
    const StandIn& standIn = *standIns[std::min(choice, standIns.size() - 1)];
    slot = standIn.add(document);
    return standIn.name;
  }
  slot = others[Draw(others, random)];
  return slot->GetName();
}

/// A step of 1e-15 to 1e-6, evenly spread over the powers of ten, in any direction.
ZOLMathVector Nudge(std::mt19937_64& random) {
  std::normal_distribution<double> coordinate;
  ZOLMathVector direction;
  while (direction.Norm() < 1e-3) direction = {coordinate(random), coordinate(random), coordinate(random)};
  return std::pow(10.0, std::uniform_real_distribution<double>(-15, -6)(random)) / direction.Norm() * direction;
}

/// The axes of the frame, and the line through each straight segment upstream of the feature.
std::vector<Axis> AxesOf(const Places& places) {
  std::vector<Axis> axes{{"the x axis", {}, {1, 0, 0}}, {"the y axis", {}, {0, 1, 0}}, {"the z axis", {}, {0, 0, 1}}};
  for (const ZOLISpecObject_var& parent : places.parents) {
    const ZOLBody_var body = parent->GetBody();
    if (!body || body->GetDimension() != kCurveDimension || body->GetAllCells(kCurveDimension).Size() != 1) continue;
    const ZOLListPtrZOLCell ends = body->GetAllCells(kPointDimension);
    if (ends.Size() != 2) continue;
    const ZOLMathPoint from = ZOLVertex_var(ends[1])->GetCellPoint(), to = ZOLVertex_var(ends[2])->GetCellPoint();
    const double length = from.DistanceTo(to);
    if (length < ZOLTolerance::kResolution || std::abs(ZOLMeasure::Size(body) - length) > 1e-9 * length) continue;
    axes.push_back({"the line of " + parent->GetName(), from, (to - from) / length});
  }
  return axes;
}

/// The other points of the datums, and the vertices upstream of the feature, among which are the poles.
std::vector<Target> TargetsOf(const Places& places, const ZOLMathPoint* moved) {
  std::vector<Target> targets;
  for (std::size_t i = 0; i < places.points.size(); ++i) {
    if (places.points[i] != moved && *places.points[i] != *moved)
      targets.push_back({"point" + Number(i), *places.points[i]});
  }
  for (const ZOLISpecObject_var& parent : places.parents) {
    if (const ZOLBody_var body = parent->GetBody()) {
      for (const ZOLCell_var& vertex : body->GetAllCells(kPointDimension)) {
        targets.push_back({"a vertex of " + parent->GetName(), ZOLVertex_var(vertex)->GetCellPoint()});
      }
    }
  }
  return targets;
}

/// Moves a point of a datum a little, or onto an axis or another point, there or next to it.
std::string MovePoint(const Places& places, std::mt19937_64& random) {
  const std::size_t index = Draw(places.points, random);
  ZOLMathPoint& point = *places.points[index];
  const std::string name = "point" + Number(index);
  const std::vector<Axis> axes = AxesOf(places);
  const std::vector<Target> targets = TargetsOf(places, &point);
  const int way = std::uniform_int_distribution(0, targets.empty() ? 1 : 2)(random);
  if (way == 0) {
    const ZOLMathVector nudge = Nudge(random);
    point = point + nudge;
    return name + " moved by " + Text(nudge.Norm());
  }
  std::string onto;
  if (way == 1) {
    const Axis& axis = axes[Draw(axes, random)];
    point = axis.origin + Dot(point - axis.origin, axis.direction) * axis.direction;
    onto = axis.name;
  } else {
    const Target& target = targets[Draw(targets, random)];
    point = target.at;
    onto = target.name + ' ' + Text(target.at);
  }
  if (std::bernoulli_distribution()(random)) {
    const ZOLMathVector nudge = Nudge(random);
    point = point + nudge;
    return name + " onto " + onto + ", then by " + Text(nudge.Norm());
  }
  return name + " onto " + onto;
}

/// Sets two places to one feature: the one that either holds, or another.
std::string ShareInput(ZOLDocument& document, const ZOLISpecObject_var& feature, std::mt19937_64& random) {
  const std::vector<ZOLISpecObject_var*> slots = FeatureSlots(feature);
  const std::size_t first = Draw(slots, random);
  std::size_t second = std::uniform_int_distribution<std::size_t>(0, slots.size() - 2)(random);
  if (second >= first) ++second;
  ZOLISpecObject_var& kept = *slots[first];
  ZOLISpecObject_var& set = *slots[second];
  const std::string places = "places" + Number(std::min(first, second)) + " and" + Number(std::max(first, second));
  if (!kept) {
    Replace(document, feature, kept, random);
  }
  set = kept;
  return places + " -> " + kept->GetName();
}

/// Makes the feature one of its own inputs: directly, through a feature that uses it, or through one of its inputs.
std::string MakeCycle(ZOLDocument& document, const ZOLISpecObject_var& feature, const Places& places,
                      std::mt19937_64& random) {
  std::vector<ZOLISpecObject_var> owners{feature};
  for (const ZOLISpecObject_var& parent : places.parents) {
    if (!FeatureSlots(parent).empty()) owners.push_back(parent);
  }
  const ZOLISpecObject_var& owner = owners[Draw(owners, random)];
  const std::vector<ZOLISpecObject_var*> slots = FeatureSlots(owner);
  const std::size_t index = Draw(slots, random);
  ZOLISpecObject_var& slot = *slots[index];
  const std::string place =
      owner == feature ? "place" + Number(index) : "place" + Number(index) + " of " + owner->GetName();
  if (owner != feature || std::bernoulli_distribution()(random)) {
    slot = feature;
    return place + " -> the feature";
  }
  std::vector<ZOLISpecObject_var> users;
  for (const ZOLISpecObject_var& other : document.GetFeatures()) {
    if (other != feature && other->GetFather() != feature && scenes::IsUpstreamOf(feature, other))
      users.push_back(other);
  }
  if (users.empty() || std::bernoulli_distribution()(random)) {
    slot = document.Add(model::Group{{feature}});
  } else {
    slot = users[Draw(users, random)];
  }
  return place + " -> " + slot->GetName() + ", which uses the feature";
}

/// Makes a feature upstream of the feature lose its result, or inactive, after it was built.
std::string SpoilParent(const Places& places, std::mt19937_64& random) {
  const ZOLISpecObject_var& parent = places.parents[Draw(places.parents, random)];
  if (parent->GetBody() && std::bernoulli_distribution()(random)) {
    parent->ResetResult();  // It stays up to date: the update does not build it again.
    return parent->GetName() + " made bodiless";
  }
  parent->SetInactive(true);
  return parent->GetName() + " made inactive";
}

/// Appends copies of one item to a list until it has `kLongList` items, the same item or distinct ones; an item that
/// cannot be made distinct is repeated.
std::string GrowList(ZOLDocument& document, const ZOLMemberList& list, std::size_t item, bool isDistinct) {
  const std::string grown = " item" + Number(item) + " grown to " + std::to_string(kLongList);
  if (isDistinct && scenes::GrowList(document, list, kLongList, scenes::ListGrowth::kDistinct, item)) {
    return grown + " distinct";
  }
  scenes::GrowList(document, list, kLongList, scenes::ListGrowth::kRepeated, item);
  return " item" + Number(item) + " repeated to " + std::to_string(kLongList);
}

/// Spoils one place of a kind that the feature has, each kind as likely as the others.
std::string SpoilOne(ZOLDocument& document, const ZOLISpecObject_var& feature, std::mt19937_64& random,
                     bool& collapses) {
  Places places = Walk(document, feature);
  std::vector<std::function<std::string()>> kinds;
  if (!places.inputs.empty()) {
    kinds.emplace_back([&] {
      const std::size_t index = Draw(places.inputs, random);
      return "input" + Number(index) + " -> " + Replace(document, feature, *places.inputs[index], random);
    });
  }
  if (!places.absentInputs.empty() || !places.absentParameters.empty()) {
    kinds.emplace_back([&] {
      const std::size_t index = std::uniform_int_distribution<std::size_t>(
          0, places.absentInputs.size() + places.absentParameters.size() - 1)(random);
      if (index < places.absentInputs.size()) {
        return "absent input" + Number(index) + " -> " +
               Replace(document, feature, *places.absentInputs[index], random);
      }
      const std::size_t parameter = index - places.absentInputs.size();
      *places.absentParameters[parameter] = ZOLNew<ZOLIWobParm>(ZOLIWobParm::Magnitude::kLength, 1.0);
      return "absent parameter" + Number(parameter) + " = 1";
    });
  }
  if (places.inputs.size() + places.absentInputs.size() >= 2) {
    kinds.emplace_back([&] { return ShareInput(document, feature, random); });
  }
  if (!places.inputs.empty() || !places.absentInputs.empty()) {
    kinds.emplace_back([&] { return MakeCycle(document, feature, places, random); });
  }
  if (!places.parameters.empty() || !places.reals.empty()) {
    kinds.emplace_back([&] {
      const RealSpoil& spoil = kRealSpoils[Draw(kRealSpoils, random)];
      collapses |= Collapses(spoil);
      const std::size_t index =
          std::uniform_int_distribution<std::size_t>(0, places.parameters.size() + places.reals.size() - 1)(random);
      if (index < places.parameters.size()) {
        ZOLIWobParm_var& slot = *places.parameters[index];
        slot = ZOLNew<ZOLIWobParm>(slot->GetMagnitude(), Spoiled(slot->GetStoredValue(), spoil));
        return "parameter" + Number(index) + Text(spoil);
      }
      double& real = *places.reals[index - places.parameters.size()];
      real = Spoiled(real, spoil);
      return "real" + Number(index - places.parameters.size()) + Text(spoil);
    });
  }
  if (!places.points.empty()) {
    kinds.emplace_back([&] { return MovePoint(places, random); });
  }
  if (!places.parents.empty()) {
    kinds.emplace_back([&] { return SpoilParent(places, random); });
  }
  if (!places.integers.empty()) {
    kinds.emplace_back([&] {
      const std::size_t index = Draw(places.integers, random);
      const long value = kIntegerSpoils[Draw(kIntegerSpoils, random)];
      places.integers[index](value);
      return "integer" + Number(index) + " = " + std::to_string(value);
    });
  }
  if (!places.switches.empty()) {
    kinds.emplace_back([&] {
      const std::size_t index = Draw(places.switches, random);
      *places.switches[index] = !*places.switches[index];
      return "switch" + Number(index) + " flipped";
    });
  }
  std::vector<std::size_t> filledLists;
  for (std::size_t i = 0; i < places.lists.size(); ++i) {
    if (places.lists[i].size > 0) filledLists.push_back(i);
  }
  if (!filledLists.empty()) {
    kinds.emplace_back([&] {
      const std::size_t index = filledLists[Draw(filledLists, random)];
      const ZOLMemberList& list = places.lists[index];
      const std::size_t item = std::uniform_int_distribution<std::size_t>(0, list.size - 1)(random);
      switch (std::uniform_int_distribution(0, 3)(random)) {
        case 0:
          list.clear();
          return "list" + Number(index) + " emptied";
        case 1:
          list.duplicate(item);
          return "list" + Number(index) + " item" + Number(item) + " doubled";
        default:
          return "list" + Number(index) + GrowList(document, list, item, std::bernoulli_distribution()(random));
      }
    });
  }
  if (kinds.empty()) return {};
  return kinds[Draw(kinds, random)]();
}

}  // namespace

Spoiling Spoil(ZOLDocument& document, const ZOLISpecObject_var& feature, std::mt19937_64& random) {
  Spoiling spoiling;
  const int count = std::uniform_int_distribution(1, 3)(random);
  for (int i = 0; i < count; ++i) {
    const std::string spoil = SpoilOne(document, feature, random, spoiling.collapses);
    if (!spoil.empty()) spoiling.text += (spoiling.text.empty() ? "" : "; ") + spoil;
  }
  feature->SetUpdateState(false);
  if (spoiling.text.empty()) spoiling.text = "nothing to spoil";
  return spoiling;
}

}  // namespace trials

#include "Spoils.h"

#include <array>
#include <limits>
#include <unordered_set>

#include "Scene.h"

namespace trials {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// What a real becomes: a scaled value, or a value in place of it.
struct RealSpoil {
  bool scales;
  double value;
};
constexpr std::array kRealSpoils{RealSpoil{true, -1},         RealSpoil{true, 1e-9},       RealSpoil{true, 1e-3},
                                 RealSpoil{true, 0.5},        RealSpoil{true, 2},          RealSpoil{true, 1e3},
                                 RealSpoil{true, 1e9},        RealSpoil{false, 1e300},     RealSpoil{false, -1e300},
                                 RealSpoil{false, kInfinity}, RealSpoil{false, -kInfinity}};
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

/// The places that can be spoiled, in the order of the walks, each kind numbered from 1. Any change to a list ends
/// their life: each spoil walks again.
struct Places {
  std::vector<ZOLISpecObject_var*> inputs, absentInputs;
  std::vector<ZOLIWobParm_var*> parameters, absentParameters;
  std::vector<double*> reals;
  std::vector<std::function<void(long)>> integers;
  std::vector<bool*> switches;
  std::vector<ZOLMemberList> lists;
};

Places Walk(const ZOLISpecObject_var& feature) {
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
  return places;
}

template <class Items>
std::size_t Draw(const Items& items, std::mt19937_64& random) {
  return std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random);
}

std::string Text(double value) { return BuildFromNum(value); }

double Spoiled(double value, const RealSpoil& spoil) { return spoil.scales ? value * spoil.value : spoil.value; }
std::string Text(const RealSpoil& spoil) { return (spoil.scales ? " x" : " = ") + Text(spoil.value); }

/// Whether `feature` is among the inputs of `other`, however far back, or is a part of it.
bool IsUpstreamOf(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& other) {
  ZOLListValZOLISpecObject_var reached{other};
  for (int i = 1; i <= reached.Size(); ++i) {
    if (reached[i] == feature || reached[i]->GetFather() == feature) return true;
    reached.AppendAll(reached[i]->GetInputFeatures());
    reached.RemoveDuplicates();
  }
  return false;
}

/// Another feature of the document, that does not depend on the feature; or a stand-in of a dimension other than the
/// slot's body has.
std::string Replace(ZOLDocument& document, const ZOLISpecObject_var& feature, ZOLISpecObject_var& slot,
                    std::mt19937_64& random) {
  std::vector<ZOLISpecObject_var> others;
  for (const ZOLISpecObject_var& other : document.GetFeatures()) {
    if (other != slot && !IsUpstreamOf(feature, other)) others.push_back(other);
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

/// Spoils one place of a kind that the feature has, each kind as likely as the others.
std::string SpoilOne(ZOLDocument& document, const ZOLISpecObject_var& feature, std::mt19937_64& random) {
  Places places = Walk(feature);
  std::vector<std::function<std::string()>> kinds;
  const auto number = [](std::size_t index) { return " " + std::to_string(index + 1); };
  if (!places.inputs.empty()) {
    kinds.emplace_back([&] {
      const std::size_t index = Draw(places.inputs, random);
      return "input" + number(index) + " -> " + Replace(document, feature, *places.inputs[index], random);
    });
  }
  if (!places.absentInputs.empty() || !places.absentParameters.empty()) {
    kinds.emplace_back([&] {
      const std::size_t index = std::uniform_int_distribution<std::size_t>(
          0, places.absentInputs.size() + places.absentParameters.size() - 1)(random);
      if (index < places.absentInputs.size()) {
        return "absent input" + number(index) + " -> " +
               Replace(document, feature, *places.absentInputs[index], random);
      }
      const std::size_t parameter = index - places.absentInputs.size();
      *places.absentParameters[parameter] = ZOLNew<ZOLIWobParm>(ZOLIWobParm::Magnitude::kLength, 1.0);
      return "absent parameter" + number(parameter) + " = 1";
    });
  }
  if (!places.parameters.empty() || !places.reals.empty()) {
    kinds.emplace_back([&] {
      const RealSpoil& spoil = kRealSpoils[Draw(kRealSpoils, random)];
      const std::size_t index =
          std::uniform_int_distribution<std::size_t>(0, places.parameters.size() + places.reals.size() - 1)(random);
      if (index < places.parameters.size()) {
        ZOLIWobParm_var& slot = *places.parameters[index];
        slot = ZOLNew<ZOLIWobParm>(slot->GetMagnitude(), Spoiled(slot->GetStoredValue(), spoil));
        return "parameter" + number(index) + Text(spoil);
      }
      double& real = *places.reals[index - places.parameters.size()];
      real = Spoiled(real, spoil);
      return "real" + number(index - places.parameters.size()) + Text(spoil);
    });
  }
  if (!places.integers.empty()) {
    kinds.emplace_back([&] {
      const std::size_t index = Draw(places.integers, random);
      const long value = kIntegerSpoils[Draw(kIntegerSpoils, random)];
      places.integers[index](value);
      return "integer" + number(index) + " = " + std::to_string(value);
    });
  }
  if (!places.switches.empty()) {
    kinds.emplace_back([&] {
      const std::size_t index = Draw(places.switches, random);
      *places.switches[index] = !*places.switches[index];
      return "switch" + number(index) + " flipped";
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
      if (std::bernoulli_distribution()(random)) {
        list.clear();
        return "list" + number(index) + " emptied";
      }
      const std::size_t item = std::uniform_int_distribution<std::size_t>(0, list.size - 1)(random);
      list.duplicate(item);
      return "list" + number(index) + " item" + number(item) + " doubled";
    });
  }
  if (kinds.empty()) return {};
  return kinds[Draw(kinds, random)]();
}

}  // namespace

std::string Spoil(ZOLDocument& document, const ZOLISpecObject_var& feature, std::mt19937_64& random) {
  std::string spoils;
  const int count = std::uniform_int_distribution(1, 3)(random);
  for (int i = 0; i < count; ++i) {
    const std::string spoil = SpoilOne(document, feature, random);
    if (!spoil.empty()) spoils += (spoils.empty() ? "" : "; ") + spoil;
  }
  feature->SetUpdateState(false);
  return spoils.empty() ? "nothing to spoil" : spoils;
}

}  // namespace trials

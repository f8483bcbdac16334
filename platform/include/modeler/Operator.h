// What all operators have in common.
//
// An operator is made by its creation function, which answers none when an operand is missing. It is given its options,
// run once and asked for its result. It never alters its operands and, unless it says otherwise, answers a new body.
// It makes true geometry or raises: ZOLNotSupportedError names a case that is beyond it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "feature/Members.h"
#include "modeler/Configuration.h"
#include "modeler/Errors.h"
#include "modeler/GeoFactory.h"
#include "modeler/Topology.h"
#include "modeler/WorkingRange.h"
#include "object/Enumerator.h"

class ZOLIQBLOperatorBase : public ZOLBaseUnknown {
 public:
  /// `name` is that of the creation function without its prefix, such as "TopSkin".
  struct Setting {
    std::string_view name;
    ZOLGeoFactory_var factory;
    ZOLTopData data;
    /// The first mode among the arguments of the creation that is none of its values, as a number.
    std::string unknownArgument{};
  };
  explicit ZOLIQBLOperatorBase(Setting setting) : setting_(std::move(setting)) {
    if (!setting_.unknownArgument.empty()) unknownOption_ = {"of its creation", setting_.unknownArgument};
  }

  /// Answers 0 unless the operator gives its status another meaning; most failures are raised.
  long Run();
  /// None before Run, and when the operator has no solution.
  const ZOLBody_var& GetResult() const { return result_; }

  const ZOLSoftwareConfiguration_var& GetSoftwareConfiguration() const { return Data().GetSoftwareConfiguration(); }

  std::string_view GetName() const { return setting_.name; }
  /// Every option that it was given, by the name of its setter: the value of a number, a flag or an enumerator, else 1.
  const std::map<std::string, double>& GetOptions() const;

 protected:
  /// The work of Run. Exceptions of the kernel may leave it: Run translates them.
  virtual ZOLBody_var Compute() = 0;

  const ZOLGeoFactory_var& Factory() const { return setting_.factory; }
  const ZOLTopData& Data() const { return setting_.data; }
  const ZOLNTXJournalList_var& Journal() const { return Data().GetJournal(); }

  /// What Run is to answer instead of 0.
  void SetStatus(long status) { status_ = status; }
  /// Called first by a query that is answered apart from Run: a watch may raise in its place.
  void Asked(std::string_view query) const;
  /// A result made by `make`, as Run makes one: the kernel's exceptions translated, and the result weighed against the
  /// working range and its resolution.
  ZOLBody_var Made(const std::function<ZOLBody_var()>& make) const;
  /// What of its result's size is weighed against the resolution. An operator that cannot make anything smaller than
  /// its operands gives less.
  virtual ZOLResultSizes SizesToCheck() const { return ZOLResultSizes::kEdgesAndThickness; }

  /// The body of a setter: `void SetMode(Mode mode) { Set(mode_, mode); }`.
  template <class Member, class Value>
  void Set(Member& member, const Value& value, std::string_view setter = __builtin_FUNCTION()) {
    member = value;
    Note(value, setter);
  }
  /// The body of a setter whose option cannot change the shape that this modeler makes.
  template <class Value>
  void Note(const Value& value, std::string_view setter = __builtin_FUNCTION()) {
    Check(value, setter);
    if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>) {
      Keep(setter, static_cast<double>(value));
    } else {
      Keep(setter, 1);
    }
  }
  /// A mode that is none of its enumerators makes Run raise, whatever the setter does with it.
  template <class Value>
  void Check(const Value& value, std::string_view setter = __builtin_FUNCTION()) {
    if constexpr (ZOLFixedEnum<Value>) {
      if (!ZOLIsEnumerator(value) && unknownOption_.empty()) {
        unknownOption_ = {std::string("of ").append(setter), std::to_string(static_cast<long long>(value))};
      }
    }
  }

 private:
  /// Raises the modeler's input error for the first option that is none of its values.
  void RefuseUnknownOption() const;
  /// Notes the last value given by that setter, whose name has static storage.
  void Keep(std::string_view setter, double value);

  Setting setting_;
  /// Each setter once, with the last value that it gave: an operator is given few options, and only the tests that
  /// watch operators ask for them, so the map is made when they ask. A setter's name is the literal of its function,
  /// in the platform or in the library, which is never unloaded: a copy of most names would be an allocation each.
  std::vector<std::pair<std::string_view, double>> given_;
  /// Once asked for, kept up with the options given after, as callers may hold it.
  mutable std::optional<std::map<std::string, double>> options_;
  ZOLMessageParameters unknownOption_;  ///< Where it was given, and its value.
  ZOLBody_var result_;
  long status_ = 0;
};

/// While one exists it sees every operator of the process. This is how tests watch operators and make one fail.
class ZOLOperatorWatch {
 public:
  ZOLOperatorWatch();
  ZOLOperatorWatch(const ZOLOperatorWatch&) = delete;
  ZOLOperatorWatch& operator=(const ZOLOperatorWatch&) = delete;
  ~ZOLOperatorWatch();

  /// Answering false makes the creation function answer none.
  std::function<bool(std::string_view name)> mayCreate;
  /// May raise in the operator's place.
  std::function<void(const ZOLIQBLOperatorBase& op)> beforeRun;
  /// Answering true makes the operator run and then answer no body, as when it finds no solution.
  std::function<bool(const ZOLIQBLOperatorBase& op)> answersNone;
  /// May raise in place of a query that the operator answers apart from Run, such as a sweep's moving frame; the query
  /// then answers none, as when it cannot be computed.
  std::function<void(const ZOLIQBLOperatorBase& op, std::string_view query)> beforeQuery;
  /// Answering a negative code makes the operator run and then answer that code, with no error pending for it and what
  /// it made left in place, as one that fails without saying why.
  std::function<long(const ZOLIQBLOperatorBase& op)> answersFailure;
  /// Asked when a shortcut has come through that must not change what an operator makes, such as a cut's stand-in
  /// for a long hole; answering false makes the operator go the long way instead, so that a test can compare the two.
  std::function<bool(std::string_view shortcut)> mayShortcut;

  static bool AllowsCreation(std::string_view name);
  static bool AllowsShortcut(std::string_view shortcut);

 private:
  ZOLOperatorWatch* outer_;
};

namespace zol_operator {

/// Writes into `found`, when it is empty, the first mode in `value` or in its members and items, however deep, that is
/// none of its enumerators. A struct of more members than can be walked is left to its setters.
template <class Value>
void FindUnknownMode(const Value& value, std::string& found) {
  if (!found.empty()) return;
  if constexpr (ZOLFixedEnum<Value>) {
    if (!ZOLIsEnumerator(value)) found = std::to_string(static_cast<long long>(value));
  } else if constexpr (zol_members::kIsOptional<Value>) {
    if (value) FindUnknownMode(*value, found);
  } else if constexpr (requires {
                         value.begin();
                         value.end();
                       }) {
    for (const auto& item : value) FindUnknownMode(item, found);
  } else if constexpr (std::is_aggregate_v<Value> && std::is_class_v<Value> &&
                       zol_members::CountMembers<Value>() <= zol_members::kMostMembers) {
    std::apply([&found](const auto&... members) { (FindUnknownMode(members, found), ...); }, zol_members::Tie(value));
  }
}

}  // namespace zol_operator

/// The body of a creation function: `Operator(setting, arguments...)`, or none without a factory.
template <class Operator, class... Arguments>
ZOLVar<Operator> ZOLCreateOperator(ZOLIQBLOperatorBase::Setting setting, Arguments&&... arguments) {
  if (!setting.factory || !ZOLOperatorWatch::AllowsCreation(setting.name)) return nullptr;
  (zol_operator::FindUnknownMode(arguments, setting.unknownArgument), ...);
  return ZOLNew<Operator>(std::move(setting), std::forward<Arguments>(arguments)...);
}

// The inputs of a feature: plain structs, each read through one feature interface.
//
//   struct model::Sphere {
//     using Interface = ZOLIRKNSphere;                          // derives from ZOLInputs<model::Sphere>
//     static constexpr ZOLLateType kLateType{"RKNSphere"};
//     Feature center{};                                         // every member has a default
//     Length radius{};
//     auto Fields() { return std::tie(center, radius); }        // the features and parameters, once
//   };
//
// Fields may also be lists, arrays or vectors of features, of parameters, or of structs with Fields of their own. A
// feature has the late type of its first struct; further structs add their interfaces. One with a member
// `static constexpr std::string_view kTypeObject` also gives the feature an internal type object of that late type.
#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "feature/Members.h"
#include "feature/Parameter.h"
#include "modeler/Fwd.h"
#include "object/Dictionary.h"

namespace model {
using Feature = ZOLISpecObject_var;
using Features = ZOLListValZOLISpecObject_var;
}  // namespace model

/// The null error, naming the feature after its sentence when there is one.
[[noreturn]] void ZOLNTXnullNaming(const ZOLISpecObject_var& feature);

/// An input read as the interface that its feature type needs: empty when the input is absent or offers no such
/// interface, and then it still holds the feature that was given, so that the error that follows can name it.
template <class Interface>
class ZOLInputAs : public ZOLVar<Interface> {
 public:
  explicit ZOLInputAs(const ZOLISpecObject_var& input) : ZOLVar<Interface>(input), input_(input) {}

  /// The feature given, whether it offers the interface or not.
  const ZOLISpecObject_var& Given() const { return input_; }

  /// Using an empty one raises the null error, naming the feature given.
  Interface* operator->() const {
    if (!*this) ZOLNTXnullNaming(input_);
    return this->get();
  }
  Interface& operator*() const { return *operator->(); }

 private:
  ZOLISpecObject_var input_;
};

struct ZOLLateType {
  std::string_view name;
  std::string_view parent{};
};

/// Is shown each place of the inputs that can hold a feature or a parameter, whether it holds one or not.
struct ZOLInputVisitor {
  std::function<void(ZOLISpecObject_var&)> onFeature = [](ZOLISpecObject_var&) {};
  std::function<void(ZOLIWobParm_var&)> onParameter = [](ZOLIWobParm_var&) {};

  template <class Field>
  void operator()(Field& field) const {
    if constexpr (std::is_same_v<Field, ZOLISpecObject_var>) {
      onFeature(field);
    } else if constexpr (std::is_base_of_v<ZOLIWobParm_var, Field>) {
      onParameter(field);
    } else if constexpr (requires { field.Fields(); }) {
      std::apply([this](auto&... members) { ((*this)(members), ...); }, field.Fields());
    } else {
      for (auto& item : field) (*this)(item);
    }
  }
};

/// An extension of a feature.
class ZOLFeatureExtension : public ZOLExtension {
 public:
  ZOLISpecObject_var Feature() const;
};

class ZOLRynBuildDiagnosisData;

/// One struct of inputs, whatever its type.
class ZOLInputSet : public ZOLFeatureExtension {
 public:
  virtual void Walk(const ZOLInputVisitor& visitor) = 0;
  /// Shows the members that are neither features nor parameters.
  virtual void WalkMembers(const ZOLMemberVisitor& visitor) = 0;
  /// A function that puts the struct back as it is now.
  virtual std::function<void()> Snapshot() = 0;
  /// Feature types that have their own kind of diagnosis data make it here.
  virtual ZOLVar<ZOLRynBuildDiagnosisData> CreateDiagnosisData() const { return nullptr; }
};

/// The base of the feature interface that reads `Struct`.
template <class Struct>
class ZOLInputs : public ZOLInputSet {
 public:
  void Walk(const ZOLInputVisitor& visitor) override { visitor(in_); }
  void WalkMembers(const ZOLMemberVisitor& visitor) override { visitor(in_); }
  std::function<void()> Snapshot() override {
    return [this, saved = in_] { in_ = saved; };
  }

 protected:
  Struct in_{};

 private:
  friend class ZOLISpecObject;
};

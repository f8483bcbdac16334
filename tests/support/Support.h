// What the tests share: a fixture with a document, and a few strong checkers.
#pragma once

#include <gtest/gtest.h>

#include "Scene.h"
#include "modeler/Measure.h"
#include "modeler/Operator.h"
#include "object/Settings.h"

using namespace scenes;

/// Gives a test a document. Afterwards it checks that the factory saw no fault, and puts back the host's settings and
/// the current levels of the flags.
class ModelTest : public testing::Test {
 protected:
  ~ModelTest() override;

  /// Writes a scene into the document and answers its feature, not yet updated.
  ZOLISpecObject_var Write(std::string_view scene) { return Named(scene).write(document); }

  /// The body of a new feature, updated.
  template <class... Structs>
  ZOLBody_var BodyOf(Structs... inputs) {
    return Built(document.Add(std::move(inputs)...));
  }
  /// Updates the feature, raises its failure and answers its body.
  static ZOLBody_var Built(const ZOLISpecObject_var& feature);

  ZOLDocument document;
  const ZOLGeoFactory_var& factory = document.GetFactory();
};

/// Update succeeds.
testing::AssertionResult Builds(const ZOLISpecObject_var& feature);
/// Update succeeds, with that answer. The journal is not looked at.
testing::AssertionResult Gives(const ZOLISpecObject_var& feature, const Answer& answer);
/// Update fails and leaves an update error of that key, whose message contains all of `mentions`.
testing::AssertionResult FailsWith(const ZOLISpecObject_var& feature, std::string_view key,
                                   const std::vector<std::string>& mentions = {});
/// The last build left a warning of that key.
testing::AssertionResult Warns(const ZOLISpecObject_var& feature, std::string_view key);

testing::AssertionResult IsNear(const ZOLMathPoint& found, const ZOLMathPoint& expected, double tolerance = 1e-6);
testing::AssertionResult IsNear(const ZOLMathVector& found, const ZOLMathVector& expected, double tolerance = 1e-6);
/// Success for no problems.
testing::AssertionResult NoneOf(const std::vector<std::string>& problems);

/// The feature, stamped with an older level of a flag.
ZOLISpecObject_var AtLevel(const ZOLISpecObject_var& feature, std::string_view flag, int level);

/// The options of each operator of that name that the update of the feature runs.
std::vector<std::map<std::string, double>> OptionsOf(const ZOLISpecObject_var& feature, std::string_view name);

/// While it exists, every operator of that name raises the error in place of running.
class FailingOperator {
 public:
  FailingOperator(std::string name, const ZOLError& error);

 private:
  ZOLOperatorWatch watch_;
};

/// While it exists, every operator of that name runs and answers no body.
class ResultlessOperator {
 public:
  explicit ResultlessOperator(std::string name);

 private:
  ZOLOperatorWatch watch_;
};

/// While it exists, every operator of that name runs and then answers E_FAIL, with no error to tell why.
class MutelyFailingOperator {
 public:
  explicit MutelyFailingOperator(std::string name);

 private:
  ZOLOperatorWatch watch_;
};

/// While it exists, no operator of that name can be made.
class MissingOperator {
 public:
  explicit MissingOperator(std::string name);

 private:
  ZOLOperatorWatch watch_;
};

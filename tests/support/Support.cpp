/*
 * Carries out the checks and hooks that the tests share. The checkers that take a feature either
 * update it or read what its last update left, and answer a result whose failure text tells what
 * was found. Gives relies on Builds, and lists of problems become a result through NoneOf, also at
 * the end of a fixture. The operator classes only put a callback into a watch they own, so such an
 * object must be alive while the feature updates.
 */
#include "support/Support.h"

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

int main(int argc, char** argv) {
  LoadPlugIn();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Runs after the test's body, even a failed one, so that changed settings and lowered levels do
// not reach the next test.
ModelTest::~ModelTest() {
  EXPECT_TRUE(NoneOf(factory->GetCensus().faults));
  EXPECT_FALSE(factory->IsInTransaction());
  ZOLGetHostSettings() = {};
  for (const auto* flag : ZOLSoftwareModification::GetAll()) flag->SetCurrentLevel(flag->GetMaximumLevel());
}

ZOLBody_var ModelTest::Built(const ZOLISpecObject_var& feature) {
  if (const ZOLErrorPtr error = feature->Update()) error->Throw();
  return feature->GetBody();
}

AssertionResult Builds(const ZOLISpecObject_var& feature) {
  const ZOLErrorPtr error = feature->Update();
  return error ? AssertionFailure() << error->GetNLSMessage() : AssertionSuccess();
}

AssertionResult Gives(const ZOLISpecObject_var& feature, const Answer& answer) {
  const AssertionResult builds = Builds(feature);
  // The answer is checked only on a feature that was built; otherwise the failure of Builds is
  // passed on with its message.
  return builds ? NoneOf(CheckAnswer(feature, answer)) : builds;
}

AssertionResult FailsWith(const ZOLISpecObject_var& feature, std::string_view key,
                          const std::vector<std::string>& mentions) {
  const ZOLErrorPtr error = feature->Update();
  if (!error) return AssertionFailure() << "It was built.";
  if (!feature->GetUpdateError()) return AssertionFailure() << "No update error for " << error->GetNLSMessage();
  const std::string message = feature->GetUpdateError()->GetNLSMessage();
  // The search starts behind the key, so the key cannot count as a mention: with key "Gap", the
  // message "Gap: edge 3" mentions "edge" but not "Gap".
  const auto isMentioned = [&](const std::string& text) { return message.find(text, key.size()) != std::string::npos; };
  if (message.starts_with(std::string(key) + ":") && std::all_of(mentions.begin(), mentions.end(), isMentioned)) {
    return AssertionSuccess();
  }
  return AssertionFailure() << "The message is " << message;
}

AssertionResult Warns(const ZOLISpecObject_var& feature, std::string_view key) {
  // Gathers the ids passed over, so that a failure lists all the warnings there were.
  AssertionResult failure = AssertionFailure() << "Its warnings:";
  for (const ZOLNTXDiagnosis& warning : feature->GetWarnings()) {
    if (warning.GetMsgId() == key) return AssertionSuccess();
    failure << " " << warning.GetMsgId();
  }
  return failure;
}

AssertionResult IsNear(const ZOLMathVector& found, const ZOLMathVector& expected, double tolerance) {
  if ((found - expected).Norm() <= tolerance) return AssertionSuccess();
  return AssertionFailure() << "It is (" << found.x << ", " << found.y << ", " << found.z << ").";
}

AssertionResult IsNear(const ZOLMathPoint& found, const ZOLMathPoint& expected, double tolerance) {
  return IsNear(found.AsVector(), expected.AsVector(), tolerance);
}

AssertionResult NoneOf(const std::vector<std::string>& problems) {
  if (problems.empty()) return AssertionSuccess();
  AssertionResult failure = AssertionFailure();
  for (const std::string& problem : problems) failure << "\n  " << problem;
  return failure;
}

ZOLISpecObject_var AtLevel(const ZOLISpecObject_var& feature, std::string_view flag, int level) {
  const auto& flags = ZOLSoftwareModification::GetAll();
  // An unknown flag fails the test but does not stop it; the stamp is still set.
  EXPECT_TRUE(std::any_of(flags.begin(), flags.end(), [&](auto* known) { return known->GetName() == flag; })) << flag;
  feature->StampLevel(flag, level);
  return feature;
}

std::vector<std::map<std::string, double>> OptionsOf(const ZOLISpecObject_var& feature, std::string_view name) {
  std::vector<std::map<std::string, double>> options;
  ZOLOperatorWatch watch;
  watch.beforeRun = [&](const ZOLIQBLOperatorBase& op) {
    if (op.GetName() == name) options.push_back(op.GetOptions());
  };
  // The outcome is not looked at: options noted before a failure stay in the list.
  feature->Update();
  return options;
}

FailingOperator::FailingOperator(std::string name, const ZOLError& error) {
  // Keeps a clone, so the caller's error need not outlive this constructor.
  watch_.beforeRun = [name = std::move(name), raised = error.Clone()](const ZOLIQBLOperatorBase& op) {
    if (op.GetName() == name) raised->Throw();
  };
}

ResultlessOperator::ResultlessOperator(std::string name) {
  watch_.answersNone = [name = std::move(name)](const ZOLIQBLOperatorBase& op) { return op.GetName() == name; };
}

MutelyFailingOperator::MutelyFailingOperator(std::string name) {
  watch_.answersFailure = [name = std::move(name)](const ZOLIQBLOperatorBase& op) {
    return op.GetName() == name ? E_FAIL : S_OK;
  };
}

MissingOperator::MissingOperator(std::string name) {
  // True lets an operator be made, so just the given name is refused.
  watch_.mayCreate = [name = std::move(name)](std::string_view asked) { return asked != name; };
}

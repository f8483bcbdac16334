// Replaces each input of every scene, in turn, by a stand-in with a name of its own, and counts how many of the
// failures that follow name it. A failure caused by one input that the message does not name leaves the user to guess.
//
//   probe [--scene NAME] [--list] [--floor PERCENT]
//
// --list prints each failure that names nothing, with its scene and input; --floor makes a lower share fail the run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "Scene.h"
#include "Trial.h"

namespace {

constexpr const char* kName = "Probe stand-in";
/// Of one scene, all its inputs and stand-ins; a scene that takes longer is left out and said so.
constexpr unsigned kSceneSeconds = 120;

struct StandIn {
  const char* kind;
  ZOLDimension dimension;  ///< Not offered in place of an input of the same dimension.
  model::Feature (*add)(ZOLDocument&);
};
const StandIn kStandIns[] = {
    {"bodiless", kNoDimension, [](ZOLDocument& d) { return d.Add(kName, model::Bodiless{}); }},
    {"point", kPointDimension,
     [](ZOLDocument& d) {
       return d.Add(kName, model::Point{{1, 2, 3}});
     }},
    {"segment", kCurveDimension,
     [](ZOLDocument& d) {
       return d.Add(kName, model::Segment{{0, 0, 0}, {10, 0, 0}});
     }},
    {"square", kSurfaceDimension,
     [](ZOLDocument& d) {
       return d.Add(kName, model::Polygon{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}});
     }},
    {"box", kVolumeDimension,
     [](ZOLDocument& d) {
       return d.Add(kName, model::Box{{0, 0, 0}, {10, 10, 10}});
     }},
};

/// One line for each failure: "named|unnamed <tab> scene <tab> input <tab> stand-in <tab> message".
void ProbeScene(const scenes::Scene& scene, FILE* out) {
  const std::size_t inputs = scenes::Trial(scene).features.size();
  for (std::size_t input = 0; input < inputs; ++input) {
    for (const StandIn& standIn : kStandIns) {
      scenes::Trial trial(scene);
      ZOLISpecObject_var& slot = *trial.features[input];
      const ZOLBody_var body = slot ? slot->GetBody() : nullptr;
      if (body && body->GetDimension() == standIn.dimension) continue;
      slot = standIn.add(trial.Document());
      trial.Feature()->SetUpdateState(false);
      const ZOLErrorPtr error = trial.Feature()->Update();
      if (!error) continue;
      std::string message = error->what();
      for (char& c : message) c = c == '\n' || c == '\t' ? ' ' : c;
      const bool named = message.find(kName) != std::string::npos;
      std::fprintf(out, "%s\t%s\t%zu\t%s\t%s\n", named ? "named" : "unnamed", scene.name.c_str(), input + 1,
                   standIn.kind, message.c_str());
    }
  }
  std::fflush(out);
}

/// In a child, so that a crash or a hang costs one scene.
std::vector<std::string> ProbeInChild(const scenes::Scene& scene) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    alarm(kSceneSeconds);
    FILE* out = fdopen(pipeEnds[1], "w");
    ProbeScene(scene, out);
    std::fclose(out);
    _exit(0);
  }
  close(pipeEnds[1]);
  FILE* in = fdopen(pipeEnds[0], "r");
  std::vector<std::string> lines;
  char buffer[8192];
  while (std::fgets(buffer, sizeof buffer, in)) lines.emplace_back(buffer);
  std::fclose(in);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: the probe did not finish (status %d); its failures so far are counted\n",
                 scene.name.c_str(), status);
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  std::string only;
  bool list = false;
  double floor = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) only = argv[++i];
    if (std::strcmp(argv[i], "--list") == 0) list = true;
    if (std::strcmp(argv[i], "--floor") == 0 && i + 1 < argc) floor = std::atof(argv[++i]);
  }
  scenes::LoadPlugIn();
  int named = 0, failures = 0;
  std::map<std::string, int> unnamedKeys;
  for (const scenes::Scene& scene : scenes::All()) {
    if (!only.empty() && scene.name != only) continue;
    for (const std::string& line : ProbeInChild(scene)) {
      ++failures;
      if (line.starts_with("named")) {
        ++named;
        continue;
      }
      const std::string message = line.substr(line.rfind('\t') + 1);
      ++unnamedKeys[message.substr(0, message.find(':'))];
      if (list) std::fputs(line.c_str(), stdout);
    }
  }
  std::printf("Keys of the failures that name nothing:\n");
  for (const auto& [key, count] : unnamedKeys) std::printf("  %5d  %s\n", count, key.c_str());
  const double share = failures ? 100.0 * named / failures : 100.0;
  std::printf("%d of %d failures caused by one input name it (%.1f%%)\n", named, failures, share);
  return share < floor ? 1 : 0;
}

// The lists mode: every list among the inputs of every scene grown long, repeated and distinct, and the update that
// follows timed, each in a child process of its own that is stopped at a time limit. It finds the builds whose cost
// grows faster than their lists.
#include "Lists.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Growth.h"
#include "Process.h"
#include "Scene.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::size_t items = 1000;
  std::string scene;   ///< Only this one.
  std::string growth;  ///< Only this one, by its name.
  double limit = 60;   ///< Seconds for one case, from the child's start.
  int jobs = 1;
};

struct Case {
  const scenes::Scene* scene;
  std::size_t list;  ///< In the order of the member walk, from 0.
  scenes::ListGrowth growth;
};

const char* NameOf(scenes::ListGrowth growth) {
  return growth == scenes::ListGrowth::kRepeated ? "repeated" : "distinct";
}

std::vector<ZOLMemberList> ListsOf(const ZOLISpecObject_var& feature) {
  std::vector<ZOLMemberList> lists;
  for (const auto& inputSet : feature->GetInputSets()) {
    inputSet->WalkMembers({.onList = [&](const ZOLMemberList& list) { lists.push_back(list); }});
  }
  return lists;
}

/// What one case came to, in a line: the update's time and how it ended.
std::string RunCase(const Case& run, std::size_t items) {
  ZOLDocument document;
  const ZOLISpecObject_var feature = run.scene->write(document);
  feature->Update();
  const std::vector<ZOLMemberList> lists = ListsOf(feature);
  if (!scenes::GrowList(document, lists.at(run.list), items, run.growth)) return "cannot be grown so";
  feature->SetUpdateState(false);
  for (const ZOLISpecObject_var& input : feature->GetInputFeatures()) input->Update();

  const double processor = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const auto start = Clock::now();
  const ZOLErrorPtr error = feature->Update();
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double cpu = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - processor;

  char times[64];
  std::snprintf(times, sizeof(times), "%7.2f s (processor %.2f s): ", wall, cpu);
  if (error) {
    constexpr std::size_t kShown = 90;
    const std::string message = error->GetNLSMessage();
    return times + message.substr(0, kShown) + (message.size() > kShown ? "..." : "");
  }
  const ZOLBody_var body = feature->GetBody();
  if (!body) return times + std::string("no body");
  // Its cells, not its size: an exact area of many free-form faces takes longer than many an update.
  return times + ("result of " + std::to_string(body->GetAllCells().Size()) + " cells");
}

/// A child that is running one case, and the pipe on which it answers.
struct Child {
  Case run;
  pid_t pid;
  int answer;
  Clock::time_point deadline;
  std::string text{};
};

Child Start(const Case& run, const Options& options) {
  int answer[2];
  if (pipe(answer) != 0) std::exit(2);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(answer[0]);
    std::string line;
    try {
      line = RunCase(run, options.items);
    } catch (const std::exception& error) {
      line = std::string("raised ") + error.what();
    }
    if (write(answer[1], line.data(), line.size()) < 0) std::_Exit(EXIT_FAILURE);
    std::_Exit(EXIT_SUCCESS);
  }
  close(answer[1]);
  const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.limit));
  return {run, pid, answer[0], Clock::now() + limit};
}

/// Prints the line of a child that has ended or run out of time.
void Finish(Child& child, const Options& options, bool isLate) {
  if (isLate) kill(child.pid, SIGKILL);
  int status = 0;
  waitpid(child.pid, &status, 0);
  char buffer[4096];
  for (ssize_t count; (count = read(child.answer, buffer, sizeof(buffer))) > 0;) child.text.append(buffer, count);
  close(child.answer);
  if (isLate) {
    child.text = "over " + std::to_string(static_cast<int>(options.limit)) + " s";
  } else if (WIFSIGNALED(status)) {
    child.text = std::string("crashed: ") + strsignal(WTERMSIG(status));
  }
  std::printf("%-40s list %zu %-8s %zu: %s\n", child.run.scene->name.c_str(), child.run.list + 1,
              NameOf(child.run.growth), options.items, child.text.c_str());
  std::fflush(stdout);
}

std::vector<Case> Cases(const Options& options) {
  std::vector<Case> cases;
  for (const scenes::Scene& scene : scenes::All()) {
    if (!options.scene.empty() && scene.name != options.scene) continue;
    ZOLDocument document;
    const std::vector<ZOLMemberList> lists = ListsOf(scene.write(document));
    for (std::size_t list = 0; list < lists.size(); ++list) {
      if (lists[list].size == 0) continue;
      for (const auto growth : {scenes::ListGrowth::kRepeated, scenes::ListGrowth::kDistinct}) {
        if (options.growth.empty() || options.growth == NameOf(growth)) cases.push_back({&scene, list, growth});
      }
    }
  }
  return cases;
}

[[noreturn]] void Usage() {
  std::fprintf(
      stderr,
      "usage: bench --lists [--items N] [--scene NAME] [--growth repeated|distinct] [--limit SECONDS] [--jobs N]\n"
      "  Grows every list of every scene's inputs to N items (1000 by default), repeated and distinct,\n"
      "  and times the update, each in a child process stopped after the limit (60 s by default).\n");
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 2; i < argc; i += 2) {
    const std::string option = argv[i];
    if (i + 1 == argc) Usage();
    const char* value = argv[i + 1];
    if (option == "--items") {
      options.items = std::stoul(value);
    } else if (option == "--scene") {
      options.scene = value;
    } else if (option == "--growth") {
      options.growth = value;
    } else if (option == "--limit") {
      options.limit = std::stod(value);
    } else if (option == "--jobs") {
      options.jobs = std::max(1, std::stoi(value));
    } else {
      Usage();
    }
  }
  return options;
}

}  // namespace

int RunLists(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  std::vector<Case> waiting = Cases(options);
  std::vector<Child> running;
  for (std::size_t next = 0; next < waiting.size() || !running.empty();) {
    while (next < waiting.size() && static_cast<int>(running.size()) < options.jobs) {
      running.push_back(Start(waiting[next++], options));
    }
    std::vector<pollfd> polls;
    Clock::time_point deadline = Clock::time_point::max();
    for (const Child& child : running) {
      polls.push_back({child.answer, POLLIN, 0});
      deadline = std::min(deadline, child.deadline);
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    poll(polls.data(), polls.size(), static_cast<int>(std::max<long long>(wait, 0)));
    for (std::size_t i = running.size(); i-- > 0;) {
      const bool isLate = !polls[i].revents && Clock::now() >= running[i].deadline;
      if (polls[i].revents || isLate) {
        Finish(running[i], options, isLate);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  return 0;
}

}  // namespace bench

/*
 * Reads a process's memory from /proc and its processor time from its CPU clock, and starts
 * programs whose standard output comes back through a pipe. A Child is spawned by its constructor,
 * read line by line, and killed and reaped by its destructor. Failures are thrown as runtime
 * errors.
 */
#include "bench/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <thread>

#include "bench/Samples.h"

namespace corvalis {
namespace {

double megabytesOf(pid_t process, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel writes kilobytes, and stod skips the blanks before the number and stops at the
    // unit: 20480 kB gives 20.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("cannot read the memory of a process");
}

double millisecondsUsedBy(pid_t process) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
    throw std::runtime_error("cannot read the clock of a process");
  return 1e3 * static_cast<double>(used.tv_sec) + 1e-6 * static_cast<double>(used.tv_nsec);
}

}  // namespace

double memoryOf(pid_t process) {
  return megabytesOf(process, "VmRSS:");
}

double peakMemoryOf(pid_t process) {
  return megabytesOf(process, "VmHWM:");
}

double loadOf(pid_t process) {
  const Stopwatch stopwatch;
  const double before = millisecondsUsedBy(process);
  std::this_thread::sleep_for(std::chrono::seconds(5));
  // Divides by the time that really passed, as the sleep may overrun. 100 ms of work in 5000 gives
  // 2; several busy threads can exceed 100.
  return 100 * (millisecondsUsedBy(process) - before) / stopwatch.elapsed();
}

Child::Child(const std::filesystem::path& program) : program_(program) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("cannot open a pipe");
  output_.reset(fdopen(ends[0], "r"));

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::string name = program;
  const std::array<char*, 2> arguments{name.data(), nullptr};
  const int error = posix_spawn(&id_, name.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this copy of the write end stayed open, awaitLine would wait for ever instead of meeting
  // the end of the file.
  close(ends[1]);
  if (error != 0) throw std::runtime_error("cannot start " + name);
}

Child::~Child() {
  kill(id_, SIGKILL);
  // Reaps the child, which would otherwise remain as a zombie.
  waitpid(id_, nullptr, 0);
}

void Child::awaitLine() {
  for (int next = 0; next != '\n';) {
    next = std::fgetc(output_.get());
    if (next == EOF) throw std::runtime_error(program_.string() + " ended early");
  }
}

}  // namespace corvalis

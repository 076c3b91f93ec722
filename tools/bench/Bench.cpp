/*
 * Takes the bench's measurements one after another and enters their figures in a table that
 * remembers whether a target was missed. Launch and rest are measured on the app as a separate
 * process, and the engine alone on a fake platform in this one. The last three measurements share
 * one Desktop and must keep their order, because each tape starts where the one before it ended.
 * The floor runs as a child process whose lines mark its frames, and its peak memory stays behind
 * in a member for the memory row.
 */
#include "bench/Bench.h"

#include <unistd.h>

#include <future>
#include <thread>

#include "bench/Process.h"

namespace corvalis {
namespace {

using namespace std::chrono_literals;

// Whole milliseconds, rounded down: 60 frames per second would give 16, and a hurried frame of 48.
constexpr int realFrame = 1000 / framesPerSecond;
/// Where nothing depends on real time, this samples an activity in a fraction of it.
constexpr int hurriedFrame = 3 * realFrame;

// Drops what it is given, so that measureEngine times the app's own work without any drawing.
struct BlindCanvas final : Canvas {
  void keepReady(const std::vector<std::string>& /*paths*/) override {}
  void present(const Frame& /*frame*/) override {}
};

// Does not sleep between frames, so the tape runs as fast as the frames can be worked out.
void playInFramesOf(int length, const Tape& tape, Desktop& desktop) {
  tape.play(
      desktop.app(), [length] { return length; },
      [&](const Callback& touch, int elapsed) {
        touch();
        desktop.runFrame(elapsed);
      });
}

}  // namespace

bool Bench::run() {
  measureLaunch();
  measureRest();
  measureEngine();
  Desktop desktop({.documents = std::filesystem::temp_directory_path() / "corvalis-bench", .seed = seed});
  measureActivities(desktop);
  measureRestarts(desktop);
  measureBreak(desktop);
  return table_.isAllMet();
}

// Either program writes its first line when its first frame is on the screen.
void Bench::measureLaunch() {
  const auto launch = [this](const char* program) {
    const Stopwatch stopwatch;
    Child child(programs_ / program);
    child.awaitLine();
    // The time is taken before the child is destroyed, so killing it and waiting for its end do
    // not count.
    return stopwatch.elapsed();
  };
  Samples app;
  Samples floor;
  // Taking turns lets a slow spell of the machine fall on both programs. The median of nine is the
  // fifth smallest.
  for (int i = 0; i < 9; ++i) {
    app.add(launch("corvalis"));
    floor.add(launch("bench_floor"));
  }
  table_.expectRatio({"launch to first frame", app.median(), "ms", floor.median()}, 1.5);
}

void Bench::measureRest() {
  Child app(programs_ / "corvalis");
  app.awaitLine();
  // Keeps the work of starting up out of the five seconds that loadOf then watches.
  std::this_thread::sleep_for(2s);
  table_.expectUnder({"a core, resting with music", loadOf(app.id()), "%"}, 2);
}

void Bench::measureEngine() {
  FakePlatform device(display);
  BlindCanvas canvas;
  // The tapes fit only an app with the display and seed they were recorded with, played from its
  // start.
  MainClass app({canvas, device, device, device, device}, seed);
  Samples medians;
  Samples all;
  for (const Tape& tape : tapes_.activities) {
    Samples frames;
    tape.play(
        app, [] { return realFrame; },
        [&](const Callback& touch, int elapsed) {
          const Stopwatch stopwatch;
          touch();
          app.advance(elapsed);
          // Frames in which nothing was drawn are left out, as they would pull the median down.
          if (app.draw()) frames.add(stopwatch.elapsed());
        });
    medians.add(frames.median());
    all.add(frames);
  }
  table_.expectUnder({"engine's work, median of the busiest activity", medians.worst(), "ms"}, 0.1);
  table_.expectUnder({"engine's work, 99th percentile of all", all.quantile(0.99), "ms"}, 0.1);
}

void Bench::measureActivities(Desktop& desktop) {
  // Pictures load in real time, so the app runs in real time meanwhile.
  const auto isInRealTime = [&] {
    // Asked anew for every frame, so one tape can switch between real and hurried time as it
    // plays.
    return desktop.app().navigator().isChanging() || desktop.canvas().isLoading();
  };
  Samples all;
  Samples allOfFloor;
  Samples lateness;
  std::string worstPlace;
  for (const Tape& tape : tapes_.activities) {
    // The floor is sampled before and after the activity, and both halves are merged below.
    Samples floor = floorFrames();
    // The X server is still taking the floor's window down, which is no work of the app's.
    std::this_thread::sleep_for(200ms);
    Samples animating;
    Stopwatch sinceComplete;
    tape.play(
        desktop.app(), [&] { return isInRealTime() ? realFrame : hurriedFrame; },
        [&](const Callback& touch, int elapsed) {
          const bool wasIncomplete = desktop.canvas().isIncomplete();
          // Restarts while the picture is complete, so during a gap it tells the time since the
          // last frame that began complete.
          if (!wasIncomplete) sinceComplete = {};
          const Stopwatch stopwatch;
          touch();
          const bool hasDrawn = desktop.runFrame(elapsed);
          const double spent = stopwatch.elapsed();
          // Has to come before the sample is added, since afterwards no time could exceed the
          // worst. The first frame has nothing to be compared with.
          if (all.isEmpty() || spent > all.worst())
            worstPlace = tape.name() + ", " + desktop.app().navigator().sceneName();
          all.add(spent);
          // The median is of drawn frames within a scene; scene changes and idle frames count only
          // towards the figures over all frames.
          if (hasDrawn && !desktop.app().navigator().isChanging()) animating.add(spent);
          lateness.add(wasIncomplete ? sinceComplete.elapsed() : 0);
          // Sleeps for what is left of the frame: 11 ms if 5 of 16 are spent. If the frame
          // overran, the negative duration returns at once.
          if (isInRealTime()) std::this_thread::sleep_for(1ms * (elapsed - spent));
        });
    floor.add(floorFrames());
    allOfFloor.add(floor);
    table_.expectRatio({"median frame, " + tape.name(), animating.median(), "ms", floor.median()}, 2);
  }
  table_.expectUnder({"worst frame", all.worst(), "ms", allOfFloor.worst()}, 50);
  Table::note("in " + worstPlace);
  Table::mention({"99.9th percentile of frames", all.quantile(0.999), "ms", allOfFloor.quantile(0.999)});
  Table::mention({"longest wait for a picture", lateness.worst(), "ms"});
  table_.expectRatio({"peak memory", peakMemoryOf(getpid()), "MB", floorMemory_}, 2);
}

void Bench::measureRestarts(Desktop& desktop) {
  std::vector<double> memory;
  for (const Tape& tape : tapes_.restarts) {
    playInFramesOf(100, tape, desktop);
    while (desktop.canvas().isLoading()) std::this_thread::sleep_for(10ms);
    // One reading per tape of ten restarts, taken once loading is over: the first is after 10, the
    // last after 100.
    memory.push_back(memoryOf(getpid()));
  }
  table_.expectRatio({"memory after 100 Restarts (floor: after 10)", memory.back(), "MB", memory.front()},
                     1.05);
}

void Bench::measureBreak(Desktop& desktop) {
  playInFramesOf(2000, tapes_.toBreak.front(), desktop);
  // Runs beside the loop below, which holds this thread until the quit event arrives. After a
  // second to settle and five of measuring, that event ends the loop.
  auto load = std::async(std::launch::async, [] {
    std::this_thread::sleep_for(1s);
    const double percent = loadOf(getpid());
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    return percent;
  });
  desktop.run();
  table_.expectUnder({"a core, in the break", load.get(), "%"}, 2);
}

Samples Bench::floorFrames() {
  Child floor(programs_ / "bench_floor");
  // The first line ends the start-up, so the samples are the times from one frame's line to the
  // next.
  floor.awaitLine();
  Samples frames;
  for (int i = 0; i < 100; ++i) {
    const Stopwatch stopwatch;
    floor.awaitLine();
    frames.add(stopwatch.elapsed());
  }
  // Has to be read while the child still lives. A later call overwrites it.
  floorMemory_ = peakMemoryOf(floor.id());
  return frames;
}

}  // namespace corvalis

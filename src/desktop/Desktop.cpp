/*
 * Runs the app in one window. Each turn of run() lets time pass in the app, empties SDL's event
 * queue and draws, then sleeps for what is left of the frame. The event handlers draw nothing
 * themselves: they change flags, the viewport or the app, and the draw at the end of the turn
 * picks that up. While isSuspended_ is set, time and drawing stop but events are still handled,
 * since one of them has to end the suspension.
 */
#include "desktop/Desktop.h"

#include "platform/FrameClock.h"

namespace corvalis {
namespace {

// Milliseconds.
constexpr int frameLength = 1000 / framesPerSecond;
/// A resting app still looks at the wall clock now and then, for the break.
constexpr int longestRest = 100;

}  // namespace

Desktop::Desktop(const Setup& setup)
    : window_(setup.hiddenSize),
      canvas_(window_, viewport_, setup.assets),
      audio_(setup.assets),
      device_(viewport_, setup.assets, setup.documents),
      mail_(setup.documents),
      app_({canvas_, audio_, device_, mail_, analytics_}, setup.seed) {
  window_.setIcon(setup.assets / "img/AppIcon.png");
  app_.draw();
  app_.onSystemEvent(SystemEvent::Start);
}

void Desktop::run() {
  FrameClock clock;
  while (isRunning_) {
    const Uint64 frameStart = SDL_GetTicks64();
    const bool hasDrawn = runFrame(clock.elapsedUntil(static_cast<std::int64_t>(frameStart)));
    const auto spent = static_cast<int>(SDL_GetTicks64() - frameStart);
    if (spent < frameLength) SDL_Delay(frameLength - spent);
    const bool isResting = isSuspended_ || (!hasDrawn && app_.stage().timeline().isIdle());
    // Given null, SDL leaves the event in its queue, so the next runFrame() still finds it.
    if (isResting) SDL_WaitEventTimeout(nullptr, longestRest);
  }
  app_.onSystemEvent(SystemEvent::Exit);
}

bool Desktop::runFrame(int elapsed) {
  if (!isSuspended_) app_.advance(elapsed);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
  if (canvas_.isIncomplete()) app_.stage().invalidate();
  return !isSuspended_ && app_.draw();
}

// SDL reports the first finger on a touch screen as the left mouse button, and no other finger.
void Desktop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      isRunning_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
            event.button.y);
      break;
    case SDL_MOUSEMOTION:
      touch(TouchPhase::Moved, event.motion.x, event.motion.y);
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event.window);
      break;
    default:
      break;
  }
}

void Desktop::handleWindow(const SDL_WindowEvent& event) {
  const bool suspends = event.event == SDL_WINDOWEVENT_MINIMIZED;
  const bool resumes = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_EXPOSED;
  // The button may then be released where the window never hears of it.
  if (suspends || event.event == SDL_WINDOWEVENT_HIDDEN || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
    app_.cancelTouch();
  // Acts only on a change of state: a second MINIMIZED while suspended, or an EXPOSED while awake,
  // sends the app no system event.
  if (isSuspended_ ? resumes : suspends) {
    isSuspended_ = suspends;
    app_.onSystemEvent(suspends ? SystemEvent::Suspend : SystemEvent::Resume);
  }
  // Done for every window event, whatever its kind. `device_` refers to this same viewport, so it
  // sees the new size too.
  viewport_.resize(window_.pixels());
  canvas_.invalidate();
  app_.stage().invalidate();
}

void Desktop::touch(TouchPhase phase, int x, int y) {
  // The half aims at the middle of the reported point: 10 becomes 10.5.
  app_.onTouch(phase, viewport_.toContent(window_.toPixels({x + 0.5, y + 0.5})));
}

}  // namespace corvalis

#include "desktop/Desktop.h"

#include <random>

#include "platform/FrameClock.h"

namespace corvalis {

Desktop::Desktop() : app_({canvas_, audio_, device_, mail_, analytics_}, std::random_device()()) {
  window_.setIcon(assetFolder() / "img/AppIcon.png");
}

void Desktop::run() {
  constexpr int frameLength = 1000 / framesPerSecond;
  FrameClock clock;
  app_.onSystemEvent(SystemEvent::Start);
  while (isRunning_) {
    const Uint64 frameStart = SDL_GetTicks64();
    const int elapsed = clock.elapsedUntil(static_cast<std::int64_t>(frameStart));
    if (!isSuspended_) app_.advance(elapsed);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    if (!isSuspended_) app_.draw();
    const auto spent = static_cast<int>(SDL_GetTicks64() - frameStart);
    if (spent < frameLength) SDL_Delay(frameLength - spent);
  }
  app_.onSystemEvent(SystemEvent::Exit);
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
  if (isSuspended_ ? resumes : suspends) {
    isSuspended_ = suspends;
    app_.onSystemEvent(suspends ? SystemEvent::Suspend : SystemEvent::Resume);
  }
  viewport_.resize(window_.pixels());
  app_.stage().invalidate();
}

void Desktop::touch(TouchPhase phase, int x, int y) {
  app_.onTouch(phase, viewport_.toContent(window_.toPixels({x + 0.5, y + 0.5})));
}

}  // namespace corvalis

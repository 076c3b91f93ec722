// A long stretch of chromosome copied from several origins at once: where its bubbles lie, moment by moment,
// and where their forks meet.
#pragma once

#include <array>
#include <utility>

namespace corvalis::origins {

/// The pictures of the stretch, one a moment.
inline constexpr int moments = 11;

/// How far each fork moves out from one moment to the next.
inline constexpr double forkTravel = 4.3;

/// The x of a bubble's two forks, about the middle of the stretch.
struct Forks {
  double from;
  double to;
};

/// The bubbles at the first moment, from the left. They are spaced to merge one pair after another, the last
/// at the end.
inline constexpr std::array<Forks, 5> firstBubbles{
    {{-380, -294}, {-214, -140}, {-38, 42}, {112, 200}, {290, 380}}};

/// Two forks meet once their helicases touch: each is this wide, across its fork.
inline constexpr double helicaseWidth = 2 * 20.0 / 27 * 15;

[[nodiscard]] constexpr Forks bubbleAt(int bubble, int moment) {
  const Forks first = firstBubbles.at(static_cast<std::size_t>(bubble));
  return {first.from - forkTravel * moment, first.to + forkTravel * moment};
}

/// Whether the bubbles either side of gap `gap` (the one between bubble `gap` and the next) have met by then.
[[nodiscard]] constexpr bool haveMet(int gap, int moment) {
  return bubbleAt(gap + 1, moment).from - bubbleAt(gap, moment).to <= helicaseWidth;
}

/// Two forks that meet: the first moment at which their bubbles are one, and where they met.
struct Meeting {
  int moment;
  double x;
};

/// The enzymes of two forks that meet lie within this width about where they meet.
inline constexpr double leaversWidth = 160;

/// Every meeting within the pictures, in order of time.
[[nodiscard]] constexpr std::array<Meeting, firstBubbles.size() - 1> meetings() {
  std::array<Meeting, firstBubbles.size() - 1> found{};
  for (int gap = 0; gap < static_cast<int>(found.size()); ++gap) {
    int moment = 0;
    while (moment < moments && !haveMet(gap, moment)) ++moment;
    found.at(static_cast<std::size_t>(gap)) = {
        moment, (bubbleAt(gap, moment).to + bubbleAt(gap + 1, moment).from) / 2};
  }
  // In order of time, by insertion: the few meetings need no more, and it stays constexpr everywhere.
  for (std::size_t i = 1; i < found.size(); ++i) {
    for (std::size_t j = i; j > 0 && found.at(j).moment < found.at(j - 1).moment; --j)
      std::swap(found.at(j), found.at(j - 1));
  }
  return found;
}

}  // namespace corvalis::origins

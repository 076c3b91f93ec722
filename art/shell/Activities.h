// The three activities of every topic, as cards.
#pragma once

#include <string_view>

#include "motifs/Label.h"
#include "shell/Vignettes.h"

namespace corvalis::art::shell {

struct Activity {
  std::string_view number;
  std::string_view name;
  Color tint;
  void (*vignette)(Svg&);
};

inline constexpr Activity learn{"1", "Learn", Color::hex(0xD3E8FB), learnVignette};
inline constexpr Activity interact{"2", "Interact", Color::hex(0xDDF5EA), interactVignette};
inline constexpr Activity test{"3", "Test", Color::hex(0xFFEED8), testVignette};

/// The height of an activity's scene and of its name bar together.
inline constexpr double activityHeight = 78;

/// A card that fills `box`: the activity's scene, its name, and white below that if there is room.
void activityCard(Svg& svg, const Activity& activity, const Box& box, Look look = Look::Normal);

}  // namespace corvalis::art::shell

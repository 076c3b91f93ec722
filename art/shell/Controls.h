// The controls that the help picture shows as well. Each is drawn about the origin.
#pragma once

#include "kit/Album.h"
#include "motifs/Label.h"

namespace corvalis::art::shell {

void nextArrow(Svg& svg);
void previousArrow(Svg& svg);
void endButton(Svg& svg);
void menuButton(Svg& svg);

/// Adds a button's two pictures.
void addButton(Album& album, std::string name, std::string pressedName, Size size,
               const std::function<void(Svg&, Look)>& draw);

}  // namespace corvalis::art::shell

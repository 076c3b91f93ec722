// The pictures around the activities: home, menus, controls and help.
#pragma once

#include "kit/Album.h"

namespace corvalis::art::shell {

void addBackdrops(Album& album);
void addTopics(Album& album);
void addActivities(Album& album);
void addControls(Album& album);
void addHelp(Album& album);
void addStopwatch(Album& album);
void addMarks(Album& album);

}  // namespace corvalis::art::shell

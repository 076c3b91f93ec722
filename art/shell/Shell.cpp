/*
 * Builds the shell's pictures by passing one album through the add function of each group.
 */
#include "shell/Shell.h"

#include "Pictures.h"

namespace corvalis::art {

void addShell(Album& album) {
  shell::addBackdrops(album);
  shell::addTopics(album);
  shell::addActivities(album);
  shell::addControls(album);
  shell::addHelp(album);
  shell::addStopwatch(album);
  shell::addMarks(album);
}

}  // namespace corvalis::art

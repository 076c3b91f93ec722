// The one table that names all content.
#pragma once

#include <vector>

#include "scenes/Topic.h"

namespace corvalis {

[[nodiscard]] std::vector<Topic> allTopics();

}  // namespace corvalis

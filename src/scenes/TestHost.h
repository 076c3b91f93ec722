// Shows a topic's questions one after another and adds up their scores.
#pragma once

#include "scenes/Host.h"

namespace corvalis {

class TestHost : public Host {
public:
  TestHost(const Shell& shell, const Topic& hosted);

private:
  void ask();
  void onNextButton();

  Arrow& next_;
  Question* question_ = nullptr;  ///< None once the last has been moved past.
  std::size_t asked_ = 0;
  Score sum_;
};

}  // namespace corvalis

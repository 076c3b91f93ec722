// The usage-analytics client.
#pragma once

#include <string>

namespace corvalis {

struct AnalyticsSetup {
  std::string testTrackingId;
  std::string productionTrackingId;
  bool isLive = false;
  bool debug = false;
};

class Analytics {
public:
  virtual ~Analytics() = default;

  virtual void init(const AnalyticsSetup& setup) = 0;
  virtual void send(const std::string& category, const std::string& action) = 0;
};

/// The client that the app ships with: no event leaves the device.
class OfflineAnalytics final : public Analytics {
public:
  void init(const AnalyticsSetup& /*setup*/) override {}
  void send(const std::string& /*category*/, const std::string& /*action*/) override {}
};

}  // namespace corvalis

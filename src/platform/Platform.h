// All that the app needs of a device. Whoever starts the app owns these and keeps them alive.
#pragma once

#include "platform/Analytics.h"
#include "platform/Audio.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/Mail.h"

namespace corvalis {

struct Platform {
  Canvas& canvas;
  Audio& audio;
  Device& device;
  Mail& mail;
  Analytics& analytics;
};

}  // namespace corvalis

// The device's own e-mail form, opened by the page.
#pragma once

#include <emscripten/val.h>

#include "platform/Mail.h"

namespace corvalis {

class BrowserMail : public Mail {
public:
  explicit BrowserMail(emscripten::val mail) : mail_(std::move(mail)) {}

  void compose(const Email& email) override {
    mail_.call<void>("compose", email.to, email.subject, email.plainBody(),
                     email.attachedPicture.value_or(""));
  }

private:
  emscripten::val mail_;
};

}  // namespace corvalis

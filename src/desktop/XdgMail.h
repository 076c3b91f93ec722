// The desktop's own e-mail form, opened through xdg-email.
#pragma once

#include <filesystem>

#include "platform/Mail.h"

namespace corvalis {

class XdgMail : public Mail {
public:
  explicit XdgMail(std::filesystem::path documents, std::string program = "xdg-email")
      : documents_(std::move(documents)), program_(std::move(program)) {}

  void compose(const Email& email) override;

private:
  std::filesystem::path documents_;
  std::string program_;
};

}  // namespace corvalis

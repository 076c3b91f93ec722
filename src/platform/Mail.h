// The system's e-mail form.
#pragma once

#include <optional>
#include <string>

namespace corvalis {

struct Email {
  std::string to;
  std::string subject;
  std::string htmlBody;
  std::optional<std::string> attachedPicture;  ///< The name of a file in the documents folder.

  /// The body without its tags, for forms that take no HTML.
  [[nodiscard]] std::string plainBody() const;

  friend bool operator==(const Email&, const Email&) = default;
};

class Mail {
public:
  virtual ~Mail() = default;

  /// Opens the form, filled in, and returns at once.
  virtual void compose(const Email& email) = 0;
};

}  // namespace corvalis

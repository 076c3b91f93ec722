/*
 * Reduces an HTML body to plain text in one pass, dropping tags and leaving entities as they
 * stand.
 */
#include "platform/Mail.h"

#include <string_view>

namespace corvalis {

std::string Email::plainBody() const {
  std::string text;
  for (std::string_view rest = htmlBody; !rest.empty();) {
    // A '<' that is never closed counts as an ordinary character, so each round removes at least
    // one.
    const std::size_t tagEnd = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
    const std::string_view piece = rest.substr(0, tagEnd == std::string_view::npos ? 1 : tagEnd + 1);
    if (piece.size() == 1) text += piece;
    if (piece == "<BR>" || piece == "<br>") text += '\n';
    rest.remove_prefix(piece.size());
  }
  return text;
}

}  // namespace corvalis

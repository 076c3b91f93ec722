#include "desktop/XdgMail.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "desktop/Console.h"

namespace corvalis {

void XdgMail::compose(const Email& email) {
  std::vector<std::string> words{program_, "--utf8", "--subject", email.subject, "--body", email.plainBody()};
  if (email.attachedPicture && documents_.is_absolute()) {
    words.insert(words.end(), {"--attach", documents_ / *email.attachedPicture});
  } else if (email.attachedPicture) {
    // The mail program would look for it in a folder of its own.
    warn("the e-mail form opens without " + *email.attachedPicture + ", for there is no documents folder");
  }
  if (!email.to.empty()) words.push_back("mailto:" + email.to);
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program_.c_str(), nullptr, nullptr, arguments.data(), environ);
      error != 0) {
    return warn("cannot open the e-mail form (" + program_ + ": " + std::generic_category().message(error) +
                ")");
  }
  // It may run for as long as the form is open.
  std::thread([child] {
    int status = 0;
    if (waitpid(child, &status, 0) == child && status != 0)
      warn("cannot open the e-mail form (no mail program answered)");
  }).detach();
}

}  // namespace corvalis

// The share picture in the documents folder, and the e-mail form.
#include <gmock/gmock.h>

#include "desktop/DesktopDevice.h"
#include "desktop/Folders.h"
#include "desktop/Sandbox.h"
#include "desktop/XdgMail.h"

namespace corvalis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Saves pictures through DesktopDevice and opens the mail form through XdgMail, with a Sandbox in
// place of the user's folders. A small shell script plays the mail program and writes down the
// arguments it was given. Variable changes the environment for the length of a test, and
// warningsOf gathers the console lines, so that a failure can be held to one line.
TEST(Documents, APictureIsSavedInPlaceOfTheOldOneOrTheFailureIsReported) {
  const Sandbox sandbox;
  const Viewport viewport(contentSize);
  // Neither level of this folder exists yet; saving has to create both.
  DesktopDevice device(viewport, sandbox.folder, sandbox.folder / "new/documents");
  // The second text is shorter, 7 bytes after 9, so a file written over without being cut would
  // show the old tail.
  for (const char* bytes : {"the first", "another"}) {
    sandbox.write("img/icon.png", bytes);
    EXPECT_TRUE(device.saveToDocuments("img/icon.png", "Icon.png"));
    EXPECT_EQ(sandbox.read("new/documents/Icon.png"), bytes);
  }

  // Not even the superuser can make a folder inside a file.
  DesktopDevice unwritable(viewport, sandbox.folder, sandbox.folder / "img/icon.png/documents");
  const auto lines = warningsOf([&] {
    EXPECT_FALSE(unwritable.saveToDocuments("img/icon.png", "Icon.png"));
    // Here the folder is good and the source is missing, the other way to fail.
    EXPECT_FALSE(device.saveToDocuments("img/missing.png", "Icon.png"));
  });
  EXPECT_THAT(lines,
              ElementsAre(HasSubstr("cannot save img/icon.png"), HasSubstr("cannot save img/missing.png")));
}

/// An environment variable, set or unset for as long as this lives.
class Variable {
public:
  Variable(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the text that getenv points to may not survive the setenv
    // below.
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  // A copy would put the old value back while the original is still meant to hold.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  // A variable that was not set before is removed again, not left empty.
  ~Variable() { set(old_ ? old_->c_str() : nullptr); }

private:
  void set(const char* value) { value != nullptr ? setenv(name_, value, 1) : unsetenv(name_); }

  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Documents, WithoutHomeTheFolderIsTheUsersOwnAndWithoutAnyNothingIsSavedAndOneLineSaysSo) {
  const Variable home("HOME", nullptr);
  // A relative path must be passed over: taken as it is, it would fail the is_absolute check
  // below.
  const Variable data("XDG_DATA_HOME", "relative");
  const std::filesystem::path folder = documentsFolder();
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_TRUE(folder.string().ends_with("/.local/share/corvalis")) << folder;

  const Sandbox sandbox;
  sandbox.write("img/icon.png", "a picture");
  const Viewport viewport(contentSize);
  // An empty path stands for having no documents folder.
  DesktopDevice homeless(viewport, sandbox.folder, "");
  const auto lines = warningsOf([&] { EXPECT_FALSE(homeless.saveToDocuments("img/icon.png", "Icon.png")); });
  EXPECT_THAT(lines, ElementsAre(HasSubstr("there is no documents folder")));
}

TEST(XdgMail, NoShellReadsTheArguments) {
  const Sandbox sandbox;
  // Each argument is written in brackets, so its bounds can be seen. The output goes to a .part
  // file that is renamed when complete, so a test that sees mailer.arguments never reads half of
  // it.
  sandbox.write("mailer",
                "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.part\" && mv \"$0.part\" \"$0.arguments\"\n");
  // A file written through a stream is not executable by itself.
  permissions(sandbox.folder / "mailer", std::filesystem::perms::owner_all);
  // The ampersand, semicolon, $( ), quotes and backticks would all mean something to a shell, and
  // must arrive unchanged. Only the markup is turned into plain text: <b> goes and <BR> becomes a
  // newline.
  XdgMail("/my documents", sandbox.folder / "mailer")
      .compose({"", "iPhone & Android; $(true)", "I scored <b>\"88 %\"</b>.<BR>It's `good`", "Icon.png"});

  // The script may still be running when compose returns, hence the wait.
  ASSERT_TRUE(soon([&] { return exists(sandbox.folder / "mailer.arguments"); }));
  EXPECT_EQ(sandbox.read("mailer.arguments"),
            "[--utf8][--subject][iPhone & Android; $(true)][--body][I scored \"88 %\".\nIt's `good`]"
            "[--attach][/my documents/Icon.png]");
}

TEST(XdgMail, WithoutADocumentsFolderTheFormOpensWithoutThePictureAndOneLineSaysSo) {
  const Sandbox sandbox;
  sandbox.write("mailer",
                "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.part\" && mv \"$0.part\" \"$0.arguments\"\n");
  permissions(sandbox.folder / "mailer", std::filesystem::perms::owner_all);
  const auto lines = warningsOf([&] {
    XdgMail("", sandbox.folder / "mailer").compose({"", "Subject", "Body", "Icon.png"});
    // A failed ASSERT leaves only this lambda; the checks after it still run.
    ASSERT_TRUE(soon([&] { return exists(sandbox.folder / "mailer.arguments"); }));
  });
  // Neither --attach nor a path is passed, while the rest of the form is kept.
  EXPECT_EQ(sandbox.read("mailer.arguments"), "[--utf8][--subject][Subject][--body][Body]");
  EXPECT_THAT(lines, ElementsAre(HasSubstr("the e-mail form opens without Icon.png")));
}

TEST(XdgMail, AMissingProgramCostsOneLine) {
  EXPECT_THAT(warningsOf([] { XdgMail("", "no-such-mailer").compose({}); }),
              ElementsAre(HasSubstr("cannot open the e-mail form")));
}

}  // namespace
}  // namespace corvalis

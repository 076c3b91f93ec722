// The share picture in the documents folder, and the e-mail form.
#include <gmock/gmock.h>

#include "desktop/DesktopDevice.h"
#include "desktop/Sandbox.h"
#include "desktop/XdgMail.h"

namespace corvalis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Documents, APictureIsSavedInPlaceOfTheOldOneOrTheFailureIsReported) {
  const Sandbox sandbox;
  const Viewport viewport(contentSize);
  DesktopDevice device(viewport, sandbox.folder, sandbox.folder / "new/documents");
  for (const char* bytes : {"the first", "another"}) {
    sandbox.write("img/icon.png", bytes);
    EXPECT_TRUE(device.saveToDocuments("img/icon.png", "Icon.png"));
    EXPECT_EQ(sandbox.read("new/documents/Icon.png"), bytes);
  }

  // Not even the superuser can make a folder inside a file.
  DesktopDevice unwritable(viewport, sandbox.folder, sandbox.folder / "img/icon.png/documents");
  const auto lines = warningsOf([&] {
    EXPECT_FALSE(unwritable.saveToDocuments("img/icon.png", "Icon.png"));
    EXPECT_FALSE(device.saveToDocuments("img/missing.png", "Icon.png"));
  });
  EXPECT_THAT(lines,
              ElementsAre(HasSubstr("cannot save img/icon.png"), HasSubstr("cannot save img/missing.png")));
}

TEST(XdgMail, NoShellReadsTheArguments) {
  const Sandbox sandbox;
  sandbox.write("mailer",
                "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.part\" && mv \"$0.part\" \"$0.arguments\"\n");
  permissions(sandbox.folder / "mailer", std::filesystem::perms::owner_all);
  XdgMail("/my documents", sandbox.folder / "mailer")
      .compose({"", "iPhone & Android; $(true)", "I scored <b>\"88 %\"</b>.<BR>It's `good`", "Icon.png"});

  ASSERT_TRUE(soon([&] { return exists(sandbox.folder / "mailer.arguments"); }));
  EXPECT_EQ(sandbox.read("mailer.arguments"),
            "[--utf8][--subject][iPhone & Android; $(true)][--body][I scored \"88 %\".\nIt's `good`]"
            "[--attach][/my documents/Icon.png]");
}

TEST(XdgMail, AMissingProgramCostsOneLine) {
  EXPECT_THAT(warningsOf([] { XdgMail("", "no-such-mailer").compose({}); }),
              ElementsAre(HasSubstr("cannot open the e-mail form")));
}

}  // namespace
}  // namespace corvalis

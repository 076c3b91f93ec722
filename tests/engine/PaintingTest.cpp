// What texts and masked pictures come to in a frame.
#include "engine/Rig.h"
#include "engine/Text.h"

namespace corvalis {
namespace {

using Painting = Rig;

// Draws the stage and reads the marks that FakePlatform recorded, each with its content, box and
// crop, so layout is checked without real pixels.
TEST_F(Painting, TextWrapsBetweenWordsAndKnowsWhenItOverflows) {
  const Font font{12};
  auto& text =
      actor.add<Text>("one two three\n\nunbreakableword x", Point{100, 100},
                      TextStyle{.font = font, .box = Size{font.widthOf("one two"), 100}, .anchor = {0, 0}});
  stage.draw();
  std::vector<std::pair<std::string, long>> rows;
  for (const Mark& mark : platform.frame.marks)
    rows.emplace_back(mark.content, std::lround(mark.box.top / font.lineHeight()));
  // The empty line leaves no mark but takes up row 2. The long word is wider than the box and
  // stays whole, so the text does not fit.
  EXPECT_EQ(rows, (decltype(rows){{"one two", 0}, {"three", 1}, {"unbreakableword", 3}, {"x", 4}}));
  EXPECT_FALSE(text.fits());
  text.setText("one two three");
  EXPECT_TRUE(text.fits());
}

TEST_F(Painting, AMaskShowsTheMatchingPartOfItsPicture) {
  auto& image = actor.add<Image>("img/strand.png", Size{200, 10}, Point{240, 160});
  image.maskWidth = 300;
  image.maskX = 200;
  stage.draw();
  // maskX counts from the picture's centre: the mask spans 50 to 350 and the picture -100 to 100,
  // which leaves 50 to 100, its last quarter. At maskX 250 the mask begins at 100, just past the
  // picture.
  EXPECT_EQ(platform.frame.marks.at(0).box, (Box{50, -5, 100, 5}));
  EXPECT_EQ(platform.frame.marks.at(0).crop, (Box{0.75, 0, 1, 1}));
  image.maskX = 250;
  stage.draw();
  EXPECT_TRUE(platform.frame.marks.empty());
}

}  // namespace
}  // namespace corvalis

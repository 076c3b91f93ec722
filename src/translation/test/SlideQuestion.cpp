#include "translation/test/SlideQuestion.h"

#include <cmath>

#include "translation/Pieces.h"

namespace corvalis {
namespace {

/// How far the ribosome can go either way from the screen's centre.
constexpr double reach = 44;

}  // namespace

SlideQuestion::SlideQuestion(const Context& given, const Prompt& prompt)
    : Question(given, prompt, Ladder::TwoStep) {
  hide({add<TRNAGroup>(6, fromCenter(11, 22)).ball, add<TRNAGroup>(7, fromCenter(52, 22)).ball});
  add<PolypeptideGroup>(7, fromCenter(11, -28), PolypeptideGroup::Newest::InASite);
  add<MRNAStrand>(fromCenter(-336, 69));
  // The strand runs on past both edges, towards its ends.
  for (const auto edge : {StrandRunsOn::Edge::Left, StrandRunsOn::Edge::Right}) {
    add<StrandRunsOn>(edge, StrandRunsOn::onEdge(screen, edge, screen.centerY + 69));
    add<WayToEnd>(edge, screen, screen.centerY + 41);
  }

  const auto slide = [this](Point wanted) {
    if (std::abs(wanted.x - screen.centerX) < reach) set(ribosome_, {.x = wanted.x});
  };
  onDrag(
      ribosome_,
      {.onGrab = [this] { grabbedX_ = ribosome_.x; }, .onMove = slide, .onDrop = [this](Point) { judge(); }});
}

// A ribosome that has not left its place gives no answer, nor does a mere tap: one that it caught on its way
// back goes on back.
void SlideQuestion::judge() {
  if (ribosome_.x == grabbedX_) {
    tween(ribosome_, {.x = startx_}, {1, 500});
  } else if (ribosome_.x < startx_) {
    // Slid toward 5', its sites have left the tRNAs on their codons: it springs back onto them at once, so
    // that the cross is seen beside a ribosome that holds them as before.
    countMistake();
    cross_.flash();
    tween(ribosome_, {.x = startx_}, {1, 200});
  } else if (ribosome_.x > startx_) {
    show(tick_);
    tween(ribosome_, {.x = screen.centerX + reach}, {1, 500});
    solve();
  }
}

}  // namespace corvalis

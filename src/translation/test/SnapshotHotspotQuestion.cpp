#include "translation/test/SnapshotHotspotQuestion.h"

#include <algorithm>
#include <cstddef>

#include "biology/ModelMrna.h"
#include "content/PeptideLink.h"

namespace corvalis {

SnapshotHotspotQuestion::SnapshotHotspotQuestion(const Context& given, const Entry& entry)
    : Question(given, entry.prompt, entry.ladder), answer_(entry.answer) {
  for (const Figure& piece : entry.ribosome) figure(piece);

  const auto correct = static_cast<std::size_t>(entry.correct);
  std::array<Callback, 3> answers;
  for (std::size_t site = 0; site < answers.size(); ++site) {
    if (site == correct)
      answers[site] = [this] { onGoodAnswer(); };
    else
      answers[site] = [this, &mark = cross(entry.sites[site].mark)] { onBadAnswer(mark); };
  }

  // The correct zone is white, for it is half of the patch that lights up.
  for (std::size_t site = 0; site < answers.size(); ++site) {
    const std::optional<Area>& zone = entry.sites[site].zone;
    if (!zone) continue;
    Shape& area = site == correct ? rectangle(zone->size, placeOf(zone->at), white, {.alpha = unseen})
                                  : figure({.size = zone->size, .at = zone->at, .opacity = unseen});
    zones_.push_back({area, answers[site]});
    if (site == correct) patch_.add(area);
  }
  if (entry.cap) patch_.add(circle(entry.cap->radius, placeOf(entry.cap->at), white));

  Nodes chain;
  for (const Figure& piece : entry.chain) chain.add(figure(piece));
  std::array<TRNAGroup*, 3> tRNAs{};
  for (std::size_t site = 0; site < answers.size(); ++site) {
    const Place& place = entry.sites[site];
    const Point at = placeOf(place.at);
    auto& tRNA = place.ball ? add<TRNAGroup>(place.tRNA, at, *place.ball) : add<TRNAGroup>(place.tRNA, at);
    if (!place.ball) hide(tRNA.ball);
    if (entry.targets == Targets::TRNAs)
      onTap(tRNA, answers[site]);
    else if (place.ball)
      onTap(tRNA.ball, answers[site]);
    if (site == correct) leaver_ = tRNA;
    tRNAs.at(site) = &tRNA;
  }
  bondChain(chain, *tRNAs.at(static_cast<std::size_t>(Site::P)));
  // Over the tRNAs, for it may sit on the answer's amino acid.
  tick_ = picture("img/v.png", entry.tick, placeOf(entry.sites[correct].mark));
  addStrand(entry);
}

void SnapshotHotspotQuestion::bondChain(Nodes chain, TRNAGroup& inPSite) {
  // The chain ends on the amino acid of the tRNA in the P site, with a peptide bond between each two.
  if (inPSite.ball.isShown()) chain.add(inPSite.ball);
  for (int i = 0; i + 1 < chain.size(); ++i) add<PeptideLink>(chain[i], chain[i + 1]);
}

/// Below the strand's backbone, where its ends are marked.
constexpr double marksBelowStrand = 16;

void SnapshotHotspotQuestion::addStrand(const Entry& entry) {
  add<MRNAStrand>(placeOf(entry.strand));
  // The strand runs on past the edges, towards the ends that the marks name; a drawn end is marked plainly,
  // under its cap, as in the exercise.
  std::vector<StrandRunsOn::Edge> runsOn{StrandRunsOn::Edge::Right};
  double marksY = placeOf(entry.strand + Point{0, marksBelowStrand}).y;
  if (entry.endMarks) {
    runsOn.push_back(StrandRunsOn::Edge::Left);
    marksY = placeOf({0, *entry.endMarks}).y;
  } else {
    picture("img/prime5.png", {11, 12},
            placeOf(entry.strand + Point{insulin::fivePrimeEndX + 5, marksBelowStrand}), shown);
  }
  for (const auto edge : runsOn) {
    Point fadesAt = StrandRunsOn::onEdge(screen, edge, placeOf(entry.strand).y);
    // On a wide screen the strand's 5' end can stand just inside the left edge: the strand fades out from
    // its first base, where the cap's flat side sits, so that no part of the cap shows and it plainly runs
    // on past the edge.
    if (edge == StrandRunsOn::Edge::Left)
      fadesAt.x = std::max(fadesAt.x, placeOf(entry.strand).x + insulin::capFlatSideX);
    add<StrandRunsOn>(edge, fadesAt);
    add<WayToEnd>(edge, screen, marksY);
  }
}

void SnapshotHotspotQuestion::armZones() {
  for (const Zone& zone : zones_) onTap(zone.area, zone.answer);
}

void SnapshotHotspotQuestion::onGoodAnswer() {
  show(tick_);
  if (answer_ == Answer::LightsUp) show(patch_);
  if (answer_ == Answer::Leaves) moveTo(leaver_, TRNAGroup::exitPoint(screen), {1, 1000});
  solve();
}

void SnapshotHotspotQuestion::onBadAnswer(Cross& mark) {
  for (const Zone& zone : zones_) disarm(zone.area);
  countMistake();
  mark.swell().then(thisTurn([this] { armZones(); }));
}

}  // namespace corvalis

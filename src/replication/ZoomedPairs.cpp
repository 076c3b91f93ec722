/*
 * Draws the DNA card and adds a group of bond marks for each of its pairs.
 */
#include "replication/ZoomedPairs.h"

#include "content/BondMarks.h"

namespace corvalis {

ZoomedPairs::ZoomedPairs(const Context& given, Point offset) : Panel(given) {
  const Point center = screen.center() + offset;
  cardCenter_ = center + closeUp::zoomedCard;
  picture("img/zoomedDNA.png", {368, 214}, cardCenter_, shown);
  for (const double across : closeUp::zoomedPairs) {
    Group& pair = group(center + Point{across, 0}, shown);
    // The count so far is this pair's index, so `push_back` must come after.
    addBondMarks(pair, {}, baseOf(closeUp::templateStrand[pairs.size()]));
    pairs.push_back(&pair);
  }
}

}  // namespace corvalis

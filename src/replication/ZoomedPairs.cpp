#include "replication/ZoomedPairs.h"

#include "content/BondMarks.h"

namespace corvalis {

ZoomedPairs::ZoomedPairs(const Context& given, Point offset) : Panel(given) {
  const Point center = screen.center() + offset;
  picture("img/zoomedDNA.png", {335, 214}, center, shown);
  for (const double across : {-116.0, -62.5, -8.0, 45.0, 98.5, 152.5}) {
    Group& pair = group(center + Point{across, 0}, shown);
    addBondMarks(pair, {}, baseOf(closeUp::templateStrand[pairs.size()]));
    pairs.push_back(&pair);
  }
}

}  // namespace corvalis

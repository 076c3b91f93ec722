// A moment of elongation, held still with a tRNA in each site. The learner taps what moves next.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "content/Question.h"
#include "translation/Pieces.h"

namespace corvalis {

class SnapshotHotspotQuestion : public Question {
public:
  enum class Site { E, P, A };

  /// What takes taps from the start.
  enum class Targets {
    AminoAcids,  ///< The balls that show. The tRNAs themselves answer only through the zones.
    TRNAs,       ///< Each whole tRNA, ball and all.
  };

  /// What the correct answer does besides showing the tick.
  enum class Answer {
    LightsUp,  ///< Its zone and the cap above it turn white and hide the ribosome behind its tRNA.
    Leaves,    ///< Its tRNA flies out past the top left corner.
  };

  /// An area from the screen's centre. A site's zone waits all but invisible under its tRNA, takes taps once
  /// a first cross has faded, and rests while a cross runs.
  struct Area {
    Size size;
    Point at;
  };

  struct Place {
    int tRNA;  ///< Which of the scene's tRNAs stands in the site.
    Point at;  ///< From the screen's centre.
    /// How its amino acid shows, if it has not yet joined the chain.
    std::optional<BallColor> ball;
    Point mark;  ///< Where its tick or cross shows, from the screen's centre.
    std::optional<Area> zone{};
  };

  /// A white disc over the top of the correct tRNA. It takes no taps.
  struct Cap {
    double radius;
    Point at;  ///< From the screen's centre.
  };

  struct Entry {
    Prompt prompt;
    Ladder ladder;
    std::vector<Figure> ribosome;
    std::array<Place, 3> sites;  ///< E, P and A.
    std::optional<Cap> cap{};
    std::vector<Figure> chain{};  ///< What shows of the chain so far.
    Point strand;                 ///< Where the mRNA begins, from the screen's centre.
    /// How far below the screen's centre its 5' and 3' ends are marked at the screen's edges, where the
    /// strand runs on past both. Without it, the strand's capped 5' end is drawn and marked, and the strand
    /// runs on past the right edge.
    std::optional<double> endMarks{};
    Targets targets;
    Site correct;
    Answer answer;
    /// The tick's size; a small one can stand on the answer's ball without hiding its name.
    Size tick{32, 31};
  };

  SnapshotHotspotQuestion(const Context& given, const Entry& entry);

private:
  struct Zone {
    Node& area;
    Callback answer;
  };

  /// Peptide bonds between the amino acids of the chain, of which the last is that of the tRNA in the P site.
  void bondChain(Nodes chain, TRNAGroup& inPSite);
  /// The mRNA, and where it runs on past the edges, the marks of the ends beyond.
  void addStrand(const Entry& entry);
  void armZones();
  void onGoodAnswer();
  void onBadAnswer(Cross& mark);

  Answer answer_;
  Nodes tick_;
  std::vector<Zone> zones_;
  Nodes patch_;   ///< What lights up.
  Nodes leaver_;  ///< What leaves.
};

}  // namespace corvalis

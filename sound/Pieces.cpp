#include "Pieces.h"

#include <cmath>
#include <numbers>

#include "Instruments.h"

namespace corvalis::sound {
namespace {

/// Each line has six eighths, three characters to each: a note, or dots where no key is struck.
struct Bar {
  std::string_view melody;
  std::string_view harmony;  ///< A broken chord, its bass first.
};

constexpr int eighthsInBar = 6;

constexpr std::array<Bar, 16> waltz{{
    // The question, over a bass that walks down the scale.
    {"E5 .. .. .. G5 ..", "C3 G3 C4 E4 C4 G3"},
    {"D5 .. .. .. .. ..", "B2 G3 D4 G4 D4 G3"},
    {"C5 .. E5 .. A5 ..", "A2 E3 A3 C4 E4 C4"},
    {"G5 .. .. .. E5 ..", "G2 E3 B3 E4 B3 G3"},
    {"F5 .. .. E5 C5 ..", "F2 C3 A3 C4 F4 A3"},
    {"E5 .. .. .. G4 ..", "E2 C3 G3 C4 E4 C4"},
    {"A4 .. C5 .. F5 ..", "D3 A3 C4 F4 C4 A3"},
    {"D5 .. .. .. .. ..", "G2 D3 G3 C4 B3 .."},
    // The answer climbs higher, then settles.
    {"E5 .. .. .. G5 ..", "C3 G3 C4 E4 C4 G3"},
    {"B5 .. .. .. G5 ..", "E3 B3 E4 G4 E4 B3"},
    {"A5 .. .. G5 F5 ..", "F3 A3 C4 F4 C4 A3"},
    {"G5 .. .. .. E5 ..", "E3 G3 C4 E4 C4 G3"},
    {"F5 .. E5 .. D5 ..", "D3 A3 D4 A3 F4 A3"},
    {"C5 .. .. .. A4 ..", "F2 C3 A3 C4 F4 C4"},
    {"C5 .. D5 .. B4 ..", "G2 D3 G3 F4 D4 G3"},
    {"C5 .. .. .. .. ..", "C3 G3 E4 G4 .. .."},
}};

constexpr int eighthCount = eighthsInBar * waltz.size();

std::string_view noteAt(std::string_view line, int eighth) {
  const std::string_view note = line.substr(3 * static_cast<std::size_t>(eighth), 2);
  return note == ".." ? std::string_view() : note;
}

/// When an eighth, counted through the whole waltz, falls: at 72 beats a minute, which holds across the
/// repeat, so that the last bar flows into the first as it would at a repeat sign.
double onsetOf(int eighth) {
  return 0.12 + eighth * 30.0 / 72;
}

/// Every phrase of four bars grows towards its middle, and the first beat of a bar leans a little.
double touchAt(int eighth) {
  constexpr int phrase = 4 * eighthsInBar;
  const double arch = std::sin(std::numbers::pi * (eighth % phrase) / phrase);
  return (0.8 + 0.2 * arch) * (eighth % eighthsInBar == 0 ? 1 : 0.85);
}

/// Plays the bar that starts at eighth `first`, with the pedal down to its end.
void play(Track& track, const Bar& bar, int first) {
  const double end = onsetOf(first + eighthsInBar);
  for (int i = 0; i < eighthsInBar; ++i) {
    const double start = onsetOf(first + i);
    const double touch = touchAt(first + i);
    if (const auto note = noteAt(bar.melody, i); !note.empty()) {
      int next = i + 1;
      while (next < eighthsInBar && noteAt(bar.melody, next).empty()) ++next;
      track.add(feltPiano(note, onsetOf(first + next) - start), start + 0.012, touch, 0.15);
    }
    if (const auto note = noteAt(bar.harmony, i); !note.empty()) {
      track.add(feltPiano(note, end - start), start, touch * (i == 0 ? 0.6 : 0.4), -0.35 + 0.1 * i);
    }
  }
  const double start = onsetOf(first);
  track.add(pad(noteAt(bar.harmony, 1), end - start - 0.5), start, 0.12, -0.6);
  track.add(pad(noteAt(bar.harmony, 2), end - start - 0.5), start, 0.12, 0.6);
}

}  // namespace

Track music() {
  Track track(onsetOf(eighthCount) - onsetOf(0));
  for (int first = 0; const Bar& bar : waltz) {
    play(track, bar, first);
    first += eighthsInBar;
  }
  track.reverberate(2.4, 0.6);
  track.taper(0.01, 0.01);
  track.normalize(-13);
  return track;
}

Track click() {
  Track track(0.08);
  track.add(woodBlock("G5"), 0, 1);
  track.normalize(-12);
  return track;
}

Track alarm() {
  constexpr std::string_view call = "C5 E5 G5 C6 .. G5 C6";
  Track track(2.2);
  for (int i = 0; i < 7; ++i) {
    if (const auto note = noteAt(call, i); !note.empty()) track.add(chime(note), 0.03 + 0.15 * i, 1);
  }
  track.reverberate(0.9, 0.4);
  track.taper(0.02, 0.2);
  track.normalize(-6);
  return track;
}

}  // namespace corvalis::sound

// What a beta cell holds, cut open as a textbook shows it.
#pragma once

#include "kit/Svg.h"

namespace corvalis::art {

inline constexpr double nucleusRadius = 107;
inline constexpr Color nuclearInterior = Color::hex(0xECEEFB);

/// The nucleus about the origin, opened to show its chromatin and nucleolus.
void openedNucleus(Svg& svg);

/// Loose threads of chromatin, beaded with nucleosomes, scattered over an ellipse.
void chromatinThreads(Svg& svg, Point center, Size size, int count);

/// 40 units long at a `scale` of 1.
void mitochondrion(Svg& svg, Point center, double rotation, double scale = 1);

/// One fold of rough endoplasmic reticulum, studded with ribosomes.
void roughReticulum(Svg& svg, const Points& course, double thickness = 5);
/// Where the ribosomes on that fold lie, on either side of it in turn; each is a dot of radius 0.17 times the
/// thickness.
Points reticulumRibosomes(const Points& course, double thickness);

/// A stack of sacs some 50 units high that sheds its vesicles to the right before it is turned.
void golgiApparatus(Svg& svg, Point center, double rotation, double scale = 1);

/// A vesicle with a dense core of stored insulin.
void insulinGranule(Svg& svg, Point center, double radius);

}  // namespace corvalis::art

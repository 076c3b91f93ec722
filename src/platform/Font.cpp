/*
 * Measures a line of text by adding up built-in advances. The weight picks one of two tables, each
 * character adds its entry, and the sum is scaled to the font size at the end. Nothing is loaded
 * or cached, so equal input gives equal widths.
 */
#include "platform/Font.h"

#include <array>
#include <cstdint>

namespace corvalis {
namespace {

// The advances of the printable ASCII characters, in 2048ths of the font size.
using Advances = std::array<std::uint16_t, 95>;
// Both tables run in character order from the space to the tilde, because `widthOf` uses the
// character's distance from the space as the index.
constexpr Advances regular{508,  528,  656,  1261, 1151, 1500, 1274, 358,  701,  713,  882,  1162, 403,  566,
                           540,  845,  1151, 1151, 1151, 1151, 1151, 1151, 1151, 1151, 1151, 1151, 496,  433,
                           1041, 1124, 1071, 968,  1839, 1336, 1276, 1333, 1344, 1164, 1132, 1395, 1461, 557,
                           1130, 1285, 1103, 1788, 1461, 1409, 1292, 1409, 1262, 1216, 1222, 1328, 1304, 1817,
                           1284, 1230, 1227, 543,  841,  543,  856,  924,  633,  1114, 1150, 1072, 1155, 1086,
                           712,  1150, 1128, 498,  490,  1038, 498,  1796, 1131, 1168, 1150, 1164, 694,  1057,
                           670,  1129, 992,  1539, 1016, 969,  1016, 693,  500,  693,  1393};
constexpr Advances bold{510,  557,  657,  1221, 1175, 1512, 1344, 332,  719,  722,  929,  1118, 501,  795,
                        596,  766,  1175, 1175, 1175, 1175, 1175, 1175, 1175, 1175, 1175, 1175, 578,  537,
                        1043, 1172, 1058, 1020, 1833, 1379, 1307, 1341, 1332, 1152, 1123, 1395, 1448, 598,
                        1144, 1301, 1109, 1794, 1447, 1414, 1322, 1414, 1307, 1259, 1267, 1348, 1339, 1792,
                        1302, 1267, 1242, 570,  865,  570,  896,  915,  678,  1098, 1153, 1069, 1155, 1107,
                        734,  1170, 1147, 543,  533,  1094, 543,  1773, 1147, 1158, 1153, 1157, 748,  1054,
                        692,  1147, 1036, 1505, 1043, 1029, 1043, 677,  519,  677,  1329};

// Any other character counts as wide as an O, which errs towards wrapping early.
constexpr char standIn = 'O';

}  // namespace

double Font::widthOf(std::string_view text) const {
  const Advances& advances = weight == Weight::Bold ? bold : regular;
  int sum = 0;
  for (const char byte : text) {
    // UTF-8 bytes of the form 10xxxxxx only continue a character, so one of several bytes is
    // counted once, by its first byte.
    const bool continuesCharacter = (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
    if (continuesCharacter) continue;
    const bool isPrintable = byte >= ' ' && byte <= '~';
    // Control characters and non-ASCII first bytes would fall outside the 95 entries, so they take
    // the entry of the O, at 79 - 32 = 47.
    sum += advances[static_cast<std::size_t>((isPrintable ? byte : standIn) - ' ')];
  }
  // For example, one accented letter in bold at size 12 is 12 * 1414 / 2048, about 8.3 units wide.
  return size * sum / 2048;
}

}  // namespace corvalis

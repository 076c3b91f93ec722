/*
 * Gathers the pictures about translation: each call adds its own group to the one album passed in.
 */
#include "Pictures.h"
#include "translation/Chapters.h"

namespace corvalis::art {

void addTranslation(Album& album) {
  addGeneToProtein(album);
  addTwentyAminoAcids(album);
  addSharedStructure(album);
  addPeptideBond(album);
  addElongation(album);
  addChargedTransferRna(album);
  addPolysome(album);
  addSecretion(album);
}

}  // namespace corvalis::art

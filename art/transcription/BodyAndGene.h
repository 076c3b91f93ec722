// Where insulin comes from: the body, the pancreas, an islet, a beta cell, its chromosomes and the gene.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

void addBodyAndGene(Album& album);

void addTorso(Album& album);
void addPancreas(Album& album);
void addIslet(Album& album);
void addBetaCell(Album& album);
void addKaryotype(Album& album);
void addInsulin(Album& album);

}  // namespace corvalis::art

// File > Import > XYZ Data File > Frequency EM Data (40120), EM Conductivity Data (40141), TEM
// Data (40270) and DC Resistivity Data (40210): a survey's stations become soundings and its lines
// profiles; the map then shows them.

#include "formats/xyz/xyz_dc_import.h"
#include "formats/xyz/xyz_emcond_import.h"
#include "formats/xyz/xyz_fem_import.h"
#include "formats/xyz/xyz_tem_import.h"
#include "shell/shell.h"

namespace orva {

void Shell::ImportXyzFemData() {
  const int before = Database.NumSoundings;
  ReadXYZFEM(Database, Cancelled);
  showXyzImport(before);
}

void Shell::ImportXyzEmCondData() {
  const int before = Database.NumSoundings;
  ReadXYZEMCond(Database, Cancelled);
  showXyzImport(before);
}

void Shell::ImportXyzTemData() {
  const int before = Database.NumSoundings;
  ReadXYZTEM(Database, Cancelled);
  showXyzImport(before);
}

void Shell::ImportXyzDcData() {
  const int before = Database.NumSoundings;
  ReadXYZDC(Database, Cancelled);
  showXyzImport(before);
}

// An import adds all its lines or none: the map and the selector are redrawn when it added any.
void Shell::showXyzImport(int soundingsBefore) {
  if (!Cancelled || Database.NumSoundings != soundingsBefore) showAddedSoundings();
  EndHandler();
}

}  // namespace orva

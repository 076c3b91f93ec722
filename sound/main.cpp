// The composing program. The build runs it to make every sound of the app.
#include <iostream>

#include "Pieces.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: compose FOLDER  write every sound into FOLDER as a WAV file\n";
    return 1;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    corvalis::sound::music().save(folder / "bkgsound.wav");
    corvalis::sound::click().save(folder / "buttonsound.wav");
    corvalis::sound::alarm().save(folder / "alarm.wav");
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "compose: " << error.what() << '\n';
    return 1;
  }
}

// Writes the fuzz targets' seed inputs into OUT/<target>/: every prepared save folder (as one
// input for the loader, game and battle targets, and as its single files for the ini reader)
// and every chapter file compiled into the game (for the wave data reader). The seeds are
// made from the current code on each run, so they follow any change of the save layout.
//
//   vmfuzzseeds OUT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "platform/embedded_files.h"
#include "tests/support/save_folders.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vmfuzzseeds OUT\n");
    return 2;
  }
  const fs::path out = argv[1];
  for (const char* target : {"ini_reader", "save_loader", "wave_data", "game_boot", "battle_boot"})
    fs::create_directories(out / target);

  const fs::path scratch = out / "scratch";
  int count = 0;
  for (vm::test::SaveFolder kind : vm::test::all_save_folders()) {
    fs::remove_all(scratch);
    vm::test::prepare_save_folder(kind, scratch);
    const std::string name(vm::test::save_folder_name(kind));
    const std::string folder = vm::fuzz::folder_to_input(scratch);
    write(out / "save_loader" / (name + ".folder"), folder);
    write(out / "game_boot" / (name + ".folder"), folder);
    write(out / "battle_boot" / (name + ".folder"), folder);
    count += 3;
    for (const auto& e : fs::directory_iterator(scratch)) {
      write(out / "ini_reader" / (name + "-" + e.path().filename().string()), read(e.path()));
      ++count;
    }
  }
  fs::remove_all(scratch);
  for (const vm::EmbeddedFile& f : vm::embedded_files()) {
    const std::string path = f.path;
    if (path.rfind("waves/", 0) != 0) continue;
    write(out / "wave_data" / fs::path(path).filename(), std::string_view(f.data, f.size));
    ++count;
  }
  std::printf("%d seed inputs in %s\n", count, out.c_str());
  return 0;
}

// vmsheet: screenshot sheets for the docs (scripts/contact_sheet.sh calls it).
//
//   vmsheet sheet OUT.png COLUMNS WIDTH SHOT.png[=caption] ...
//       every shot scaled to WIDTH pixels wide in rows of COLUMNS, captioned (by default with
//       the file's name)
//   vmsheet scale OUT.png WIDTH SHOT.png [X Y W H]
//       one shot, cut to the rectangle when given, scaled to WIDTH pixels wide
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/contact_sheet.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: vmsheet sheet OUT.png COLUMNS WIDTH SHOT.png[=caption]...\n"
               "       vmsheet scale OUT.png WIDTH SHOT.png [X Y W H]\n");
  return 2;
}

bool whole(const char* s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (!end || *end != '\0' || v < 0 || v > 100000) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string mode = argv[1];
  std::string error;
  bool ok = false;
  if (mode == "sheet" && argc >= 6) {
    vm::SheetLayout layout;
    if (!whole(argv[3], layout.columns) || !whole(argv[4], layout.thumb_width)) return usage();
    std::vector<vm::SheetShot> shots;
    for (int i = 5; i < argc; ++i) {
      std::string arg = argv[i];
      const auto eq = arg.find('=');
      vm::SheetShot s;
      s.file = arg.substr(0, eq);
      s.caption = eq == std::string::npos ? s.file.stem().string() : arg.substr(eq + 1);
      shots.push_back(std::move(s));
    }
    ok = vm::write_contact_sheet(shots, layout, argv[2], error) && error.empty();
  } else if (mode == "scale" && (argc == 5 || argc == 9)) {
    int width = 0;
    if (!whole(argv[3], width)) return usage();
    std::optional<vm::CropRect> crop;
    if (argc == 9) {
      vm::CropRect r;
      if (!whole(argv[5], r.x) || !whole(argv[6], r.y) || !whole(argv[7], r.w) || !whole(argv[8], r.h)) return usage();
      crop = r;
    }
    ok = vm::write_scaled_shot(argv[4], argv[2], width, crop, error);
  } else {
    return usage();
  }
  if (!error.empty()) std::fprintf(stderr, "vmsheet: %s", error.c_str());
  return ok ? 0 : 1;
}

// One frame of the runtime with N entities moving and in contact between two kinds, drawing
// off. The time per frame should grow about linearly with N.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/picture_book.h"
#include "platform/random.h"
#include "platform/world.h"

namespace {

const vm::PictureDef& blob() {
  static vm::PictureDef d = [] {
    vm::PictureDef p;
    p.name = "bench_blob";
    p.width = p.height = 24;
    p.origin_x = p.origin_y = 12;
    p.box = {0, 0, 24, 24};
    return p;
  }();
  return d;
}

class Target final : public vm::Kind<Target> {
 public:
  static constexpr std::string_view kName = "BenchTarget";
  int hits = 0;
  void on_create() override { picture = &blob(); }
};

class Mover final : public vm::Kind<Mover> {
 public:
  static constexpr std::string_view kName = "BenchMover";
  static void contacts(vm::ContactTable<Mover>& t) { t.on<Target>(&Mover::touch); }
  void on_create() override { picture = &blob(); }
  void touch(Target& t) { ++t.hits; }
};

// The field grows with N so that the density (about one entity per 48 x 48 pixels, a busy
// battle) and thus the number of contacts per entity stay the same.
void BM_WorldFrame(benchmark::State& state) {
  vm::World world;
  vm::Random rng(7);
  const int n = static_cast<int>(state.range(0));
  const double side = std::sqrt(n * 48.0 * 48.0);
  for (int i = 0; i < n; ++i) {
    double x = rng.real(0, side), y = rng.real(0, side);
    vm::Entity* e = (i % 2 == 0) ? static_cast<vm::Entity*>(world.create<Mover>(x, y))
                                 : static_cast<vm::Entity*>(world.create<Target>(x, y));
    e->direction = rng.real(0, 360);
    e->speed = rng.real(0.5, 3);
  }
  for (auto _ : state) world.step();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WorldFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace


// The story page's cover over the battle. The pages themselves, their fade and their taps
// belong to the story viewer; here the page covers the screen and holds it.
#include "frontend/scene.h"

#include <string>

#include "platform/draw.h"
#include "platform/services.h"
#include "platform/world.h"

namespace vm {

void Scene::on_create() {
  if (world().has_services()) world().services().adverts().remove_banner();
  world().suspend_all_except({this});
  x = 360;
  y = 640;
}

void Scene::on_update() { ++fade; }

void Scene::on_draw(Draw& draw) {
  draw.round_rect({0, 0, 720, 1280}, 12, kBlack);
  TextStyle st;
  st.font = FontRole::Headline;
  st.halign = HAlign::Center;
  st.valign = VAlign::Middle;
  draw.text(360, 640, "Story page " + std::to_string(page), st);
}

void Scene::on_timer(int) {}

void Scene::on_release(double, double) {}

void Scene::turn_to(int to) {
  page = to;
  fade = 0;
}

}  // namespace vm

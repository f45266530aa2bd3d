// The contact table both monster classes share: the body line and the ten damage sources.
// Included only by the two classes' sources.
#pragma once

#include "battle/beam1.h"
#include "battle/chmp1_quessa_bullet.h"
#include "battle/chmp2_pelloc_r.h"
#include "battle/hpbody.h"
#include "battle/kb_bullet1.h"
#include "battle/monster.h"
#include "battle/mushroom.h"
#include "battle/quorl_atk.h"
#include "battle/storm.h"
#include "battle/tower_bullet.h"

namespace vm {

template <class Self>
void Monster::add_contacts(ContactTable<Self>& t) {
  t.template on<Hpbody>(&Monster::touch_body);
  t.template on<KbBullet1>(&Monster::hit_by);
  t.template on<Chmp1QuessaBullet>(&Monster::hit_by_quessa);
  t.template on<Chmp1QuessaBullet1>(&Monster::hit_by_splinter);
  t.template on<Chmp2PellocR>(&Monster::hit_by_blast);
  t.template on<TowerBullet>(&Monster::hit_by_tower);
  t.template on<Mushroom>(&Monster::hit_by_trap);
  t.template on<MushroomAdd>(&Monster::hit_by_spore);
  t.template on<Beam1>(&Monster::hit_by_beam);
  t.template on<Storm>(&Monster::hit_by_storm);
  t.template on<QuorlAtk>(&Monster::hit_by_quorl);
}

}  // namespace vm

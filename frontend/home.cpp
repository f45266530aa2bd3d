/*
 * Carries out a menu button's action by switching on its face. Each action first resets
 * dragon_stage and plays the select sound, then opens a screen, calls the game services, flips the
 * information view or creates a panel or dialog. The information button keeps its state in btn and
 * copies it to HomeLoad, which draws the matching view.
 */
#include "frontend/home.h"

#include "game/sounds.h"
#include "frontend/help.h"
#include "frontend/home_load.h"
#include "frontend/social_dialog.h"
#include "frontend/story.h"
#include "game/screens.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/achievements.h"
#include "state/game_access.h"
#include "state/services_achievement_platform.h"

namespace vm {

void Home::on_create() {
  dress("home_menu", kHome, 1);
  btn = 0;
}

Color Home::resting_tint() const { return face == kInformation && btn == 1 ? kHighlight : kWhite; }

void Home::act() {
  World& w = world();
  GameState& gs = game_state(w);
  gs.dragon_stage = 0;
  play_sound(w, snd::kSelect);
  switch (face) {
    case kHome:
      w.open_screen(kHomeScreen);
      break;
    case kLeaderboards:
    case kAchievements: {
      // Without services the press has no effect beyond the reset and the sound above.
      if (!w.has_services()) break;
      Services& s = w.services();
      // The sign-in is not waited for: the overlay and the posts follow at once.
      if (!s.game_services().signed_in()) s.game_services().sign_in();
      if (face == kLeaderboards) {
        s.game_services().show_leaderboards();
        s.game_services().post_score(s.settings().text(kLeaderboardLevel), gs.kb_lv);
        s.game_services().post_score(s.settings().text(kLeaderboardMonsters), gs.tot_mon);
        s.game_services().post_score(s.settings().text(kLeaderboardFinal), gs.devil);
      } else {
        s.game_services().show_achievements();
        ServicesAchievementPlatform platform(s);
        add_achieve(gs, platform);
      }
      break;
    }
    case kInformation:
      btn = btn == 1 ? 0 : 1;
      // HomeLoad draws its normal view for 0 and the table for 2. Both btn and menu start at 0,
      // and this write keeps them in step.
      w.write(&HomeLoad::menu, btn == 1 ? 2 : 0);
      break;
    case kStory:
      w.create<Story>(360, 640);
      break;
    case kHelp:
      w.create<Help>(0, 0);
      break;
    case kSocial:
    case kStore: {
      QuesHome* q = w.create<QuesHome>(360, 560);
      // The dialog is one kind for both pages; btn tells it which one to ask about.
      q->btn = face == kSocial ? QuesHome::kSocialPage : QuesHome::kStorePage;
      break;
    }
    default:
      break;
  }
}

}  // namespace vm

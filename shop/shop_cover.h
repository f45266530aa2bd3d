// What the shop and the level-cap dialog do to the controls of the screen beneath them. Those
// controls belong to other subsystems (the pause panel, the stage result, the select pages,
// the home screen, the hunt's select screen), so the shop names them by their kind names, the
// names the game gives them; a list below is the whole rule for its case, and a kind with no
// member on the screen is left alone. A layout that adds a control of its own beside the shop
// button registers its kind with add_shop_covered_kind().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/entity.h"

namespace vm {

class World;

// Suspended when the shop opens and resumed when it closes.
const std::vector<std::string>& shop_covered_kinds();
// Suspended when the shop opens and left suspended: they belong to the frozen battle.
const std::vector<std::string>& shop_frozen_kinds();
// Resumed when the shop closes although the opening leaves them live.
const std::vector<std::string>& shop_reawakened_kinds();
// Suspended and resumed by the level-cap dialog of the last select page.
const std::vector<std::string>& cap_dialog_covered_kinds();

// Adds a kind to the covered list (once; a name already there is not added again).
void add_shop_covered_kind(std::string_view name);

// The opening's part: removes the result picture and every live reward line, then suspends
// the covered and the frozen kinds.
void cover_screen_for_shop(World& w);
// The closing's part: resumes the covered and the reawakened kinds.
void uncover_screen_after_shop(World& w);

void cover_page_for_cap_dialog(World& w);
void uncover_page_after_cap_dialog(World& w);

// Suspends the live members of the covered kinds and answers them, so that a gift box that
// opens over the screen after the shop has closed takes the touches alone.
std::vector<Handle> hold_screen_controls(World& w);

// The back-key entity, held back while a rewarded advert is awaited.
void suspend_back_key(World& w);
void resume_back_key(World& w);

// Every kind of that name (a name normally has one kind).
void suspend_kinds_named(World& w, const std::vector<std::string>& names);
void resume_kinds_named(World& w, const std::vector<std::string>& names);

// True while the shop or one of its dialogs, or the level-cap dialog, is open: a tab or a
// dialog's Yes or OK exists, live or suspended. The back-key entity does nothing then.
bool shop_holds_back_key(World& w);

}  // namespace vm

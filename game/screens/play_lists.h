// The rows of the play screens' lists. Each fills the entry array, whose rows the screen opens
// the list on.
#pragma once

#include <vector>

#include "engine/framework/menu_entry.h"

class CItemBag;
class CVemuComp;
struct PlayState;

void BuildMainCommandList(CVemuComp& game, std::vector<MenuEntry>& entries);
void BuildDestinationList(CVemuComp& game, std::vector<MenuEntry>& entries);
void BuildGameMenuList(CVemuComp& game, std::vector<MenuEntry>& entries);
void BuildIngredientDictionaryList(CVemuComp& game, std::vector<MenuEntry>& entries);
void BuildRecipeBookList(CVemuComp& game, std::vector<MenuEntry>& entries);
void BuildOwnedItemList(CVemuComp& game, std::vector<MenuEntry>& entries);
void BuildEquipmentSlotList(CVemuComp& game, std::vector<MenuEntry>& entries);
void BuildSettingsList(CVemuComp& game, std::vector<MenuEntry>& entries);
void BuildTextSpeedList(CVemuComp& game, std::vector<MenuEntry>& entries);
void BuildVolumeList(CVemuComp& game, std::vector<MenuEntry>& entries);

// The bag's items of one kind, after an empty row (value -1) that takes the worn item off.
void BuildEquipmentCandidates(CItemBag& bag, int kind, std::vector<MenuEntry>& entries);
// Every bag entry with its count, in the order "align_type" asks for.
int BuildOwnedItemRows(CItemBag& bag, int align_type, std::vector<MenuEntry>& entries);

/*
 * Ties the game component to the slot save and load functions. Both build the same SaveGameParts
 * from the world's state, kitchen and book, the mediator's values and items, and the reward
 * number.
 */
#include "engine/framework/game_mediator.h"
#include "game/main/vemu_comp.h"
#include "game/rules/menu_queries.h"
#include "game/saves/save_slot.h"
#include "game/saves/slot_files.h"

SaveGameParts CVemuComp::SavedParts() {
    return {world_.state,        world_.kitchen,     world_.book,
            mediator_->values(), mediator_->items(), world_.reward_num};
}

bool CVemuComp::SaveGame(int slot) {
    SaveGameParts parts = SavedParts();
    return ::SaveGame(slot, parts);
}

bool CVemuComp::LoadGame(int slot) {
    SaveGameParts parts = SavedParts();
    // A refused slot changes nothing, not even the music.
    if (!::LoadGame(slot, parts)) return false;
    stage_.PlayBgm(nullptr, kMusicQuietShop);
    // After a successful load, the values derived from it are rebuilt: the known recipe count, the
    // pressed align icon and the text speed.
    world_.known_recipes = CountKnownRecipes(world_.book);
    std::array<CIconEvent, 3>& icons = stage_.icon_buttons();
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i].SetPressed(static_cast<int>(i) == world_.state.align_type);
    SetTextSpeed(world_.state.text_speed);
    return true;
}

void CVemuComp::BuildSaveSlotList() { ::BuildSaveSlotList(stage_.entries()); }

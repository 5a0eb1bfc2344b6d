// The equipment: first the slot, then what to wear in it from the bag (or nothing).
#include <array>
#include <string>

#include "engine/data/item_bag.h"
#include "engine/framework/devices.h"
#include "engine/framework/game_mediator.h"
#include "game/economy/item_table.h"
#include "game/economy/owned_items.h"
#include "game/main/screen_ids.h"
#include "game/main/vemu_comp.h"
#include "game/screens/list_input.h"
#include "game/screens/play_lists.h"
#include "game/screens/screen_row.h"

namespace {

// The screen shows the first four slots; the magic slots stay as they are.
struct SlotRow {
    // The text in front of the worn item's name on the slot's row.
    const char* prefix;
    // The item kind the slot accepts; bag items of any other kind are left out of its candidate
    // list.
    int kind;
};
// The array index is the slot index into state().equipped. Slots 2 and 3 share the same prefix and
// kind, so either one takes the same accessories.
constexpr std::array<SlotRow, 4> kSlotRows = {{
    {"防具　", kItemClothing},
    {"靴　　", kItemShoes},
    {"装飾　", kItemAccessory},
    {"装飾　", kItemAccessory},
}};

// A slot from 0 to 3 takes its row's kind; any other slot takes kItemMagic. For example, slot 1
// gives kItemShoes and slot 5 gives kItemMagic.
int KindOfSlot(int slot) {
    return slot >= 0 && slot < static_cast<int>(kSlotRows.size())
               ? kSlotRows[static_cast<std::size_t>(slot)].kind
               : kItemMagic;
}

// This is the value of the first candidate row. Bag indices start at 0, so -1 can never match a
// bag entry.
constexpr int kTakeOff = -1;
// The phase is kept in play.equipment_phase, so one update function carries the screen across
// frames through both steps.
enum EquipmentPhase : int { kChooseSlot = 0, kChooseItem = 1 };

}  // namespace

// Each row's value is its slot index, which lets the update read the slot straight from the
// cursor. An empty slot shows only its prefix.
void BuildEquipmentSlotList(CVemuComp& game, std::vector<MenuEntry>& entries) {
    entries.clear();
    for (std::size_t slot = 0; slot < kSlotRows.size(); ++slot) {
        MenuEntry entry;
        entry.label = kSlotRows[slot].prefix;
        if (const auto& worn = game.state().equipped[slot]) entry.label += worn->GetName();
        entry.value = static_cast<int>(slot);
        entries.push_back(std::move(entry));
    }
}

// The take-off row always comes first, at cursor 0. The other rows take the bag index as their
// value and the bag count as their second text. The update later reads GetItemAt(value), so the
// bag must stay unchanged between building the list and choosing from it.
void BuildEquipmentCandidates(CItemBag& bag, int kind, std::vector<MenuEntry>& entries) {
    entries.clear();
    MenuEntry none;
    none.value = kTakeOff;
    entries.push_back(none);
    for (int i = 0; i < bag.GetSize(); ++i) {
        const CItemBagEntry* bagged = bag.GetEntryAt(i);
        if (!bagged || !bagged->item || bagged->item->kind != kind) continue;
        MenuEntry entry;
        entry.label = bagged->item->GetName();
        entry.second_text = std::to_string(bagged->count);
        entry.value = i;
        entries.push_back(std::move(entry));
    }
}

namespace {

// In the slot phase, cancel pops the screen. A decided slot swaps the list for its candidates. In
// the item phase, cancel and decision both go back to the slot list.
void EquipmentScreen(CVemuComp& game) {
    PlayScreenState& play = game.screens().play();
    game.stage().RecallListCursor(&game.stage().list_window());
    if (play.equipment_phase == kChooseSlot) {
        if (ListCancelled(game)) {
            game.screens().Pop();
            return;
        }
        // Until the list is decided and a row is under the cursor, the screen waits for the next
        // frame.
        if (!game.screens().handles().list.IsDone() || !game.screens().RowAtCursor()) return;
        play.equipment_slot = game.screens().cursor();
        BuildEquipmentCandidates(game.mediator().items(), KindOfSlot(play.equipment_slot),
                                 game.stage().entries());
        // This puts the cursor on the take-off row.
        game.screens().cursor() = 0;
        game.screens().ShowChoiceList(game.stage().entries().data(), game.stage().entry_count());
        game.stage().ShowMessage(&game.screens().handles().message,
                                 "交換する装備品を選んでください", false);
        play.equipment_phase = kChooseItem;
        return;
    }

    // Cancel here does not leave the screen. It rebuilds the slot list with the cursor on the slot
    // that was being changed.
    if (ListCancelled(game)) {
        play.equipment_phase = kChooseSlot;
        game.screens().cursor() = play.equipment_slot;
        game.screens().Replace(kScreenEquipment);
        return;
    }
    const MenuEntry* row = game.screens().RowAtCursor();
    if (!game.screens().handles().list.IsDone() || !row) return;
    // When EquipSlot gives null, neither branch below runs, but the phase still resets.
    std::unique_ptr<CItem>* slot = EquipSlot(game.state(), play.equipment_slot);
    const int value = row->value;
    CItemBag& bag = game.mediator().items();
    // The worn item goes back into the bag by name, one at a time, and then the slot empties.
    // Taking off an empty slot changes nothing.
    if (slot && value == kTakeOff) {
        if (*slot) GiveItem(game.state(), game.mediator().items(), (*slot)->GetName(), 1);
        slot->reset();
    } else if (slot) {
        CItem* bagged = bag.GetItemAt(value);
        // The new worn item is made by name before the bag loses one. If the removal fails, this
        // item is dropped, and both the slot and the bag stay as they were.
        std::unique_ptr<CItem> worn = bagged ? CreateItemByName(bagged->GetName()) : nullptr;
        if (worn && RemoveOwnedItem(game.state(), bag, *bagged, 1)) {
            if (*slot) GiveItem(game.state(), game.mediator().items(), (*slot)->GetName(), 1);
            *slot = std::move(worn);
        }
    }
    // Both outcomes rebuild the slot list through Replace, so the new name shows, with the cursor
    // back on the same slot.
    play.equipment_phase = kChooseSlot;
    game.screens().cursor() = play.equipment_slot;
    game.screens().Replace(kScreenEquipment);
}

}  // namespace

extern const ScreenRow kEquipmentScreen = {
    .id = kScreenEquipment,
    .steps = kShowList,
    .prompt = "装備品を選んでください",
    .rows = BuildEquipmentSlotList,
    .update = EquipmentScreen,
    .panel = ScreenPanel::kEquipment,
};

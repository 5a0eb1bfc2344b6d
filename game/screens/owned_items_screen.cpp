// The owned items: the bag's contents in the chosen order, shown with the item panel.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/data/item_bag.h"
#include "engine/framework/devices.h"
#include "engine/framework/game_mediator.h"
#include "game/main/screen_ids.h"
#include "game/main/vemu_comp.h"
#include "game/screens/list_input.h"
#include "game/screens/play_lists.h"
#include "game/screens/screen_row.h"

namespace {

// The values of align_type that BuildOwnedItemRows sorts by; any other value keeps the bag order.
enum OwnedOrder : int { kBagOrder = 0, kByName = 1, kByKind = 2 };

bool NameBefore(const CItem& a, const CItem& b) {
    // Byte order, so a half-width name sorts after a full-width one that starts lower.
    return std::strcmp(a.GetName(), b.GetName()) < 0;
}

}  // namespace

// Collects the indices of the occupied bag slots and sorts them with stable_sort, so ties keep bag
// order. It then writes one row per slot and returns the row count. For example, slots 0 "Knife",
// 1 empty and 2 "Apple" sorted by name give the order {2, 0}: the rows are Apple with value 2,
// then Knife with value 0.
int BuildOwnedItemRows(CItemBag& bag, int align_type, std::vector<MenuEntry>& entries) {
    std::vector<int> order;
    for (int i = 0; i < bag.GetSize(); ++i)
        if (bag.GetItemAt(i)) order.push_back(i);
    // Dereferences without a check; only indices already known to hold an item reach it.
    auto item = [&bag](int i) -> const CItem& { return *bag.GetItemAt(i); };
    if (align_type == kByName)
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return NameBefore(item(a), item(b)); });
    else if (align_type == kByKind)
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return item(a).kind < item(b).kind; });
    // Entries are cleared only here, so the caller's old rows are always replaced; an empty bag
    // gives zero rows.
    entries.clear();
    for (int i : order) {
        const CItemBagEntry& bagged = *bag.GetEntryAt(i);
        MenuEntry entry;
        entry.label = bagged.item->GetName();
        entry.second_text = std::to_string(bagged.count);
        // The value is the bag index, not the row position, so a row maps back to its slot
        // whatever the order.
        entry.value = i;
        entries.push_back(std::move(entry));
    }
    return static_cast<int>(entries.size());
}

void BuildOwnedItemList(CVemuComp& game, std::vector<MenuEntry>& entries) {
    BuildOwnedItemRows(GetGameMediator()->items(), game.state().align_type, entries);
}

namespace {

// The sort icons get the frame first; the screen then waits for either a cancel or the list's end
// before it leaves.
void OwnedItemsScreen(CVemuComp& game) {
    game.stage().RecallListCursor(&game.stage().list_window());
    if (ApplySortIcons(game)) return;
    // The list only shows the items: deciding leaves it as cancelling does.
    if (!ListCancelled(game) && !game.screens().handles().list.IsDone()) return;
    // Resets the scroll so that the next list opened starts at its top; the icon buttons are
    // stopped before the pop, so the screen below does not inherit them.
    game.stage().list_window().SetTop(0);
    for (CIconEvent& icon : game.stage().icon_buttons()) icon.Stop();
    game.screens().Pop();
}

}  // namespace

// Opens the list from BuildOwnedItemList, starts the sort icons, and shows the bag item under the
// cursor in the panel.
extern const ScreenRow kOwnedItemsScreen = {
    .id = kScreenOwnedItems,
    .steps = kShowList | kStartIcons,
    .prompt = "所持品を選んでください",
    .rows = BuildOwnedItemList,
    .update = OwnedItemsScreen,
    .panel = ScreenPanel::kOwnedItem,
};

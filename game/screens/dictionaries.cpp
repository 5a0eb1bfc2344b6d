// The ingredient dictionary and the recipe book: what the player has come to know, and the
// last dish of a recipe offered for the menu.
#include <algorithm>
#include <cstdio>
#include <string>

#include "game/main/screen_ids.h"
#include "game/main/vemu_comp.h"
#include "game/screens/list_input.h"
#include "game/screens/play_lists.h"
#include "game/screens/screen_row.h"

namespace {

const char* const kUnknown = "？？？";

// Builds rows for book indexes [first, end), with end clamped to the book size, so the rows are
// empty when first is not below end. Each value is the index in the whole book, so
// RecipeBookScreen can index recipes directly. Unknown entries show kUnknown but stay decidable.
void BuildBookRows(const RecipeBook& book, std::size_t first, std::size_t end,
                   std::vector<MenuEntry>& entries) {
    entries.clear();
    end = std::min(end, book.recipes.size());
    for (std::size_t i = first; i < end; ++i) {
        const Recipe& recipe = *book.recipes[i];
        MenuEntry entry;
        entry.label = recipe.def && recipe.def->known ? recipe.name : kUnknown;
        entry.value = static_cast<int>(i);
        entries.push_back(std::move(entry));
    }
}

// The first kPlainIngredientCount book entries are plain ingredients, which the dictionary lists;
// the recipe book lists the rest.
constexpr std::size_t kIngredients = kPlainIngredientCount;

}  // namespace

void BuildIngredientDictionaryList(CVemuComp& game, std::vector<MenuEntry>& entries) {
    BuildBookRows(game.world().book, 0, kIngredients, entries);
}

void BuildRecipeBookList(CVemuComp& game, std::vector<MenuEntry>& entries) {
    BuildBookRows(game.world().book, kIngredients, game.world().book.recipes.size(), entries);
}

namespace {

// Serves both screens. Cancel resets the list top to 0, and indexes beyond the book are ignored. A
// recipe with no last result shows a message, and one with a result is offered for the menu.
void RecipeBookScreen(CVemuComp& game) {
    game.stage().RecallListCursor(&game.stage().list_window());
    if (ListCancelled(game)) {
        game.stage().list_window().SetTop(0);
        game.screens().Pop();
        return;
    }
    const MenuEntry* row = game.screens().RowAtCursor();
    if (!game.screens().handles().list.IsDone() || !row) return;
    const std::size_t index = static_cast<std::size_t>(row->value);
    if (index >= game.world().book.recipes.size()) return;
    const Recipe& recipe = *game.world().book.recipes[index];
    if (!recipe.last_result) {
        game.screens().Push(kScreenWaitForMessage);
        game.stage().ShowMessage(&game.screens().handles().message,
                                 "この料理はメニューに加えられません", true);
        return;
    }
    OfferForMenu(game, *recipe.last_result);
    game.screens().Push(kScreenAddToMenu);
}

// The prompt counts the recipes known against the recipes there are.
bool PrepareRecipeBook(CVemuComp& game, std::string& prompt) {
    // A book of plain ingredients only has no recipes to count: 0 %, not a division.
    const long long recipes =
        static_cast<long long>(game.world().book.recipes.size()) - kPlainIngredientCount;
    const int known = game.world().known_recipes;
    // known*100LL is computed in long long, and the percentage is truncated. For example, 130
    // entries minus 100 ingredients leaves 30 recipes, and with 12 known the result is 40.
    const long long percent = recipes > 0 ? known * 100LL / recipes : 0;
    char text[96];
    std::snprintf(text, sizeof text, "現在のレシピ総数は %d\n達成率は %lld％ です", known, percent);
    prompt = text;
    return true;
}

}  // namespace

extern const ScreenRow kIngredientDictionaryScreen = {
    .id = kScreenIngredientDictionary,
    .steps = kShowList,
    .rows = BuildIngredientDictionaryList,
    .update = RecipeBookScreen,
    .panel = ScreenPanel::kIngredientEntry,
};
extern const ScreenRow kRecipeBookScreen = {
    .id = kScreenRecipeBook,
    .steps = kShowList,
    .rows = BuildRecipeBookList,
    .prepare = PrepareRecipeBook,
    .update = RecipeBookScreen,
    .panel = ScreenPanel::kRecipeEntry,
};

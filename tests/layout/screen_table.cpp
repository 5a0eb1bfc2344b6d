/*
 * Builds the layout-test rows: each names a case, the screen it must end on, a function that
 * drives a LayoutWorld to that state, whether play is started first and how many frames run
 * afterwards. The helpers fill the pantry, menu, bag, shop goods and save slots with the longest
 * names and widest values, so each screen's text is as large as it gets. Screens() adds one
 * date-bar row per hour to the fixed rows, once, and keeps them. ShowRow starts play when a row
 * asks for it, runs the row's function, advances its frames and checks which screen was reached.
 */
#include "tests/layout/screen_table.h"

#include <sys/types.h>
#include <utime.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

#include "engine/data/item.h"
#include "engine/framework/game_mediator.h"
#include "engine/framework/shop_event.h"
#include "events/runtime/story_event.h"
#include "game/economy/owned_items.h"
#include "game/ending/ending_component.h"
#include "game/food/food_def.h"
#include "game/main/screen_ids.h"
#include "game/rules/pantry.h"
#include "game/title/title_component.h"
#include "platform/files.h"

namespace layout_test {
namespace {

using play_test::Sjis;

// Fills the pantry in use with the foods of the longest names, a long dish name first.
void FillPantryWithLongNames(LayoutWorld& w) {
    // Each long dish name reuses one base entry and changes only the visible name, so the row is
    // as wide as the name while the food's other values stay those of that entry.
    const std::vector<std::string> dishes = LongDishNames();
    for (const std::string& name : dishes) {
        Food* food = AddFood(w.kitchen(), FindFoodDef(Sjis(u8"トマト")), 6);
        food->name = name;
    }
    // The ten longest catalogue entries follow the dish names, so the dish names fill the first
    // rows.
    for (const std::string& name : LongestEntryNames(10))
        AddFood(w.kitchen(), FindFoodDef(name), 66);
}

// The menu counterpart of FillPantryWithLongNames: first dish names on a renamed base food, then
// the four longest entry names. The Food built in each pass is passed to MenuDish's constructor
// and destroyed when the pass ends.
void FillMenuWithLongNames(LayoutWorld& w) {
    for (const std::string& name : LongDishNames()) {
        const std::unique_ptr<Food> food = Food::FromDef(FindFoodDef(Sjis(u8"トマト")));
        food->name = name;
        w.kitchen().menu.push_back(std::make_unique<MenuDish>(*food, 6.0f));
    }
    for (const std::string& name : LongestEntryNames(4)) {
        const std::unique_ptr<Food> food = Food::FromDef(FindFoodDef(name));
        w.kitchen().menu.push_back(std::make_unique<MenuDish>(*food, 12.0f));
    }
}

// Opens the screen directly, without going through the commands that lead to it.
void Play(LayoutWorld& w, int id) { w.ShowScreen(id); }
// The shops are reached through the shop list, which closes the main commands' list.
void Shop(LayoutWorld& w, int id) {
    // Two frames let the shop list take effect before the shop replaces it.
    w.ShowScreen(kScreenShopList);
    w.Frames(2);
    w.ShowScreen(id);
}

// The goods list whose longest name is the longest, made the one in use.
template <typename Names>
void UseLongestGoods(LayoutWorld& w, Names names_of) {
    // The list in use stays the fallback, so it is kept when every list is empty. The strict
    // comparison keeps the first of equal lengths: with longest names of 12, 18 and 18 bytes, list
    // 1 wins.
    std::size_t best = 0;
    int best_list = w.game().world().goods_in_use;
    for (int list = 0; list < PlayWorld::kGoodsLists; ++list)
        for (const std::string& name : names_of(list))
            if (name.size() > best) {
                best = name.size();
                best_list = list;
            }
    w.game().world().goods_in_use = best_list;
}

// Copies the names of one food goods list; `list` runs from 0 below kGoodsLists when called from
// UseLongestGoods.
std::vector<std::string> FoodGoodsNames(LayoutWorld& w, int list) {
    std::vector<std::string> names;
    for (const FoodDef* def : w.game().world().food_goods[list]) names.push_back(def->name);
    return names;
}

// Copies the names of one item goods list, in the same order as its goods.
std::vector<std::string> ItemGoodsNames(LayoutWorld& w, int list) {
    std::vector<std::string> names;
    for (const CItem* item : w.game().world().item_goods[list]) names.push_back(item->GetName());
    return names;
}

// The items with the four longest descriptions go in first. ShowOwnedItemAt relies on this order,
// reading them at rows 2 to 5 after the two starting tools.
void FillBagWithLongNames(LayoutWorld& w) {
    for (const std::string& name : LongestItemDescriptions(4))
        GiveItem(w.game().state(), w.game().mediator().items(), name, 12);
    for (const std::string& name : LongestItemNames(6))
        GiveItem(w.game().state(), w.game().mediator().items(), name, 3);
}

// Slot files dated at the widest date and time, so the labels are as long as they get.
void WriteWideSlots(LayoutWorld& w) {
    // The slot files go under the world's data folder, in "dat".
    const std::string folder = w.data_folder() + "/dat";
    platform::MakeDirectories(folder);
    for (int slot : {0, 3, 7}) {
        char name[32];
        // Slots 0, 3 and 7 give "scd00.sav", "scd03.sav" and "scd07.sav"; the 32-byte buffer holds
        // these names with room to spare.
        std::snprintf(name, sizeof name, "/scd%02d.sav", slot);
        const std::string path = folder + name;
        const unsigned char byte = 0;
        // Each file holds a single byte; what these rows need from it is the time it is stamped
        // with below.
        platform::WriteWholeFile(path, &byte, 1);
        const std::time_t when = 1798675140;  // 2026-12-30 23:59 in UTC
        // Access and modification time are both set to the same instant.
        utimbuf times{when, when};
        utime(path.c_str(), &times);
    }
}

// A dish made of dishes and ingredients of the longest names, by the kilogram, two deep.
void AddDeepDishToMenu(LayoutWorld& w) {
    // The base dish takes the second-longest dish name, and its own children are cleared so that
    // only the tree built here remains.
    const std::unique_ptr<Food> food = Food::FromDef(FindFoodDef(Sjis(u8"トマト")));
    food->name = LongDishNames()[1];
    food->children.clear();
    // Six names, each a node with all six as children: 6 top nodes and 36 below, two levels deep.
    const std::vector<std::string> names = LongestEntryNames(6);
    for (const std::string& name : names) {
        // Top nodes and their children differ only in the last constructor argument, 0 here and 1
        // for the children.
        auto node = std::make_unique<FoodNode>(FindFoodDef(name), 9.99f, 0, 100, 0, 0);
        for (const std::string& part : names)
            node->children.push_back(
                std::make_unique<FoodNode>(FindFoodDef(part), 9.99f, 0, 100, 0, 1));
        food->children.push_back(std::move(node));
    }
    w.kitchen().menu.push_back(std::make_unique<MenuDish>(*food, 6.0f));
}

// The row of the catalogue entry with the longest description among the first `count`.
int LongestDescriptionRow(int count) {
    // Returns 0 when count is zero or negative or the catalogue is empty. The loop stops at the
    // catalogue's size, and the first of equal lengths wins: with lengths 10, 30 and 30, row 1 is
    // returned.
    int best = 0;
    std::size_t longest = 0;
    const FoodCatalogue& catalogue = GlobalFoodCatalogue();
    for (int i = 0; i < count && i < static_cast<int>(catalogue.size()); ++i)
        if (catalogue[static_cast<std::size_t>(i)]->description.size() > longest) {
            longest = catalogue[static_cast<std::size_t>(i)]->description.size();
            best = i;
        }
    return best;
}

// The screen runs two frames before the cursor is set, so the frames that are then checked show
// the panel of the chosen row.
void ShowOwnedItemAt(LayoutWorld& w, int row) {
    FillBagWithLongNames(w);
    Play(w, kScreenOwnedItems);
    w.Frames(2);
    w.game().screens().cursor() = row;
}

// A dish of that name, as the cooking screen leaves it: it keeps its recipe's entry.
std::unique_ptr<Food> DishNamed(const std::string& name) {
    std::unique_ptr<Food> food = Food::FromDef(FindFoodDef(Sjis(u8"フィッシュアンドチップス")));
    food->name = name;
    return food;
}

// The pantry in use holds the longest dish names first, then the shorter long ones.
void FillPantryWithLongestNames(LayoutWorld& w) {
    // Inserting at position i keeps the names in LongestDishNames order ahead of what the pantry
    // held: names A and B put into [x] give [A, B, x].
    Pantry& pantry = w.kitchen().pantry();
    const std::vector<std::string> names = LongestDishNames(w.game().world().book);
    for (std::size_t i = 0; i < names.size(); ++i)
        pantry.insert(pantry.begin() + static_cast<std::ptrdiff_t>(i), DishNamed(names[i]));
    FillPantryWithLongNames(w);
}

// Every value of the food panel at its widest: a seven-digit price, the widest taste, three
// days' digits, under the longest name and one of the longest descriptions.
void WidenValues(Food& food) {
    // Seven digits, the widest price the panel has to show.
    food.cost = 9999999;
    food.price_percent = 100;
    food.taste = 99999;
    // One below kNeverSpoils, the largest value that is still a day count and not the kNeverSpoils
    // value itself.
    food.days = kNeverSpoils - 1;
}

// A dish made and waiting to be read, as the cooking screen hands it over.
void MakeDish(LayoutWorld& w, const std::string& name) {
    // The dish is widened before the candidate is built from it, so the candidate is made from the
    // widened dish.
    w.game().world().made_dish = DishNamed(name);
    WidenValues(*w.game().world().made_dish);
    w.game().world().candidate_dish = std::make_unique<MenuDish>(*w.game().world().made_dish, 1.0f);
}

// Row 0 holds the longest dish name; row 1 holds the next one.
void ShowCookingLongest(LayoutWorld& w, int row) {
    FillPantryWithLongestNames(w);
    Play(w, kScreenCooking);
    w.Frames(2);
    w.game().screens().cursor() = row;
}

void ShowStoryLine(LayoutWorld& w, const char8_t* line) {
    // The handle is static because its address is handed to ShowMessage and must stay valid after
    // this function returns. Resetting it gives each row that calls this a fresh handle.
    static WaitHandle handle;
    handle = WaitHandle{};
    w.game().stage().ChangePortrait(nullptr, 18, 0);
    w.game().stage().ShowMessage(&handle, Sjis(line).c_str(), false);
}

}  // namespace

namespace {

// The rows marked false do not start play, and the four on kOtherComponent are not checked against
// a screen id. An ASSERT inside a lambda returns only from that lambda; ShowRow catches the
// failure afterwards.
std::vector<ScreenRow> FixedRows() {
    return {
        {"logo", kOtherComponent, [](LayoutWorld& w) { w.Frames(60); },
         false},  // its texts are pictures
        {"title", kOtherComponent,
         [](LayoutWorld& w) {
             ASSERT_TRUE(w.RunUntilComponent(CTitleComp::kName));
             w.Press(play_test::kDecide);
         },
         false},
        {"title_slot_list", kOtherComponent,
         [](LayoutWorld& w) {
             // The slot files must exist before the title is reached, so that the slot list reads
             // them.
             WriteWideSlots(w);
             ASSERT_TRUE(w.RunUntilComponent(CTitleComp::kName));
             w.Press(play_test::kDecide);
             // Forty frames let the title's next step open before the cursor moves down and the
             // choice is made.
             w.Frames(40);
             w.Press(play_test::kDown);
             w.Press(play_test::kDecide);
         },
         false},
        {"staff_roll", kOtherComponent,
         [](LayoutWorld& w) {
             ASSERT_TRUE(w.RunUntilComponent(CTitleComp::kName));
             // Switches from the title straight to the ending component; after 300 frames the
             // staff roll is well under way.
             w.mediator().ChangeComponent(CEndingComp::kName, 0, 0);
             w.Frames(300);
         },
         false},
        {"main_commands", kScreenMainCommands,
         [](LayoutWorld& w) {
             w.SetMoney(987654321);
             w.SetDate(2006, 12, 28, 18, 59);
             // All six skill levels are set to 99, two digits each.
             for (int method = 0; method < 6; ++method) w.state().skill_level[method] = 99;
         }},
        {"main_commands_morning", kScreenMainCommands,
         [](LayoutWorld& w) { w.SetDate(2006, 4, 14, 6, 0); }},
        {"main_commands_noon", kScreenMainCommands,
         [](LayoutWorld& w) { w.SetDate(2006, 4, 14, 12, 0); }},
        {"main_commands_night", kScreenMainCommands,
         [](LayoutWorld& w) { w.SetDate(2006, 4, 14, 0, 0); }},
        {"destinations", kScreenDestinations,
         [](LayoutWorld& w) {
             // Opens places 0 to 7, so every destination is listed.
             for (int place = 0; place < 8; ++place) w.OpenPlace(place);
             Play(w, kScreenDestinations);
         }},
        {"shop_list", kScreenShopList,
         [](LayoutWorld& w) {
             w.SetShare(0);
             Play(w, kScreenShopList);
         }},
        {"food_shop", kScreenFoodShop,
         [](LayoutWorld& w) {
             // The lambda captures the world by reference, so UseLongestGoods can read every
             // list's names.
             UseLongestGoods(w, [&w](int list) { return FoodGoodsNames(w, list); });
             Shop(w, kScreenFoodShop);
         }},
        {"food_shop_number_entry", kScreenFoodShop,
         [](LayoutWorld& w) {
             w.SetMoney(99999);
             UseLongestGoods(w, [&w](int list) { return FoodGoodsNames(w, list); });
             Shop(w, kScreenFoodShop);
             w.Frames(40);
             // After forty frames the choice opens the number entry on the row under the cursor,
             // with money enough for it.
             w.Press(play_test::kDecide);
         }},
        {"tool_shop", kScreenToolShop,
         [](LayoutWorld& w) {
             w.SetMoney(3000);
             UseLongestGoods(w, [&w](int list) { return ItemGoodsNames(w, list); });
             Shop(w, kScreenToolShop);
         }},
        {"tool_shop_number_entry_after_a_refused_row", kScreenToolShop,
         [](LayoutWorld& w) {
             // The goods list is chosen before its prices are read, because the cheapest and
             // dearest rows depend on which list is in use.
             UseLongestGoods(w, [&w](int list) { return ItemGoodsNames(w, list); });
             const std::vector<CItem*>& goods =
                 w.game()
                     .world()
                     .item_goods[static_cast<std::size_t>(w.game().world().goods_in_use)];
             ASSERT_FALSE(goods.empty());
             // Money for the cheapest row alone: the entry opens beside it, once a dearer row
             // was refused.
             const auto price = [](const CItem* item) { return item->price; };
             // min_element and max_element each return the first of equal prices. If every price
             // is the same, both give row 0 and the assertion below stops the row.
             const auto cheapest =
                 std::ranges::min_element(goods, std::less<>{}, price) - goods.begin();
             const auto dearer =
                 std::ranges::max_element(goods, std::less<>{}, price) - goods.begin();
             ASSERT_NE(cheapest, dearer);
             // With money for the cheapest row alone, the dearer row is refused and the cheapest
             // one accepted.
             w.SetMoney(goods[static_cast<std::size_t>(cheapest)]->price);
             Shop(w, kScreenToolShop);
             w.Frames(40);
             w.game().screens().cursor() = static_cast<int>(dearer);
             w.Press(play_test::kDecide);
             w.game().screens().cursor() = static_cast<int>(cheapest);
             w.Press(play_test::kDecide);
             w.Frames(20);
             // The row counts only if the quantity entry is running and the shop's question is the
             // message on screen.
             ASSERT_TRUE(w.mediator().IsRunning(&w.game().stage().shop_window().quantity_entry()));
             ASSERT_EQ(w.Message(), testing_support::Utf8(u8"何を買いますか？"));
         }},
        {"stock_exchange", kScreenStockExchange,
         [](LayoutWorld& w) {
             w.SetMoney(99999999);
             Shop(w, kScreenStockExchange);
         }},
        {"pawn_shop", kScreenPawnShop,
         [](LayoutWorld& w) {
             FillBagWithLongNames(w);
             Shop(w, kScreenPawnShop);
         }},
        {"selling", kScreenSelling,
         [](LayoutWorld& w) {
             // The menu and the pantry are filled before selling starts. The command is then
             // chosen by its label, once forty frames have run.
             FillMenuWithLongNames(w);
             FillPantryWithLongNames(w);
             w.Frames(40);
             ASSERT_TRUE(w.Choose(u8"販売する"));
         },
         true, 30},  // a while into the day's selling, with the menu still on
        {"cooking", kScreenCooking,
         [](LayoutWorld& w) {
             FillPantryWithLongNames(w);
             Play(w, kScreenCooking);
         }},
        {"cooking_pot", kScreenCooking,
         [](LayoutWorld& w) {
             FillPantryWithLongNames(w);
             Play(w, kScreenCooking);
             w.Frames(40);
             // The long names are the last rows.
             for (int row : {0, 1, 5, 6, 7}) {
                 w.game().screens().cursor() = row;
                 w.Press(play_test::kDecide);
                 w.Frames(20);
             }
         }},
        {"cooking_in_progress", kScreenCookingInProgress,
         [](LayoutWorld& w) {
             FillPantryWithLongNames(w);
             w.state().cooking_minutes = 900;  // 5 minutes a frame: still at work when checked
             Play(w, kScreenCookingInProgress);
         },
         true, 60},
        {"cooking_longest_name", kScreenCooking, [](LayoutWorld& w) { ShowCookingLongest(w, 0); }},
        {"cooking_longest_name_at_the_limit", kScreenCooking,
         [](LayoutWorld& w) { ShowCookingLongest(w, 1); }},
        {"cooking_methods_longest_name", kScreenCooking,
         [](LayoutWorld& w) {
             // The first choice opens the cooking methods, and moving right on row 0 shows the
             // method list beside the longest name.
             ShowCookingLongest(w, 0);
             w.Frames(40);
             w.Press(play_test::kDecide);
             w.Frames(10);
             w.game().screens().cursor() = 0;
             w.Press(play_test::kRight);
         }},
        {"cooking_pot_longest_names", kScreenCooking,
         [](LayoutWorld& w) {
             FillPantryWithLongestNames(w);
             Play(w, kScreenCooking);
             w.Frames(40);
             // Rows 0 to 3 hold the longest dish names, so the pot lists those.
             for (int row : {0, 1, 2, 3}) {
                 w.game().screens().cursor() = row;
                 w.Press(play_test::kDecide);
                 w.Frames(20);
             }
         }},
        {"cooking_nine_pantry_rows", kScreenCooking,
         [](LayoutWorld& w) {
             // Only nine catalogue entries and no dish names, so the list holds exactly nine rows.
             for (const std::string& name : LongestEntryNames(9))
                 AddFood(w.kitchen(), FindFoodDef(name), 66);
             Play(w, kScreenCooking);
         }},
        {"food_panel_widest_values", kScreenCooking,
         [](LayoutWorld& w) {
             FillPantryWithLongestNames(w);
             // Every pantry food is widened after the pantry is filled, so every row shows the
             // widest values.
             for (const auto& food : w.kitchen().pantry()) WidenValues(*food);
             Play(w, kScreenCooking);
         }},
        {"food_panel_widest_values_wide", kScreenAddDishToMenu,
         [](LayoutWorld& w) {
             FillPantryWithLongestNames(w);
             for (const auto& food : w.kitchen().pantry()) WidenValues(*food);
             Play(w, kScreenAddDishToMenu);
         }},
        {"entry_panel_widest_values", kScreenFoodShop,
         [](LayoutWorld& w) {
             // Changes the global catalogue's entries in place, not a copy.
             for (const auto& def : GlobalFoodCatalogue()) {
                 def->price = 9999999;
                 def->familiarity = 999999.0f;  // years of sales
                 // Only entries that spoil get the widest day count; an entry at kNeverSpoils or
                 // above keeps its value.
                 if (def->days_limit < kNeverSpoils) def->days_limit = kNeverSpoils - 1;
             }
             w.SetMoney(99999999);
             UseLongestGoods(w, [&w](int list) { return FoodGoodsNames(w, list); });
             Shop(w, kScreenFoodShop);
         }},
        {"dish_made", kScreenDishMade,
         [](LayoutWorld& w) {
             MakeDish(w, LongestDishNames(w.game().world().book)[0]);
             Play(w, kScreenDishMade);
         }},
        {"add_to_menu_question", kScreenAddToMenu,
         [](LayoutWorld& w) {
             MakeDish(w, LongestDishNames(w.game().world().book)[0]);
             // Once made_dish is dropped, only candidate_dish is left for the question screen.
             w.game().world().made_dish.reset();
             Play(w, kScreenAddToMenu);
         }},
        {"keep_which_dish", kScreenKeepWhichDish,
         [](LayoutWorld& w) {
             // The second-longest name, put both on the menu and in the candidate dish, so the
             // screen compares two dishes with that name.
             const std::string name = LongestDishNames(w.game().world().book)[1];
             MakeDish(w, name);
             w.kitchen().menu.push_back(
                 std::make_unique<MenuDish>(*w.game().world().made_dish, 3.0f));
             w.game().world().made_dish.reset();
             w.game().world().chosen_menu_slot = 0;
             Play(w, kScreenKeepWhichDish);
         }},
        {"after_dish_made", kScreenAfterDishMade,
         [](LayoutWorld& w) {
             // Only while a scene holds back the menu's offer does this screen stay a frame.
             w.state().menu_offer_suppressed = 1;
             // The row runs no frames of its own, so the screen id is checked as soon as this loop
             // ends.
             MakeDish(w, LongestDishNames(w.game().world().book)[0]);
             Play(w, kScreenDishMade);
             // Read the notice until the screen takes its place.
             for (int frame = 0; frame < 300 && w.game().screens().id() != kScreenAfterDishMade;
                  ++frame) {
                 // Decide is held on every frame; the second argument is true only on frames 9,
                 // 19, 29 and so on. The loop ends as soon as the screen is reached, or after 300
                 // frames.
                 w.Hold(play_test::kDecide, frame % 10 == 9);
                 w.Frame();
             }
         },
         true, 0},
        {"wait_for_message", kScreenWaitForMessage,
         [](LayoutWorld& w) {
             // The screen is opened first, so its handle exists when the message is tied to it.
             Play(w, kScreenWaitForMessage);
             // A notice is the screen's own message: it waits on the screen's handle.
             w.game().stage().ChangePortrait(nullptr, 18, 0);
             w.game().stage().ShowMessage(&w.game().screens().handles().message,
                                          Sjis(u8"この料理はメニューに加えられません").c_str(),
                                          false);
         }},
        {"menu", kScreenMenu,
         [](LayoutWorld& w) {
             FillMenuWithLongNames(w);
             Play(w, kScreenMenu);
         }},
        {"menu_full", kScreenMenuFull,
         [](LayoutWorld& w) {
             FillMenuWithLongNames(w);
             Play(w, kScreenMenuFull);
         }},
        {"add_dish_to_menu", kScreenAddDishToMenu,
         [](LayoutWorld& w) {
             FillPantryWithLongNames(w);
             Play(w, kScreenAddDishToMenu);
         }},
        {"contest_dish", kScreenContestDish,
         [](LayoutWorld& w) {
             FillPantryWithLongNames(w);
             Play(w, kScreenContestDish);
         }},
        {"game_menu", kScreenGameMenu, [](LayoutWorld& w) { Play(w, kScreenGameMenu); }},
        {"ingredient_dictionary", kScreenIngredientDictionary,
         [](LayoutWorld& w) { Play(w, kScreenIngredientDictionary); }},
        {"recipe_book", kScreenRecipeBook, [](LayoutWorld& w) { Play(w, kScreenRecipeBook); }},
        // The item panel of each of the four longest descriptions (after the two starting tools).
        {"item_panel_longest_description_1", kScreenOwnedItems,
         [](LayoutWorld& w) { ShowOwnedItemAt(w, 2); }},
        {"item_panel_longest_description_2", kScreenOwnedItems,
         [](LayoutWorld& w) { ShowOwnedItemAt(w, 3); }},
        {"item_panel_longest_description_3", kScreenOwnedItems,
         [](LayoutWorld& w) { ShowOwnedItemAt(w, 4); }},
        {"item_panel_longest_description_4", kScreenOwnedItems,
         [](LayoutWorld& w) { ShowOwnedItemAt(w, 5); }},
        {"dish_panel_deep_composition", kScreenMenu,
         [](LayoutWorld& w) {
             // Deep dish on the menu, with the panel checked as it first opens.
             AddDeepDishToMenu(w);
             Play(w, kScreenMenu);
         }},
        {"dish_panel_scrolling", kScreenMenu,
         [](LayoutWorld& w) {
             AddDeepDishToMenu(w);
             Play(w, kScreenMenu);
             // A hundred frames let the deep panel scroll before it is checked.
             w.Frames(100);
         }},
        {"entry_panel_longest_description", kScreenIngredientDictionary,
         [](LayoutWorld& w) {
             // Every entry is marked known, so the dictionary lists them all before the cursor is
             // moved.
             for (const auto& def : GlobalFoodCatalogue()) def->known = 1;
             Play(w, kScreenIngredientDictionary);
             w.Frames(2);
             w.game().screens().cursor() = LongestDescriptionRow(78);
         }},
        {"owned_items", kScreenOwnedItems,
         [](LayoutWorld& w) {
             FillBagWithLongNames(w);
             Play(w, kScreenOwnedItems);
         }},
        {"equipment", kScreenEquipment,
         [](LayoutWorld& w) {
             FillBagWithLongNames(w);
             Play(w, kScreenEquipment);
         }},
        {"outing", kScreenOuting, [](LayoutWorld& w) { Play(w, kScreenOuting); }, true},
        {"resting", kScreenResting,
         [](LayoutWorld& w) {
             // Resting from the evening: no lunch or dinner call ends it before it is checked.
             w.SetDate(2006, 4, 14, 19, 0);
             Play(w, kScreenResting);
         },
         true},
        {"settings", kScreenSettings, [](LayoutWorld& w) { Play(w, kScreenSettings); }},
        {"text_speed", kScreenTextSpeed, [](LayoutWorld& w) { Play(w, kScreenTextSpeed); }},
        {"music_volume", kScreenMusicVolume, [](LayoutWorld& w) { Play(w, kScreenMusicVolume); }},
        {"effect_volume", kScreenEffectVolume,
         [](LayoutWorld& w) { Play(w, kScreenEffectVolume); }},
        {"save_slot_list", kScreenStory,
         [](LayoutWorld& w) {
             WriteWideSlots(w);
             // Runs the save story event, which passes through kScreenStory.
             w.game().StartStoryEvent(StoryEvent::kSave);
             // The question is read before the slots are listed.
             w.Frames(60);
             w.Press(play_test::kDecide);
         },
         true, 60},
        {"story_longest_two_lines", kScreenMainCommands,
         [](LayoutWorld& w) {
             // Sixty frames of play run before this row, then two hundred after the line is shown.
             ShowStoryLine(w,
                           u8"『ロコモコ』という料理を知っておるか？\n『ごはん』に『玉子焼き』と何"
                           u8"かを加えた南国の料理らしい");
         },
         true, 200},
        {"story_longest_wrapped", kScreenMainCommands,
         [](LayoutWorld& w) {
             ShowStoryLine(w,
                           u8"知っているかもしれんが、メニューに登録した料理は、材料が揃っていれば"
                           u8"注文時に自動的に作るぞ");
         },
         true, 200},
        {"yes_no_question", kScreenMainCommands,
         [](LayoutWorld& w) {
             ShowStoryLine(w, u8"この料理を提出しますか？");
             // Static for the same reason as the message handle: AskYesNo keeps its address.
             static WaitHandle answer;
             answer = WaitHandle{};
             w.game().stage().AskYesNo(&answer);
         }},
        {"three_answers", kScreenMainCommands,
         [](LayoutWorld& w) {
             ShowStoryLine(w, u8"『ロコモコ』という料理を知っておるか？");
             static WaitHandle answer;
             answer = WaitHandle{};
             // Each answer is converted to Shift JIS; the temporaries stay alive until the call
             // returns.
             w.game().stage().AskChoice3(&answer, Sjis(u8"知っている").c_str(),
                                         Sjis(u8"知らない").c_str(),
                                         Sjis(u8"食べてみたい").c_str());
         }},
    };
}

}  // namespace

// The rows are built once on the first call, and every later call returns the same vector.
const std::vector<ScreenRow>& Screens() {
    static const std::vector<ScreenRow> rows = [] {
        std::vector<ScreenRow> all = FixedRows();
        // The date bar at every hour: a two-digit hour stands close to the day's sign.
        static const std::vector<std::string> names = [] {
            std::vector<std::string> hours;
            for (int hour = 0; hour < 24; ++hour)
                hours.push_back("date_bar_hour_" + std::to_string(hour));
            return hours;
        }();
        // The hour is captured by value, so hour 7 gives "date_bar_hour_7" on the main commands
        // screen at 7:00. The fields that are not given take their defaults.
        for (int hour = 0; hour < 24; ++hour)
            all.push_back({names[static_cast<std::size_t>(hour)].c_str(), kScreenMainCommands,
                           [hour](LayoutWorld& w) { w.SetDate(2006, 12, 1, hour, 0); }});
        return all;
    }();
    return rows;
}

// Play is started only for rows that ask for it, and a failure to start is returned unchanged
// before the row's function runs.
testing::AssertionResult ShowRow(LayoutWorld& world, const ScreenRow& row) {
    if (row.playing) {
        testing::AssertionResult started = world.StartPlaying();
        if (!started) return started;
    }
    row.show(world);
    // An ASSERT failing inside the show function returns only from that function, so the fatal
    // failure is detected here and no frames are run.
    if (testing::Test::HasFatalFailure())
        return testing::AssertionFailure() << row.name << " could not be shown";
    world.Frames(row.frames);
    // Rows on kOtherComponent have no screen id to compare. For the others, a mismatch reports
    // both ids, for example "menu shows screen 3, not 5".
    if (row.screen != kOtherComponent && world.game().screens().id() != row.screen)
        return testing::AssertionFailure() << row.name << " shows screen "
                                           << world.game().screens().id() << ", not " << row.screen;
    return testing::AssertionSuccess();
}

}  // namespace layout_test

// A list decided with its cursor outside the rows decides nothing, on every screen that reads the
// row it decided: the cursor is the player's, the rows the screen's, and the two can part.
#include <string>
#include <utility>
#include <vector>

#include "game/main/screen_ids.h"
#include "tests/screens/screens_fixture.h"

namespace {

using namespace screens_test;

// A screen to try, with the name used in the failure trace.
struct ListScreen {
    const char* name;
    int id;
};

TEST_F(PlayScreenTest, ADecisionOutsideTheListsRowsDecidesNothing) {
    const ListScreen kScreens[] = {
        {"cooking", kScreenCooking},
        {"contest dish", kScreenContestDish},
        {"recipe book", kScreenRecipeBook},
        {"equipment", kScreenEquipment},
        {"settings", kScreenSettings},
        {"food shop", kScreenFoodShop},
        {"add dish to menu", kScreenAddDishToMenu},
        {"ingredients", kScreenIngredientDictionary},
    };
    // Copies each pantry food's name and amount, so the snapshots compare by value and not by
    // pointer.
    auto pantry = [this] {
        std::vector<std::pair<std::string, float>> rows;
        for (const auto& food : game.world().kitchen.pantry())
            rows.emplace_back(food->name, food->amount);
        return rows;
    };
    for (const ListScreen& screen : kScreens) {
        game.screens().Push(screen.id);
        // One frame lets the pushed screen build its rows before entry_count is read.
        world.Frames(1);
        ASSERT_EQ(game.screens().id(), screen.id) << screen.name;
        const std::vector<int> stack = StackIds();
        const auto foods = pantry();
        const int money = game.state().money;
        // -1 is before the first row, entry_count is one past the last, and 1000 is far beyond.
        for (int cursor : {-1, game.stage().entry_count(), 1000}) {
            SCOPED_TRACE(std::string(screen.name) + " at row " + std::to_string(cursor));
            ForgetRequestedEvent();
            game.screens().cursor() = cursor;
            game.screens().handles().list.Signal();
            // A single Update handles the signalled decision straight away.
            game.screens().Update();
            // Each check covers one thing a decision on these screens could change: the stack, the
            // pantry, the pot, the contest dish, the equipment phase, the money or a story
            // request.
            EXPECT_EQ(StackIds(), stack);
            EXPECT_EQ(pantry(), foods);
            EXPECT_TRUE(game.world().kitchen.selection.empty());
            EXPECT_FALSE(game.world().contest_dish);
            EXPECT_EQ(game.screens().play().equipment_phase, 0);
            EXPECT_EQ(game.state().money, money);
            EXPECT_EQ(RequestedEvent(), "");
        }
        // Clears the list's signal before the pop, so it is not still set when the next screen is
        // pushed.
        game.screens().handles().list.Reset();
        game.screens().Pop();
    }
}

}  // namespace

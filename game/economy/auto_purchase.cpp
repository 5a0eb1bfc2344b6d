/*
 * AutoPurchase copies the pantry into a scratch pantry, then sends each restocking dish's
 * ingredient tree through BuyForNode. Needs are met from scratch stock first, and a mastered
 * entry's shortfall is bought in whole units into the kitchen. The scratch copy is drawn down
 * across all dishes, while bought units go to the kitchen, not back into scratch.
 */
#include "game/economy/auto_purchase.h"

#include <cstdint>

#include "game/rules/money.h"
#include "game/rules/pantry.h"

namespace {

// Units just short of a whole one still buy it: 2.005 buys 2, 2.02 buys 3.
constexpr float kRoundUp = 0.99f;

// Takes from the scratch stock of that name; returns what is still needed.
float TakeFromStock(Pantry& scratch, const std::string& name, float need) {
    // Spends every entry of that name in pantry order until the need is met.
    for (const std::unique_ptr<Food>& food : scratch) {
        if (food->name != name) continue;
        // An entry holding exactly the need is emptied by the path below, which leaves a need of
        // 0.
        if (food->amount > need) {
            food->amount -= need;
            return 0.0f;
        }
        need -= food->amount;
        food->amount = 0.0f;
    }
    return need;
}

}  // namespace

bool BuyForNode(PlayState& state, Kitchen& kitchen, Pantry& scratch, const FoodNode& node,
                float factor, CQZSharedData& values, int* units_bought) {
    FoodDef* def = node.def;
    if (!def || node.amount <= 0.0f) return true;
    // For example, a restock count of 3 and a node amount of 0.5 give a need of 1.5 before stock
    // is taken.
    float need = TakeFromStock(scratch, def->name, factor * node.amount);
    if (need == 0.0f) return true;

    if (def->mastered) {
        // A need of 2.02 gives 3.01, so 3 units. A need of 2.005 gives 2.995, so 2 units.
        const int units = static_cast<int>(need + kRoundUp);
        // Storing 0 units would keep the bought unit whole: a free unit.
        if (units <= 0) return true;
        // Computed in 64 bits so that price times units cannot overflow before the money check.
        const std::int64_t cost = static_cast<std::int64_t>(def->price) * units;
        // Nothing is bought for this node when the money falls short.
        if (state.money < cost) return false;
        AddMoney(state, values, static_cast<int>(-cost));
        AddFood(kitchen, def, static_cast<float>(units));
        if (units_bought) *units_bought += units;
        return true;
    }
    // Scales the parts to what is still missing. A node of amount 2 still needing 1.5 passes a
    // factor of 0.75 to its children.
    for (const std::unique_ptr<FoodNode>& child : node.children)
        BuyForNode(state, kitchen, scratch, *child, need / node.amount, values, units_bought);
    return false;
}

bool AutoPurchase(PlayState& state, Kitchen& kitchen, CQZSharedData& values, int* units_bought) {
    if (units_bought) *units_bought = 0;
    // Stock is taken from the copy, so the kitchen's own pantry amounts are untouched by the stock
    // counting.
    Pantry scratch;
    for (const std::unique_ptr<Food>& food : kitchen.pantry())
        scratch.push_back(std::make_unique<Food>(*food, food->amount));

    bool restocking = false;
    for (const std::unique_ptr<MenuDish>& dish : kitchen.menu) {
        if (dish->restock <= 0) continue;
        restocking = true;
        for (const std::unique_ptr<FoodNode>& node : dish->children)
            BuyForNode(state, kitchen, scratch, *node, static_cast<float>(dish->restock), values,
                       units_bought);
    }
    return restocking;
}

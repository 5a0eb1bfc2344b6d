// The item and catalogue-entry panels, on the draw recorder.
#include <optional>

#include "game/economy/owned_items.h"
#include "game/main/screen_ids.h"
#include "tests/shops/shops_fixture.h"

namespace {

using namespace shops_test;

// Each helper clears the recorder before drawing, so the ops it returns hold only the one panel's
// text and nothing left from earlier frames.
class PanelsTest : public ShopsTest {
protected:
    // Creates a new item by name for each call, so any state the panel reads, such as a level or
    // an owned count, is taken from the game as it is at that moment.
    std::vector<DrawOp> DrawItem(const char* name) {
        const std::unique_ptr<CItem> item = CreateItemByName(name);
        world.recorder.Clear();
        game.view().ItemInfoPanel(*item);
        return world.recorder.OfKind(DrawOp::Kind::Text);
    }
    // Draws the catalogue entry straight from the food definition, without any pantry food.
    std::vector<DrawOp> DrawEntry(const char* name) {
        world.recorder.Clear();
        game.view().DrawEntryInfo(*FindFoodDef(name));
        return world.recorder.OfKind(DrawOp::Kind::Text);
    }
    // Returns the first op whose text matches exactly; any later op with the same text is ignored.
    static std::optional<DrawOp> Find(const std::vector<DrawOp>& ops, const std::string& text) {
        for (const DrawOp& op : ops)
            if (op.text == text) return op;
        return std::nullopt;
    }
    // The text drawn on a row, right-aligned at x.
    static std::string RightAt(const std::vector<DrawOp>& ops, int x, int y) {
        for (const DrawOp& op : ops)
            if (op.x == x && op.y == y && (op.format & DT_RIGHT)) return op.text;
        return "<none>";
    }
};

// The white coat's own defence is right-aligned at (438, 210), and the difference from the worn
// clothing is drawn at (466, 210). With nothing worn the difference is "+ 9", which is 9 minus 0.
// By the same rule, the apron's "+ 5" and the fur coat's "- 2" each follow from 9 minus the worn
// defence. A gain and a loss are drawn in different colours.
TEST_F(PanelsTest, ClothingShowsItsDefenceAgainstWhatIsWorn) {
    struct Case {
        const char* worn;  // null: nothing worn
        const char* difference;
        std::uint32_t color;
    };
    const Case kCases[] = {
        {"毛皮のコート", "- 2", 0xFF0000FF},
        {nullptr, "+ 9", 0xFFFF4000},
        {"エプロン", "+ 5", 0xFFFF4000},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.difference);
        // The slot is overwritten in every case, and a null leaves it empty.
        game.state().equipped[kEquipClothing] = c.worn ? CreateItemByName(c.worn) : nullptr;
        const std::vector<DrawOp> ops = DrawItem("シェフの白衣");  // defence 9
        ASSERT_TRUE(Find(ops, "防御力"));
        EXPECT_EQ(RightAt(ops, 438, 210), "9");
        const std::optional<DrawOp> shown = Find(ops, c.difference);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->x, 466);
        EXPECT_EQ(shown->y, 210);
        EXPECT_EQ(shown->color, c.color);
        EXPECT_EQ(RightAt(ops, 452, 230), "防具");
    }
    // The same clothing worn: no difference at all.
    game.state().equipped[kEquipClothing] = CreateItemByName("シェフの白衣");
    // An equal defence draws nothing at x 466, not even a "+ 0".
    for (const DrawOp& op : DrawItem("シェフの白衣")) EXPECT_NE(op.x, 466) << op.text;
}

// The level comes from the mediator's "lv_normal" value, read each time the panel is drawn.
// Changing it from 3 to 4 changes the number shown.
TEST_F(PanelsTest, MagicShowsItsLevelAsItIsNowOrADashWithoutOne) {
    world.mediator().values().SetValue("lv_normal", 3, false);
    std::vector<DrawOp> ops = DrawItem("マジックシード");
    EXPECT_TRUE(Find(ops, "レベル"));
    EXPECT_EQ(RightAt(ops, 438, 210), "3");
    world.mediator().values().SetValue("lv_normal", 4, false);
    EXPECT_EQ(RightAt(DrawItem("マジックシード"), 438, 210), "4");

    // A magic item with no level still draws the "レベル" label, but shows "-" in place of a number.
    ops = DrawItem("アクセル");
    EXPECT_TRUE(Find(ops, "レベル"));
    EXPECT_EQ(RightAt(ops, 438, 210), "-");
    EXPECT_EQ(RightAt(ops, 452, 230), "魔法");
}

// The owned count at (438, 250) covers the bag and the worn items together. The apron is only
// worn, yet it counts as 1.
TEST_F(PanelsTest, TheOwnedCountIsTheCurrentOneWornItemsIncluded) {
    // The new game's knife, then one more bought.
    EXPECT_EQ(RightAt(DrawItem("包丁"), 438, 250), "1");
    GiveItem(game.state(), game.mediator().items(), "包丁", 1);
    std::vector<DrawOp> ops = DrawItem("包丁");
    EXPECT_EQ(RightAt(ops, 438, 250), "2");
    EXPECT_TRUE(Find(ops, "性能"));
    EXPECT_EQ(RightAt(ops, 452, 230), "器具");
    // Worn, and not in the bag.
    EXPECT_EQ(RightAt(DrawItem("エプロン"), 438, 250), "1");
}

// The stat row shows "-" for both items. The order of the text ops also matters here: the name is
// drawn first and the item row's description second.
TEST_F(PanelsTest, PropertyAndAccessoriesShowOnlyADash) {
    for (const char* name : {"甘粉商事株", "赤いスカーフ"}) {
        SCOPED_TRACE(name);
        const std::vector<DrawOp> ops = DrawItem(name);
        EXPECT_EQ(RightAt(ops, 438, 210), "-");
        EXPECT_EQ(ops.front().text, name);
        EXPECT_EQ(ops[1].text, FindItemRow(name)->description);
    }
}

TEST_F(PanelsTest, TheEntryPanelShowsADashForWhatKeepsForEver) {
    FoodDef& sugar = *FindFoodDef("砂糖");
    // The value 12.7 tells rounding apart from truncation: the panel shows "12", so the fraction
    // is dropped.
    sugar.familiarity = 12.7f;
    struct Case {
        int days;
        const char* shown;
        bool unit;
    };
    // A limit of 998 days shows the number with the " 日" unit. Any limit of 999 or more shows "-"
    // and no unit.
    const Case kCases[] = {{998, "998", true}, {999, "-", false}, {5000, "-", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.days);
        sugar.days_limit = c.days;
        const std::vector<DrawOp> ops = DrawEntry("砂糖");
        EXPECT_EQ(ops.front().text, "砂糖");
        EXPECT_EQ(RightAt(ops, 438, 210), std::to_string(sugar.price));
        EXPECT_EQ(RightAt(ops, 438, 270), "12");
        EXPECT_TRUE(Find(ops, "賞味期限"));
        EXPECT_EQ(RightAt(ops, 438, 290), c.shown);
        EXPECT_EQ(Find(ops, " 日").has_value(), c.unit);
    }
}

}  // namespace

namespace {

using namespace shops_test;

// The panel's title line in the last drawn frame, or "" without a panel.
std::string PanelTitle(const DrawRecorder& recorder) {
    // The first text op at (310, 165) is taken as the title.
    for (const DrawOp& op : recorder.OfKind(DrawOp::Kind::Text))
        if (op.x == 310 && op.y == 165) return op.text;
    return "";
}

TEST_F(ShopsTest, TheShopsAndTheEquipmentShowThePanelOfTheRowUnderTheCursor) {
    SetMoney(100000);
    game.world().goods_in_use = 4;
    game.screens().Push(kScreenFoodShop);
    // Moving the cursor onto row 1 of this store's list shows the panel for milk.
    world.Tap(kDown);
    EXPECT_EQ(PanelTitle(world.recorder), "ミルク");
    game.screens().Pop();

    // The tool shop, walked into from the street, sells its two lists as one.
    game.screens().Push(kScreenShopList);
    // Row 4 of the shop list opens the tool shop. Its rows are checked against the item goods list
    // that goods_in_use selects.
    DecideRow(4);
    ASSERT_EQ(game.screens().id(), kScreenToolShop);
    const std::vector<CItem*>& tools = game.world().item_goods[game.world().goods_in_use];
    ASSERT_GE(tools.size(), 2u);
    world.Tap(kDown);
    EXPECT_EQ(PanelTitle(world.recorder), tools[1]->GetName());
    game.screens().Pop();
    // Two pops are needed here: one for the tool shop and one for the shop list under it.
    game.screens().Pop();

    // The equipment's first slot wears the new game's apron.
    game.screens().Push(kScreenEquipment);
    world.Frames(1);
    EXPECT_EQ(PanelTitle(world.recorder), "エプロン");
    // An empty slot shows nothing.
    game.state().equipped[kEquipClothing].reset();
    world.Frames(1);
    EXPECT_EQ(PanelTitle(world.recorder), "");
}

}  // namespace

/*
 * Lists the daily-cycle events with the Story scenes that play them, and registers the opening
 * dish as a required dish.
 */
#include "events/day/opening_dish.h"
#include "events/runtime/story_event.h"
#include "events/story_table.h"
#include "game/main/required_names.h"

namespace {

// The array lives at namespace scope, so the rows DayScenes hands out stay valid for the whole
// program.
constexpr Story::StorySceneRow kDayScenes[] = {
    {StoryEvent::kMorning, &Story::MorningEvent},
    {StoryEvent::kNight, &Story::NightEvent},
    {StoryEvent::kExpandShop, &Story::ExpandShopEvent},
    {StoryEvent::kDiscardIngredients, &Story::DiscardIngredientsEvent},
    {StoryEvent::kSave, &Story::SaveEvent},
    {StoryEvent::kFatigue, &Story::FatigueEvent},
    {StoryEvent::kWakeAfterCollapse, &Story::WakeAfterCollapseEvent},
    {StoryEvent::kMorningRoutine, &Story::MorningRoutineEvent},
    {StoryEvent::kMonthlyReport, &Story::MonthlyReportEvent},
};

}  // namespace

StorySceneRows DayScenes() { return kDayScenes; }

void AddDayNames(RequiredNames& names) { names.AddFood(kOpeningDish, FoodRole::kDish); }

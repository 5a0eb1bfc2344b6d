/*
 * Registers the foods the chain events need, and gives the table that pairs each chain event with
 * the Story scene that plays it.
 */
#include "events/chains/chain_foods.h"
#include "events/runtime/story_event.h"
#include "events/story_table.h"
#include "game/main/required_names.h"

void AddChainNames(RequiredNames& names) {
    // kBarmement is recorded as an ingredient, and the other two foods as dishes.
    names.AddFood(kBarmement, FoodRole::kIngredient);
    names.AddFood(kLasagna, FoodRole::kDish);
    names.AddFood(kMemorial, FoodRole::kDish);
}

StorySceneRows ChainScenes() {
    // The array is static so the rows handed back stay valid after the call returns.
    static const Story::StorySceneRow kRows[] = {
        {StoryEvent::kBromusCherryVisit, &Story::BromusCherryVisitEvent},
        {StoryEvent::kCherryIllVisit, &Story::CherryIllVisitEvent},
        {StoryEvent::kCherryLost, &Story::CherryLostEvent},
        {StoryEvent::kBromusSearch, &Story::BromusSearchEvent},
        {StoryEvent::kCherryFound, &Story::CherryFoundEvent},
        {StoryEvent::kTasteKingCounsel, &Story::TasteKingCounselEvent},
        {StoryEvent::kNarfRumour, &Story::NarfRumourEvent},
        {StoryEvent::kNarfLasagna, &Story::NarfLasagnaEvent},
        {StoryEvent::kNarfRequest, &Story::NarfRequestEvent},
        {StoryEvent::kMysteryBag, &Story::MysteryBagEvent},
        {StoryEvent::kCompanyFounding, &Story::CompanyFoundingEvent},
    };
    return kRows;
}

/*
 * Lists the visitor rows of the story table, pairing each event with the Story coroutine that
 * plays it. The four merchant rows all lead into MerchantEvent with different trades.
 */
#include "events/runtime/story_event.h"
#include "events/story_table.h"

StorySceneRows VisitorScenes() {
    static const Story::StorySceneRow kRows[] = {
        {StoryEvent::kNeighbourGift, &Story::NeighbourGiftEvent},
        {StoryEvent::kOddOrderCustomer, &Story::OddOrderCustomerEvent},
        {StoryEvent::kTasteKingVisit, &Story::TasteKingVisitEvent},
        {StoryEvent::kMountMailVisit, &Story::MountMailVisitEvent},
        {StoryEvent::kRagoAdvertising, &Story::RagoAdvertisingEvent},
        {StoryEvent::kMerchantRareGoods, &Story::MerchantRareGoodsEvent},
        {StoryEvent::kMerchantBeans, &Story::MerchantBeansEvent},
        {StoryEvent::kMerchantLuckyGoods, &Story::MerchantLuckyGoodsEvent},
        {StoryEvent::kMerchantPans, &Story::MerchantPansEvent},
    };
    // kRows is static, so whatever is returned may keep referring to it after the call.
    return kRows;
}

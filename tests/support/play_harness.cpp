/*
 * Drives the whole game headlessly, one simulated frame at a time, for tests. The constructor
 * points the backend at the game and data folders, installs a draw recorder and runs the app once
 * so its start-up queue is handled. Each Frame clears the recorded draws, advances the backend
 * clock and pumps queued window messages into the app. The input helpers therefore hold or post
 * keys and mouse buttons and then run frames. The queries read the mediator, the message window
 * and the running lists. The RunUntil helpers poll a condition between frames and fail with
 * Report(), which describes the screen stack, message and rows.
 */
#include "tests/support/play_harness.h"

#include <sstream>

#include "engine/common/sjis.h"
#include "engine/common/system.h"
#include "engine/framework/game_mediator.h"
#include "engine/framework/mouse_event.h"
#include "engine/graphics/direct_graphics.h"
#include "events/story.h"
#include "game/economy/item_table.h"
#include "game/economy/owned_items.h"
#include "game/food/food_def.h"
#include "game/main/screen_ids.h"
#include "game/rules/pantry.h"
#include "platform/virtual_keys.h"

namespace play_test {

namespace {

// The keys the input device always reads for each virtual button, beside the configured ones.
constexpr int kButtonKeys[] = {
    platform::vk::kUp,     platform::vk::kDown,    platform::vk::kLeft,    platform::vk::kRight,
    platform::vk::kReturn, platform::vk::kNumpad2, platform::vk::kNumpad3, platform::vk::kNumpad4};
// Each Frame advances the backend clock by this much, so 50 frames make one second of game time.
constexpr unsigned kFrameMs = 20;
// Wheel posts notches times this as the delta, so Wheel(2) posts 240 and Wheel(-1) posts -120.
constexpr int kWheelNotch = 120;
// A list's cursor is moved one row per press; past this many the row cannot be reached.
constexpr int kMaxCursorSteps = 200;

// Game text is CP932; converting it to UTF-8 lets tests compare it with their u8 literals.
std::string Utf8Of(const std::string& cp932) { return sjis::ToUtf8(cp932); }

// The running lists of the current component, top-most first.
std::vector<CSelectEvent*> RunningLists(CQZGameMediator& mediator) {
    // For the main game the order is the choice window, then the list window, then the select
    // window. A novel component has only its select window, and any other component yields no
    // lists.
    std::vector<CSelectEvent*> lists;
    CQZGameComponent* current = mediator.GetCurrentComponent();
    if (auto* game = dynamic_cast<CVemuComp*>(current)) {
        lists = {&game->stage().choice_window(), &game->stage().list_window(),
                 &game->select_window()};
    } else if (auto* novel = dynamic_cast<CQZNVLComponent*>(current)) {
        lists = {&novel->select_window()};
    }
    // Lists that are not running are dropped, and the remaining ones keep their top-most-first
    // order.
    std::erase_if(lists, [&mediator](CSelectEvent* list) { return !mediator.IsRunning(list); });
    return lists;
}

// Returns the first enabled row whose CP932 label matches exactly, so Choose never aims at a
// disabled row. It returns -1 when the list has no entries or no such row.
int RowOf(const CSelectEvent& list, const std::string& label) {
    const MenuEntry* entries = list.GetEntries();
    for (int i = 0; entries && i < list.GetCount(); ++i)
        if (entries[i].enabled && entries[i].label == label) return i;
    return -1;
}

}  // namespace

// Copies each food's name and amount in the pantry's own order.
PantryRows PantryRowsOf(const Pantry& pantry) {
    PantryRows rows;
    for (const auto& food : pantry) rows.emplace_back(food->name, food->amount);
    return rows;
}

PlayHarness::PlayHarness() : PlayHarness(VEMU_GAME_DIR) {}

PlayHarness::PlayHarness(const std::string& game_folder)
    : PlayHarness(game_folder, [](platform::headless::HeadlessBackend&) {}) {}

// The game folder is set before prepare so that prepare can change it. The data folder is set
// after prepare, so it always points at data_. The recorder is attached before InitInstance so
// that start-up drawing is recorded too.
PlayHarness::PlayHarness(const std::string& game_folder,
                         const std::function<void(platform::headless::HeadlessBackend&)>& prepare) {
    backend.services().folders.game = game_folder;
    prepare(backend);
    backend.services().folders.data = data_.path();
    app_ = std::make_unique<CVemuApp>();
    app_->runtime().graphics.SetDrawRecorder(&recorder_);
    app_->InitInstance();
    // Run starts the game and handles what is queued; the headless queue then runs dry.
    app_->Run();
}

// The recorder is detached before the app is destroyed, and the app is destroyed inside this body,
// before any member of the harness is torn down.
PlayHarness::~PlayHarness() {
    app_->runtime().graphics.SetDrawRecorder(nullptr);
    app_.reset();
}

// The game component is found by name and dereferenced, so callers need it to exist.
CVemuComp& PlayHarness::game() const {
    return *dynamic_cast<CVemuComp*>(mediator().FindComponent(CVemuComp::kName));
}

CTitleComp& PlayHarness::title() const {
    return *dynamic_cast<CTitleComp*>(mediator().FindComponent(CTitleComp::kName));
}

// Hands every queued message to the app's frame until the queue is empty, without advancing the
// clock.
void PlayHarness::Pump() {
    platform::Message message;
    while (backend.window.GetMessage(message)) app_->frame()->OnMessage(message);
}

// The draw list is cleared first, so Texts() reports only what this frame drew.
void PlayHarness::Frame() {
    recorder_.Clear();
    backend.clock.Advance(kFrameMs);
    Pump();
    ++frames_run_;
}

void PlayHarness::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

void PlayHarness::SetPixels(bool pixels) { app_->runtime().graphics.SetNullTarget(!pixels); }

void PlayHarness::Seed(unsigned seed) { Srand(seed); }

// The button index selects a key from kButtonKeys, so it must lie within that table's eight
// entries.
void PlayHarness::Hold(Button button, bool held) {
    backend.window.HoldKey(kButtonKeys[button], held);
}

// Runs frames + 1 frames in all: the button is held for `frames` frames and then released over one
// more.
void PlayHarness::Press(Button button, int frames) {
    Hold(button, true);
    Frames(frames);
    Hold(button, false);
    Frame();
}

// Both the press and the release are made before any frame runs, and then two frames let the app
// handle them.
void PlayHarness::Tap(Button button) {
    Hold(button, true);
    Hold(button, false);
    Frames(2);
}

void PlayHarness::TapClick(int which) {
    backend.window.HoldMouseButton(which, true);
    backend.window.HoldMouseButton(which, false);
    Frames(2);
}

// The key message is handled at once, with no frame and no clock advance.
void PlayHarness::PressKey(int virtual_key) {
    backend.window.PostMessage(platform::Message::MakeKey(virtual_key));
    Pump();
}

void PlayHarness::MovePointer(int x, int y) { backend.window.SetCursorPos({x, y}); }

void PlayHarness::Click(int which, int frames) {
    backend.window.HoldMouseButton(which, true);
    Frames(frames);
    backend.window.HoldMouseButton(which, false);
    Frame();
}

void PlayHarness::Wheel(int notches) {
    backend.window.PostMessage(platform::Message::MakeWheel(notches * kWheelNotch));
    Pump();
}

// Returns an empty name rather than null when no component is current.
const char* PlayHarness::CurrentComponent() const {
    const CQZGameComponent* current = mediator().GetCurrentComponent();
    return current ? current->GetName() : "";
}

// Any nonzero transition mode counts as a switch in progress.
bool PlayHarness::Switching() const { return mediator().GetTransitionMode() != 0; }

std::vector<std::string> PlayHarness::Texts() const {
    std::vector<std::string> out;
    for (const DrawOp& op : recorder_.OfKind(DrawOp::Kind::Text)) out.push_back(Utf8Of(op.text));
    return out;
}

std::string PlayHarness::Message() const { return Utf8Of(game().message_output().GetText()); }

bool PlayHarness::MessageWaiting() const {
    // Whoever showed it, a screen or a scene, waits on it through the window's handle.
    CMessageOutEvent& window = game().message_output();
    const WaitHandle* reader = window.wait_handle();
    // A message counts as waiting only when the window has a wait handle, that handle is in
    // kWaiting, and the window itself is running.
    return reader && reader->state == WaitHandle::kWaiting && mediator().IsRunning(&window);
}

// Rows come from every running list, top-most first. Disabled rows carry a " (disabled)" suffix,
// so an exact label comparison never matches them.
std::vector<std::string> PlayHarness::ChoiceRows() const {
    std::vector<std::string> rows;
    for (const CSelectEvent* list : RunningLists(mediator())) {
        const MenuEntry* entries = list->GetEntries();
        for (int i = 0; entries && i < list->GetCount(); ++i)
            rows.push_back(Utf8Of(entries[i].label) + (entries[i].enabled ? "" : " (disabled)"));
    }
    return rows;
}

// Produces, for example, "after 120 frames, component X, screen 5, stack [1/0, 5/2]", followed by
// the message and the running rows. Each stack entry shows its id and saved cursor.
std::string PlayHarness::Report() const {
    const CVemuComp& game = this->game();
    std::ostringstream out;
    out << "after " << frames_run_ << " frames, component " << CurrentComponent()
        << (Switching() ? " (switching)" : "") << ", screen " << game.screens().id() << ", stack [";
    const char* separator = "";
    for (const ScreenEntry& entry : game.screens().entries()) {
        out << separator << entry.id << "/" << entry.saved_cursor;
        separator = ", ";
    }
    out << "]\n  message: \"" << Message() << "\"\n  rows:";
    const std::vector<std::string> rows = ChoiceRows();
    if (rows.empty()) out << " (no list running)";
    for (const std::string& row : rows) out << "\n    " << row;
    return out.str();
}

// The condition is checked limit + 1 times with limit frames between checks. A limit of 0 checks
// once and runs no frame.
template <typename Done>
testing::AssertionResult PlayHarness::RunUntil(Done done, int limit, const std::string& what) {
    for (int i = 0; i <= limit; ++i) {
        if (done()) return testing::AssertionSuccess();
        if (i < limit) Frame();
    }
    return testing::AssertionFailure()
           << "no " << what << " within " << limit << " frames; " << Report();
}

testing::AssertionResult PlayHarness::RunUntilComponent(const char* name, int limit) {
    return RunUntil([&] { return std::string(CurrentComponent()) == name; }, limit,
                    std::string("component ") + name);
}

// The screen must be both the current id and the top entry of the stack, and the game must be the
// current component.
testing::AssertionResult PlayHarness::RunUntilScreen(int screen, int limit) {
    return RunUntil(
        [&] {
            const CVemuComp& g = game();
            return std::string(CurrentComponent()) == CVemuComp::kName &&
                   g.screens().id() == screen && !g.screens().entries().empty() &&
                   g.screens().entries().back().id == screen;
        },
        limit, "screen " + std::to_string(screen) + " on top");
}

testing::AssertionResult PlayHarness::RunUntilMessage(const char8_t* text, int limit) {
    // The UTF-8 text is converted to CP932 and found anywhere in the message, so a leading part of
    // a line is enough.
    const std::string wanted = Sjis(text);
    return RunUntil(
        [&] { return game().message_output().GetText().find(wanted) != std::string::npos; }, limit,
        "message with \"" + testing_support::Utf8(text) + "\"");
}

// Stops at the first failing step. Success also waits for the fade into the game to finish, so the
// caller's first input is not lost in the transition.
testing::AssertionResult PlayHarness::StartOnMainCommands() {
    if (auto started = NewGame(); !started) return started;
    SkipOpening();
    if (auto shown = RunUntilScreen(kScreenMainCommands); !shown) return shown;
    return RunUntil([&] { return !Switching(); }, kFrameLimit, "the fade into the game over");
}

testing::AssertionResult PlayHarness::ReadUntilRow(const char8_t* row, int limit) {
    const std::string wanted = testing_support::Utf8(row);
    for (int i = 0; i < limit; ++i) {
        for (const std::string& shown : ChoiceRows())
            if (shown == wanted) return testing::AssertionSuccess();
        // A waiting message is read with a full press; anything else only gets a frame before the
        // rows are looked at again.
        if (game().message_output().IsWaiting())
            Press(kDecide);
        else
            Frame();
    }
    return testing::AssertionFailure() << "no row " << wanted << "; " << Report();
}

testing::AssertionResult PlayHarness::Choose(const char8_t* label, int limit) {
    const std::string wanted = Sjis(label);
    const std::string what = "row \"" + testing_support::Utf8(label) + "\"";
    CSelectEvent* list = nullptr;
    int row = -1;
    testing::AssertionResult shown = RunUntil(
        [&] {
            // Lists are searched top-most first, so a matching row in the choice window wins over
            // one in the list window.
            for (CSelectEvent* running : RunningLists(mediator()))
                if ((row = RowOf(*running, wanted)) >= 0) {
                    list = running;
                    return true;
                }
            return false;
        },
        limit, what + " in a running list");
    if (!shown) return shown;
    // A list may open with its cursor hidden; a direction press brings it back.
    if (!list->IsCursorShown()) Press(kUp);
    for (int step = 0; step < kMaxCursorSteps && mediator().IsRunning(list); ++step) {
        if (!list->IsCursorShown())
            return testing::AssertionFailure()
                   << "the cursor of the list with " << what << " stays hidden; " << Report();
        const int at = list->GetIndex();
        if (at == row) break;
        Press(at < row ? kDown : kUp);
    }
    if (!mediator().IsRunning(list) || list->GetIndex() != row)
        return testing::AssertionFailure()
               << "the cursor did not reach " << what << "; " << Report();
    // The decide ends the list, which its owner may start again at once with new rows; a list
    // that ran on through both frames of the press did not take it.
    const int frames_before = list->frame_count();
    Press(kDecide);
    if (mediator().IsRunning(list) && list->frame_count() == frames_before + 2)
        return testing::AssertionFailure()
               << "the list did not take the decide on " << what << "; " << Report();
    return testing::AssertionSuccess();
}

// Waits for the title, chooses はじめから, and succeeds only once the main game is current and has run
// at least one frame.
testing::AssertionResult PlayHarness::NewGame() {
    testing::AssertionResult title = RunUntilComponent(CTitleComp::kName);
    if (!title) return title;
    // A decide press shows the menu without waiting for the logo to open.
    Press(kDecide);
    testing::AssertionResult chosen = Choose(u8"はじめから");
    if (!chosen) return chosen;
    return RunUntil(
        [&] {
            return std::string(CurrentComponent()) == CVemuComp::kName &&
                   game().view().frame_counter() >= 1;
        },
        kFrameLimit, "first frame of the main game");
}

// Drops any scene in progress, clears first, and pops screens until the main commands are on top
// or only one screen is left.
void PlayHarness::SkipOpening() {
    CVemuComp& g = game();
    g.story().Reset();
    g.state().first = 0;
    while (g.screens().entries().size() > 1 && g.screens().id() != kScreenMainCommands)
        g.screens().Pop();
}

// Sets the actual and shown money to the same value and also writes it to the mediator's "money"
// value.
void PlayHarness::SetMoney(int money) {
    state().money = state().shown_money = money;
    mediator().SetValue("money", money, true);
}

// Replaces the whole clock at once; the values are not checked.
void PlayHarness::SetDate(int year, int month, int day, int hour, int minute) {
    state().clock = GameClock{year, month, day, hour, minute};
}

// A name missing from the catalogue is recorded as a non-fatal failure, and the call returns null
// so the test goes on.
Food* PlayHarness::AddToPantry(const char8_t* name, float amount) {
    FoodDef* def = FindFoodDef(Sjis(name));
    EXPECT_NE(def, nullptr) << testing_support::Utf8(name) << " is not in the catalogue";
    return def ? AddFood(kitchen(), def, amount) : nullptr;
}

MenuDish* PlayHarness::AddToMenu(const char8_t* name, float amount) {
    FoodDef* def = FindFoodDef(Sjis(name));
    EXPECT_NE(def, nullptr) << testing_support::Utf8(name) << " is not in the catalogue";
    if (!def) return nullptr;
    // The Food built here lives only as long as this call. The returned dish is owned by the
    // kitchen's menu.
    const std::unique_ptr<Food> food = Food::FromDef(def);
    kitchen().menu.push_back(std::make_unique<MenuDish>(*food, amount));
    return kitchen().menu.back().get();
}

CItem* PlayHarness::AddToBag(const char8_t* name, int count) {
    const std::string item = Sjis(name);
    EXPECT_NE(FindItemRow(item), nullptr) << testing_support::Utf8(name) << " is no item";
    // The item is given first and then looked up by name in the mediator's items, so the returned
    // item is the one now in the bag.
    GiveItem(game().state(), game().mediator().items(), item, count);
    return mediator().items().GetItemAt(mediator().items().FindItemIndex(item.c_str()));
}

CItem* PlayHarness::Wear(int slot, const char8_t* name) {
    // Whatever was worn in the slot is replaced by a newly created item.
    auto& worn = state().equipped[static_cast<std::size_t>(slot)];
    worn = CreateItemByName(Sjis(name));
    EXPECT_NE(worn, nullptr) << testing_support::Utf8(name) << " is no item";
    return worn.get();
}

void PlayHarness::OpenPlace(int place, bool open) {
    state().place_flags[static_cast<std::size_t>(place)] = open ? 1 : 0;
}

void PlayHarness::SetShare(int share, bool owned) {
    state().share_flags[static_cast<std::size_t>(share)] = owned ? 1 : 0;
}

void PlayHarness::SetStoryStage(int stage) { state().story_stage = stage; }

void PlayHarness::SetContestsWon(int contests) { state().contests_won = contests; }

void PlayHarness::ShowScreen(int screen) {
    CVemuComp& g = game();
    // On an empty stack the main commands are pushed underneath first, so popping the shown screen
    // returns to them.
    if (g.screens().entries().empty() && screen != kScreenMainCommands)
        g.screens().Push(kScreenMainCommands);
    g.screens().Push(screen);
}

}  // namespace play_test

/*
 * Checks, before the game starts, that the game folder, its data and resource folders, its data
 * files and a Japanese font are all there, and gathers every problem into one error dialog.
 * MissingGameFiles looks first for the game folder itself and, when that is absent, reports only
 * the places tried. Otherwise it checks the two folders and then the data files inside the data
 * folder. CheckBeforeStart joins those lines with the font check and returns false after showing
 * the dialog, so that the caller can stop before anything loads.
 */
#include "game/shell/game_folder.h"

#include "engine/common/game_path.h"
#include "engine/common/sjis.h"
#include "game/data/data_files.h"
#include "platform/platform.h"

namespace {

constexpr const char* kDataFolder = "dat";
constexpr const char* kResourceFolder = "res";
// These names go through gamepath::Resolve just as the folders do, so they are checked where the
// game will read them.
constexpr const char* kDataFiles[] = {kRecipeFileName, kBonusFileName};

// What the player can do about it: the commands the README gives.
constexpr const char* kHowToMake =
    "ゲームのフォルダを作るには、ソースのフォルダで ./build.sh play を実行してください。\n"
    "インストールしたゲームなら、そのあと cmake --install build でインストールし直してください。";

constexpr const char* kNoJapaneseFont =
    "日本語のフォントがありません (fontconfig の知るフォントに、日本語を表示できるものが一つも"
    "ありません)。\n"
    "sudo apt-get install fonts-ipafont-gothic fonts-ipafont-mincho でインストールしてください。";

}  // namespace

std::vector<std::string> MissingGameFiles() {
    const platform::Folders& folders = platform::Current().folders;
    const std::string& game = folders.game;
    // An empty game folder skips this branch, and the resolved paths below are checked instead.
    if (!game.empty() && !platform::IsDirectory(game)) {
        // Each place looked in, so that a game run from its build folder is not sent to look
        // only where an installed one would be.
        std::vector<std::string> missing;
        // Tried places {A, B} and a chosen folder C give the lines "A/dat", "B/dat" and "C", with
        // nothing about the files inside.
        for (const std::string& tried : folders.game_tried) missing.push_back(tried + "/dat");
        missing.push_back(game);
        return missing;
    }
    std::vector<std::string> missing;
    for (const char* folder : {kDataFolder, kResourceFolder}) {
        const std::string path = gamepath::Resolve(folder);
        if (!platform::IsDirectory(path)) missing.push_back(path);
    }
    // When the data folder is missing, the folder's own line stands alone, instead of one more
    // line for each file in it.
    if (!platform::IsDirectory(gamepath::Resolve(kDataFolder))) return missing;
    for (const char* file : kDataFiles) {
        const std::string path = gamepath::Resolve(file);
        if (!platform::FileExists(path)) missing.push_back(path);
    }
    return missing;
}

bool MissingJapaneseFont() {
    const platform::FontFiles& fonts = platform::Current().fonts;
    // True only when the platform requires a font and found neither a mincho nor a gothic one.
    return fonts.required && fonts.mincho.empty() && fonts.gothic.empty();
}

bool CheckBeforeStart() {
    const std::vector<std::string> missing = MissingGameFiles();
    std::string text;
    if (!missing.empty()) {
        // One line per missing path, then the how-to text once, after all of them.
        for (const std::string& path : missing) text += path + sjis::ToUtf8(" がありません") + "\n";
        text += sjis::ToUtf8(kHowToMake);
    }
    if (MissingJapaneseFont()) {
        // A blank line separates the font problem from the file list when both are present.
        if (!text.empty()) text += "\n\n";
        text += sjis::ToUtf8(kNoJapaneseFont);
    }
    if (text.empty()) return true;
    // Returning false tells the caller not to start; returning true means that nothing was
    // missing.
    platform::Current().dialogs->ShowMessageBox(text, "Error", {});
    return false;
}

/*
 * Checks that a save slot's four part files belong together by keeping a seal file that records
 * each part's size and Tiger digest. ReadSeal and WriteSeal use the same encrypted layout: the
 * version, then a size and a digest for each part. ResolveSlot picks each part's final file, or
 * else its waiting file, whichever matches the seal. SettleSlot later moves needed waiting files
 * into place and deletes the other leftovers. Part indexes 0 to 3 follow the order scd, ssn, sse,
 * ssi throughout, and index 4 is the seal itself in PartLengthLimit.
 */
#include "game/saves/slot_seal.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/common/game_path.h"
#include "engine/data/item_bag.h"
#include "engine/data/qz_file.h"
#include "engine/data/shared_data.h"
#include "engine/data/tiger.h"
#include "game/data/file_key.h"
#include "game/saves/scd_file.h"

namespace {

// ReadSeal reports a seal with any other version as damaged, and WriteSeal writes this value
// first.
constexpr int kSealVersion = 1;

// The name inside its folder ("dat/scd00.sav" -> "scd00.sav").
std::string EntryOf(const std::string& name) { return name.substr(name.rfind('/') + 1); }

// The names a save of the slot may leave behind: the four waiting files, and the file layer's
// temporary files, by their names in the folder ("scd00.new.sav.tmp1a2b3c4d", "seal00.sav.tmp...",
// and "scd00.sav.tmp..." from versions of the game that wrote the slot's files in place).
struct Leftovers {
    // Entry i is set when the i-th name of SlotTemporaryNames().all() is present in the folder.
    std::array<bool, 4> waiting{};
    std::vector<std::string> temporary;  // names in the folder
    // The comparison with a value-initialised array is true when any waiting flag is set.
    bool any() const { return !temporary.empty() || waiting != std::array<bool, 4>{}; }
};

// Lists the scd file's folder only once and tests each entry against every stem. An entry counts
// as temporary only when it is a stem, then ".tmp", then at least one more character: for
// "scd00.sav" (9 characters) the entry must be longer than 13 characters, so a bare
// "scd00.sav.tmp" is not counted.
Leftovers FindLeftovers(int slot) {
    const SlotFiles final_names = SlotFileNames(slot), waiting = SlotTemporaryNames(slot);
    std::vector<std::string> stems;  // "scd00.sav", "scd00.new.sav", ...
    for (const std::string* name : final_names.all()) stems.push_back(EntryOf(*name));
    for (const std::string* name : waiting.all()) stems.push_back(EntryOf(*name));
    stems.push_back(EntryOf(SlotSealName(slot)));

    Leftovers found;
    for (const std::string& entry : gamepath::NamesBeside(final_names.scd)) {
        for (std::size_t i = 0; i < 4; ++i)
            if (entry == EntryOf(*waiting.all()[i])) found.waiting[i] = true;
        for (const std::string& stem : stems)
            if (entry.size() > stem.size() + 4 && entry.compare(0, stem.size(), stem) == 0 &&
                entry.compare(stem.size(), 4, ".tmp") == 0)
                found.temporary.push_back(entry);
    }
    return found;
}

FileFingerprint FingerprintOfBytes(const std::vector<std::uint8_t>& bytes) {
    FileFingerprint print;
    print.size = static_cast<std::int64_t>(bytes.size());
    CQZDG_TIGER tiger;
    tiger.Hash(bytes.data(), static_cast<unsigned>(bytes.size()), print.digest.data());
    return print;
}

}  // namespace

// Parts 0 to 3 are the slot's files in ResolveSlot's order, and part 4 is the seal. at() throws
// std::out_of_range for any part of 5 or more.
std::uint32_t PartLengthLimit(std::size_t part) {
    constexpr std::array<std::uint32_t, 5> kLimits = {
        kScdMaxFileBytes, CQZSharedData::kMaxFileBytes, CQZSharedData::kMaxFileBytes,
        CItemBag::kMaxFileBytes, kSealMaxLength};
    return kLimits.at(part);
}

// A part file may be eight bytes longer than its length limit, so a limit of 1000 allows 1008
// bytes.
std::int64_t PartMaxFileBytes(std::size_t part) {
    return 8 + static_cast<std::int64_t>(PartLengthLimit(part));
}

// The size is compared first, so that a file of another size is never read: however large it
// is, it is not the one sealed. Nor is a size no save of the part could write, whatever the seal
// says.
bool MatchesSeal(const std::string& name, std::size_t part, const FileFingerprint& sealed) {
    if (sealed.size < 0 || sealed.size > PartMaxFileBytes(part)) return false;
    const std::unique_ptr<platform::File> file = gamepath::Open(name, platform::File::Mode::Read);
    if (!file || file->Size() != sealed.size) return false;
    // The buffer holds exactly the sealed size, so a short read fails the match before any
    // hashing.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(sealed.size));
    return file->Read(bytes.data(), bytes.size()) == bytes.size() &&
           FingerprintOfBytes(bytes) == sealed;
}

// Reads at most max_bytes; when ReadAll fails, no fingerprint is returned rather than one of a
// partial read.
std::optional<FileFingerprint> FingerprintOf(const std::string& name, std::int64_t max_bytes) {
    std::vector<std::uint8_t> bytes;
    if (!gamepath::ReadAll(name, bytes, static_cast<std::size_t>(max_bytes))) return std::nullopt;
    return FingerprintOfBytes(bytes);
}

// Returns kAbsent only when no seal file exists. Any failure to open, a wrong version, a negative
// size, a short digest, trailing bytes or a bad cipher result gives kDamaged, and out may then be
// partly filled.
SealState ReadSeal(int slot, SlotSeal& out) {
    const std::string name = SlotSealName(slot);
    if (!gamepath::Exists(name)) return SealState::kAbsent;
    CQZFile file;
    file.SetLengthLimit(kSealMaxLength);
    if (!file.Open(name.c_str(), CQZFile::kRead, vemu::kFileKey.data())) return SealState::kDamaged;
    int version = 0;
    // Once read is false, the && stops every later read, but the loop still stores size, which
    // stays -1.
    bool read = file.ReadInt(&version) && version == kSealVersion;
    for (FileFingerprint& print : out) {
        int size = -1;
        int delivered = 0;
        read = read && file.ReadInt(&size) && size >= 0 &&
               file.Read(print.digest.data(), static_cast<int>(print.digest.size()), &delivered) &&
               delivered == static_cast<int>(print.digest.size());
        print.size = size;
    }
    // Trailing bytes after the last fingerprint make the seal damaged.
    read = read && file.Remaining() == 0;
    file.Close();
    return read && file.Result() == kCipherOk ? SealState::kGood : SealState::kDamaged;
}

// Writes the layout that ReadSeal expects. It returns true only when every write succeeded and the
// cipher result after Close is kCipherOk.
bool WriteSeal(int slot, const SlotSeal& seal) {
    CQZFile file;
    file.Open(SlotSealName(slot).c_str(), CQZFile::kWrite, vemu::kFileKey.data());
    bool written = file.WriteInt(kSealVersion);
    for (const FileFingerprint& print : seal)
        written = written && file.WriteInt(static_cast<int>(print.size)) &&
                  file.Write(print.digest.data(), static_cast<unsigned>(print.digest.size()));
    file.Close();
    return written && file.Result() == kCipherOk;
}

std::optional<SlotFiles> ResolveSlot(int slot) {
    SlotFiles files = SlotFileNames(slot);
    SlotSeal seal;
    const SealState state = ReadSeal(slot, seal);
    // When there is no seal, the final names are returned unchecked.
    if (state == SealState::kAbsent) return files;
    if (state == SealState::kDamaged) return std::nullopt;
    const SlotFiles waiting = SlotTemporaryNames(slot);
    // These pointers alias fields of files, so assigning through them changes the SlotFiles that
    // is returned.
    std::array<std::string*, 4> chosen = {&files.scd, &files.ssn, &files.sse, &files.ssi};
    for (std::size_t i = 0; i < 4; ++i) {
        // The final file is preferred, and the waiting file is used only when it matches the seal.
        // If neither matches, the slot cannot be resolved.
        if (MatchesSeal(*chosen[i], i, seal[i])) continue;
        if (!MatchesSeal(*waiting.all()[i], i, seal[i])) return std::nullopt;
        *chosen[i] = *waiting.all()[i];
    }
    return files;
}

bool SettleSlot(int slot, std::string* stuck) {
    const Leftovers leftovers = FindLeftovers(slot);
    // When nothing is left over, the seal is not read at all.
    if (!leftovers.any()) return true;
    const SlotFiles final_names = SlotFileNames(slot), waiting = SlotTemporaryNames(slot);
    SlotSeal seal;
    // An absent or damaged seal leaves sealed false, so every waiting file is then removed.
    const bool sealed = ReadSeal(slot, seal) == SealState::kGood;
    bool settled = true;
    bool moved = false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!leftovers.waiting[i]) continue;
        const std::string& from = *waiting.all()[i];
        const std::string& to = *final_names.all()[i];
        // A waiting file is renamed only when the final file fails the seal and the waiting file
        // passes it.
        const bool needed = sealed && !MatchesSeal(to, i, seal[i]) && MatchesSeal(from, i, seal[i]);
        if (!needed) {
            gamepath::Remove(from);
        } else if (gamepath::Rename(from, to)) {
            moved = true;
        } else {
            settled = false;
            // When several renames fail, stuck keeps the last one.
            if (stuck) *stuck = from;
        }
    }
    for (const std::string& entry : leftovers.temporary)
        gamepath::RemoveAbandonedBeside(final_names.scd, entry);
    // A file put in place must be there on the disk before a save writes a new one under the
    // name it waited under.
    if (!gamepath::SyncFolderOf(final_names.scd) && moved) {
        settled = false;
        if (stuck) *stuck = final_names.scd;
    }
    return settled;
}

/*
 * Keeps the program's resources in static tables and reads content files on request. File names
 * are checked by ContentFile, joined to the content root and read through DataDirectory; ParseJson
 * turns JSON text into documents, which LoadJson caches. Prefabs and factories arrive by
 * registration, and the header's templates work on the same tables. Lent tracks factory assets
 * weakly while KeepRecent holds the latest few strongly.
 */
#include "engine/resources/Resources.h"


#include "engine/files/DataDirectory.h"

namespace engine {
namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = "content";
    return root;
}

std::map<std::string, Prefab, std::less<>>& Prefabs() {
    static std::map<std::string, Prefab, std::less<>> prefabs;
    return prefabs;
}

std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>>& JsonCache() {
    static std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> cache;
    return cache;
}

}  // namespace

void Resources::SetContentRoot(const std::filesystem::path& root) {
    Root() = root;
    // Both caches are keyed by path without the root, so old entries would answer for the new
    // folder. Registered prefabs and assets stay.
    JsonCache().clear();
    Records().clear();
}

const std::filesystem::path& Resources::contentRoot() { return Root(); }

std::filesystem::path Resources::FileFor(std::string_view path) { return Root() / (std::string(path) + ".json"); }

// Judges the name by its text alone, without touching the disk, so a returned path may not exist.
// `error` is written only on refusal.
std::optional<std::filesystem::path> Resources::ContentFile(std::string_view relative, std::string& error) {
    auto refuse = [&](std::string_view why) -> std::optional<std::filesystem::path> {
        std::string shown;
        for (const char c : relative) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        error = "content name \"" + shown + "\" is refused: " + std::string(why);
        return std::nullopt;
    };
    if (relative.empty()) return refuse("it is empty");
    if (relative.find('\0') != std::string_view::npos) return refuse("it holds a NUL byte");
    // Outside Windows a backslash is an ordinary character, so the loop below would see "..\x" as
    // one harmless-looking part.
    if (relative.find('\\') != std::string_view::npos) return refuse("it holds a backslash");
    const std::filesystem::path name{std::string(relative)};
    // Joining an absolute path to the root would discard the root. The root name test also catches
    // "C:x", which Windows does not count as absolute.
    if (name.is_absolute() || name.has_root_name() || relative.front() == '/') return refuse("it is an absolute path, outside the content folder");
    for (const std::filesystem::path& part : name) {
        // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would end
        // up inside.
        if (part == "..") return refuse("it leaves the content folder");
    }
    return Root() / name;
}

std::optional<std::string> Resources::LoadText(std::string_view relativeFile) {
    std::string refused;
    const std::optional<std::filesystem::path> checked = ContentFile(relativeFile, refused);
    if (!checked) {
        Log::Error(refused);
        return std::nullopt;
    }
    const std::filesystem::path file = *checked;
    FileReadResult read = DataDirectory::ReadAll(std::filesystem::absolute(file));
    if (!read.ok) {
        if (read.notFound) {
            Log::Errorf("resource file \"{}\" was not found", file.string());
        } else {
            Log::Errorf("resource file \"{}\" could not be read: {}", file.string(), read.error);
        }
        return std::nullopt;
    }
    return std::move(read.data);
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    auto& cache = JsonCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const nlohmann::json> doc = ReadJson(path);
    // Failures are not cached, so a later call tries the file again and logs again.
    if (doc) cache.emplace(std::string(path), doc);
    return doc;
}

std::shared_ptr<const nlohmann::json> Resources::ReadJson(std::string_view path) {
    std::string refused;
    if (!ContentFile(std::string(path) + ".json", refused)) {
        Log::Error(refused);
        return nullptr;
    }
    const std::filesystem::path file = FileFor(path);
    FileReadResult read = DataDirectory::ReadAll(std::filesystem::absolute(file));
    if (!read.ok) {
        if (read.notFound) {
            Log::Errorf("resource \"{}\" was not found ({} is missing)", path, file.string());
        } else {
            Log::Errorf("resource \"{}\" could not be read: {}", path, read.error);
        }
        return nullptr;
    }
    JsonDocument doc = ParseJson(read.data);
    if (!doc.ok()) {
        Log::Errorf("{}: {}", file.string(), doc.error);
        return nullptr;
    }
    return std::make_shared<const nlohmann::json>(std::move(doc.value));
}

// A replacement is assigned into the existing map entry, so a pointer from LoadPrefab stays valid
// and shows the new prefab.
void Resources::RegisterPrefab(std::string path, Prefab prefab) { Prefabs()[std::move(path)] = std::move(prefab); }

const Prefab* Resources::LoadPrefab(std::string_view path) {
    auto& prefabs = Prefabs();
    auto it = prefabs.find(path);
    if (it == prefabs.end()) {
        Log::Errorf("prefab \"{}\" was not found", path);
        return nullptr;
    }
    return &it->second;
}

bool Resources::HasPrefab(std::string_view path) { return Prefabs().find(path) != Prefabs().end(); }

// The key pairs the exact type with the path, so one path can serve several types and Find casts
// back to the type that was stored.
std::map<Resources::Key, std::shared_ptr<void>>& Resources::Assets() {
    static std::map<Key, std::shared_ptr<void>> assets;
    return assets;
}

std::map<Resources::Key, std::shared_ptr<const void>>& Resources::Records() {
    static std::map<Key, std::shared_ptr<const void>> records;
    return records;
}

// An entry can outlive its asset: Find then fails to lock it, asks the factories again and
// overwrites it.
std::map<Resources::Key, std::weak_ptr<void>>& Resources::Lent() {
    static std::map<Key, std::weak_ptr<void>> lent;
    return lent;
}

namespace {

// Strong references to the last lent assets asked for, newest first.
struct Recent {
    std::type_index type;
    std::string path;
    std::shared_ptr<void> asset;
};

std::vector<Recent>& RecentlyUsed() {
    static std::vector<Recent> recent;
    return recent;
}

}  // namespace

void Resources::KeepRecent(const Key& key, std::shared_ptr<void> asset) {
    std::vector<Recent>& recent = RecentlyUsed();
    const auto same = [&](const Recent& r) { return r.type == key.first && r.path == key.second; };
    if (!recent.empty() && same(recent.front())) return;
    // The `asset` parameter keeps the object alive while its old entry is erased and moved to the
    // front.
    std::erase_if(recent, same);
    recent.insert(recent.begin(), Recent{key.first, key.second, std::move(asset)});
    // One entry is added at most, so one removal restores the limit: a ninth asset drops the
    // oldest, which is destroyed unless held elsewhere.
    if (recent.size() > kRecentlyUsed) recent.pop_back();
}

// Find tries these in registration order, and a factory that returns nullptr passes the path to
// the next match.
std::vector<Resources::Factory>& Resources::Factories() {
    static std::vector<Factory> factories;
    return factories;
}

// The content root is kept. Shared assets held elsewhere survive, but pointers from LoadPrefab do
// not, and prefabs and factories must be registered again.
void Resources::Clear() {
    Factories().clear();
    Prefabs().clear();
    JsonCache().clear();
    Records().clear();
    Assets().clear();
    Lent().clear();
    RecentlyUsed().clear();
}

}  // namespace engine

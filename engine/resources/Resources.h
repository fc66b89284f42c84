#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/resources/JsonReader.h"

namespace engine {

/// Assets by resource path ("DataTable/ConfigFighter", "Characters/PLAYER", "UI/MenuAvatar/x"):
/// data records are read from the content directory's JSON (path + ".json"), prefabs and other
/// assets come from registries that the game's content fills at start-up. A missing resource
/// returns empty and logs one clear error naming the path.
class Resources {
public:
    /// How long what a factory made stays: for the whole run, or while something else holds it
    /// or it is among the kRecentlyUsed last asked for (large pictures drawn on demand: a few
    /// stay at hand, the rest are made again when asked for after the last holder let go).
    enum class FactoryKeep : std::uint8_t { Always, WhileUsed };
    static constexpr std::size_t kRecentlyUsed = 8;

    /// The folder holding the authored JSON (the repository's content/ by default).
    static void SetContentRoot(const std::filesystem::path& root);
    static const std::filesystem::path& contentRoot();

    /// The file for a name relative to the content root, or nothing with `error` set when the name
    /// could leave the content folder: empty, absolute, with a ".." part, a backslash or a NUL.
    /// Every name that reaches a file path (records, skeletons, content files) goes through it,
    /// since the names come from content tables that anyone can edit.
    static std::optional<std::filesystem::path> ContentFile(std::string_view relative, std::string& error);

    /// The text of a content file (path relative to the content root, without extension
    /// guessing). Empty optional and one error when it cannot be read.
    static std::optional<std::string> LoadText(std::string_view relativeFile);
    /// A parsed JSON document for a resource path (adds ".json"); cached.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);

    /// A record read strictly from "path.json" with T's from_json; cached per path.
    /// Field errors are logged with the file and field; the result is then empty.
    template <class T>
    static std::shared_ptr<const T> LoadRecord(std::string_view path);

    /// Registers a prefab under a resource path (replacing an older one).
    static void RegisterPrefab(std::string path, Prefab prefab);
    /// The prefab at this path, or nullptr (one error).
    static const Prefab* LoadPrefab(std::string_view path);
    static bool HasPrefab(std::string_view path);

    /// Registers any shared asset (sprites, clips, skeleton data) under a path.
    template <class T>
    static void Register(std::string path, std::shared_ptr<T> asset);
    /// The asset of type T at this path, or nullptr (one error).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);
    /// Like Load, without logging when absent.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view path);

    /// Makes assets of type T on the first Load or Find of a path starting with `prefix`
    /// (pictures drawn on demand, so that start-up does not pay for all of them). `make` gets the
    /// whole path and returns the asset, or nullptr when it has none for that path; what it makes
    /// is registered under the path, so it runs once per path (once per use with WhileUsed).
    template <class T>
    static void RegisterFactory(std::string prefix, std::function<std::shared_ptr<T>(std::string_view path)> make,
                                FactoryKeep keep = FactoryKeep::Always);

    /// Drops caches and registries (a new game or a test).
    static void Clear();

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& Assets();
    static std::map<Key, std::shared_ptr<const void>>& Records();
    // What WhileUsed factories made, held by others, and the last few of them asked for.
    static std::map<Key, std::weak_ptr<void>>& Lent();
    static void KeepRecent(const Key& key, std::shared_ptr<void> asset);
    struct Factory {
        std::type_index type;
        std::string prefix;
        std::function<std::shared_ptr<void>(std::string_view)> make;
        FactoryKeep keep;
    };
    static std::vector<Factory>& Factories();
    static std::filesystem::path FileFor(std::string_view path);
    // The parsed document of "path.json", not cached; null with one error.
    static std::shared_ptr<const nlohmann::json> ReadJson(std::string_view path);
};

template <class T>
std::shared_ptr<const T> Resources::LoadRecord(std::string_view path) {
    const Key key{std::type_index(typeid(T)), std::string(path)};
    auto& cache = Records();
    if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<const T>(it->second);
    // Read without keeping the document: the record is what stays.
    std::shared_ptr<const nlohmann::json> doc = ReadJson(path);
    if (!doc) return nullptr;
    try {
        auto record = std::make_shared<T>(doc->template get<T>());
        cache[key] = record;
        return record;
    } catch (const JsonFieldError& e) {
        Log::Errorf("{}: {}", FileFor(path).string(), e.what());
    } catch (const nlohmann::json::exception& e) {
        Log::Errorf("{}: {}", FileFor(path).string(), e.what());
    } catch (const std::exception& e) {
        // A record's own checks (a table's key column) may throw their own errors.
        Log::Errorf("{}: {}", FileFor(path).string(), e.what());
    }
    return nullptr;
}

template <class T>
void Resources::Register(std::string path, std::shared_ptr<T> asset) {
    Assets()[Key{std::type_index(typeid(T)), std::move(path)}] = std::move(asset);
}

template <class T>
std::shared_ptr<T> Resources::Find(std::string_view path) {
    auto& assets = Assets();
    Key key{std::type_index(typeid(T)), std::string(path)};
    if (auto it = assets.find(key); it != assets.end()) return std::static_pointer_cast<T>(it->second);
    if (auto it = Lent().find(key); it != Lent().end()) {
        if (std::shared_ptr<void> held = it->second.lock()) {
            KeepRecent(key, held);
            return std::static_pointer_cast<T>(held);
        }
    }
    for (std::size_t i = 0; i < Factories().size(); ++i) {
        if (Factories()[i].type != key.first || !path.starts_with(Factories()[i].prefix)) continue;
        // A copy: the factory may load other resources, or register more factories, meanwhile.
        const auto make = Factories()[i].make;
        const FactoryKeep keep = Factories()[i].keep;
        if (std::shared_ptr<void> made = make(path)) {
            if (keep == FactoryKeep::WhileUsed) {
                Lent()[key] = made;
                KeepRecent(key, made);
            } else {
                Assets()[key] = made;
            }
            return std::static_pointer_cast<T>(made);
        }
    }
    return nullptr;
}

template <class T>
void Resources::RegisterFactory(std::string prefix, std::function<std::shared_ptr<T>(std::string_view path)> make,
                                FactoryKeep keep) {
    Factories().push_back({std::type_index(typeid(T)), std::move(prefix),
                           [make = std::move(make)](std::string_view path) -> std::shared_ptr<void> { return make(path); },
                           keep});
}

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    std::shared_ptr<T> found = Find<T>(path);
    if (!found) Log::Errorf("resource \"{}\" was not found", path);
    return found;
}

}  // namespace engine

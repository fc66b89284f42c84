#pragma once

// Shared by the fuzz targets: a quiet log and a scratch data directory in memory-backed storage.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Log lines are expected by the thousand (every input is some damaged file): keep them off stderr.
inline void QuietLog() { engine::Log::SetStderrLevel(engine::LogLevel::Error); }

// A data directory of this process, emptied before every input so moved-aside files do not pile up.
class ScratchDataDirectory {
public:
    ScratchDataDirectory() {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        path_ = base / ("auraduel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_, ec);
        engine::DataDirectory::SetRoot(path_);
    }
    ~ScratchDataDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    void Empty() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }
    void Write(const std::string& name, std::string_view bytes) const {
        engine::DataDirectory::WriteAtomic(name, bytes);
    }

private:
    std::filesystem::path path_;
};

}  // namespace fuzz

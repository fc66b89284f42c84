#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace AFramework {

// An object that keeps itself in the save store under a name of its own.
class ISaveData {
public:
    virtual ~ISaveData() = default;
    // The record to store, as JSON.
    virtual nlohmann::json GetData() = 0;
    // The JSON text stored for this object last time, or the empty string when nothing was.
    virtual void SetData(const std::string& data) = 0;
    // Registers this object with the store (mandatory or optional set) under its name.
    virtual void RegisterSaveData() = 0;
};

}  // namespace AFramework

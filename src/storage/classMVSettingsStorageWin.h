#pragma once

#include "platform/system/Registry.h"
#include "storage/classMVSettingsStorageBase.h"

namespace pelmora {

/// The settings store in the user's registry, where a section is a key. A read that finds nothing leaves the
/// caller's variable as it was.
class TMVSettingsStorageWin final : public TMVSettingsStorageBase {
public:
    /// Puts the changes on the disk, or throws. The destructor does the same but cannot report a failure.
    void Flush() { registry_.Flush(); }

    bool OpenWrite(std::string_view section) override;
    bool OpenRead(std::string_view section) override;
    void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    bool ReadString(std::string_view section, std::string_view key, bool keepCase,
                    std::string& value) override;
    void WriteInteger(std::string_view section, std::string_view key, int value) override;
    bool ReadInteger(std::string_view section, std::string_view key, int& value) override;
    bool ReadBool(std::string_view section, std::string_view key, bool& value) override;
    void WriteFloat(std::string_view section, std::string_view key, double value) override;
    bool ReadFloat(std::string_view section, std::string_view key, double& value) override;
    bool ReadList(std::string_view section, TList& list) override;
    bool ReadListFixed(std::string_view section, TList& list) override;
    void WriteList(std::string_view section, const TList& list) override;
    bool EraseSection(std::string_view section) override;
    bool DeleteValue(std::string_view section, std::string_view key) override;
    bool SectionExists(std::string_view section) override;
    bool ValueExists(std::string_view section, std::string_view key) override;

private:
    void Write(std::string_view section, std::string_view key, TRegistry::TValue value);
    const TRegistry::TValue* Read(std::string_view section, std::string_view key);

    TRegistry registry_;
};

} // namespace pelmora

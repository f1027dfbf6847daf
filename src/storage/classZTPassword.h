#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora {

/// The password protection of a book, held as a 32-bit hash. It keeps out casual readers and no one else.
/// Blanks around a password never matter.
class TZTPassword {
public:
    /// 0 means that no password is set.
    std::int32_t Hash = 0;

    void Clear() { Hash = 0; }
    void RemovePassword() { Clear(); }
    bool HasPassword() const { return Hash != 0; }

    static bool IsLongEnough(std::string_view password);
    /// Throws unless the password is long enough.
    static void CheckLength(std::string_view password);
    /// The caller wipes the result.
    static std::string Salted(std::string_view password);
    /// Never 0.
    static std::int32_t HashPassword(std::string_view text);

    /// Throws for a short password, and the old one stays.
    void SetPassword(std::string_view password);
    bool Verify(std::string_view password) const;
    /// Like Verify, but anything passes while no password is set.
    bool CheckPassword(std::string_view password) const;
    /// Throws unless CheckPassword passes.
    void RequirePassword(std::string_view password) const;

    std::string AsHex() const;
    void SetFromHex(std::string_view text);
};

} // namespace pelmora

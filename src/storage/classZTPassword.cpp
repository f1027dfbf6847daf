#include "storage/classZTPassword.h"

#include "platform/system/Exception.h"
#include "platform/system/Text.h"
#include "storage/ZTStringUtil.h"

#include <array>
#include <cstdio>

namespace pelmora {

namespace {

constexpr std::size_t kMinLength = 6;
constexpr std::size_t kMaxHashedLength = 256;
constexpr std::string_view kSalt = "qz";
constexpr std::array<std::int64_t, 4> kWeights{251, 65521, 16777213, 1};
constexpr std::int64_t kModulus = 2147483647;

std::int32_t SaltedHash(std::string_view password)
{
    std::string salted = TZTPassword::Salted(Trim(password));
    const std::int32_t hash = TZTPassword::HashPassword(salted);
    WipeString(salted);
    return hash;
}

} // namespace

bool TZTPassword::IsLongEnough(std::string_view password)
{
    return Trim(password).size() >= kMinLength;
}

void TZTPassword::CheckLength(std::string_view password)
{
    if (!IsLongEnough(password))
        throw Exception("Error: Password has less than six positions");
}

std::string TZTPassword::Salted(std::string_view password)
{
    // Sized at once, as growing would leave an unwiped copy behind.
    std::string salted;
    salted.reserve(password.size() + kSalt.size());
    salted.append(password).append(kSalt);
    return salted;
}

std::int32_t TZTPassword::HashPassword(std::string_view text)
{
    text = Trim(text.substr(0, kMaxHashedLength));
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        sum += static_cast<unsigned char>(text[i]) * kWeights[i % kWeights.size()];
    return static_cast<std::int32_t>(sum % kModulus + 1);
}

void TZTPassword::SetPassword(std::string_view password)
{
    CheckLength(password);
    Hash = SaltedHash(password);
}

bool TZTPassword::Verify(std::string_view password) const
{
    return SaltedHash(password) == Hash;
}

bool TZTPassword::CheckPassword(std::string_view password) const
{
    return !HasPassword() || Verify(password);
}

void TZTPassword::RequirePassword(std::string_view password) const
{
    if (!CheckPassword(password))
        throw Exception("Error verifying password");
}

std::string TZTPassword::AsHex() const
{
    std::array<char, 9> digits{};
    std::snprintf(digits.data(), digits.size(), "%08X", static_cast<std::uint32_t>(Hash));
    return digits.data();
}

void TZTPassword::SetFromHex(std::string_view text)
{
    Hash = HexToInt(text);
}

} // namespace pelmora

#include "support/TempFolder.h"

#include "platform/system/Files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pelmora::test {

namespace {

void SetEnvironment(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}

} // namespace

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "pelmora-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name))
{
    if (const char* previous = std::getenv(name_.c_str()))
        previous_ = previous;
    SetEnvironment(name_, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    SetEnvironment(name_, previous_);
}

TempProgramFolder::TempProgramFolder()
{
    SetProgramFolder(Path());
}

TempProgramFolder::~TempProgramFolder()
{
    SetProgramFolder({});
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes).flush())
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace pelmora::test

#include "support/FakeOpener.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

namespace pelmora::test {

FakeOpener::FakeOpener(int exitCode)
{
    WriteBytes(folder_ / "calls", "");
    AddProgram("xdg-open", exitCode);
    AddProgram("lp", exitCode);
}

std::filesystem::path FakeOpener::AddProgram(std::string_view name, int exitCode) const
{
    // One line for each call, with a tab behind each word.
    const std::filesystem::path program = folder_ / name;
    WriteBytes(program, "#!/bin/sh\n"
                        R"sh(printf '%s\n' "$(printf '%s\t' "${0##*/}" "$@")" >> "${0%/*}/calls")sh"
                        "\nexit " +
                            std::to_string(exitCode) + "\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

std::vector<std::string> FakeOpener::NextCall()
{
    using namespace std::chrono;
    std::vector<std::string> words;
    for (const auto deadline = steady_clock::now() + 20s; steady_clock::now() < deadline;) {
        const std::string calls = ReadBytes(folder_ / "calls");
        if (static_cast<std::size_t>(std::ranges::count(calls, '\n')) > callsTaken_) {
            std::istringstream line(SplitLines(calls)[callsTaken_++]);
            for (std::string word; std::getline(line, word, '\t');)
                words.push_back(word);
            break;
        }
        std::this_thread::sleep_for(2ms);
    }
    return words;
}

} // namespace pelmora::test

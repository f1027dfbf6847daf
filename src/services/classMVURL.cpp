#include "services/classMVURL.h"

#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "platform/system/Text.h"
#include "services/ZTFileAndShellUtil.h"
#include "services/classMVDial.h"

#include <QApplication>

#include <algorithm>

namespace pelmora {

namespace {

constexpr std::string_view kSchemeEnd = "://";
constexpr std::size_t kShortestScheme = 3;
constexpr std::string_view kFilePrefix = "file://";
constexpr std::string_view kPhonePrefix = "phone://";
constexpr std::string_view kBarePrefixes[] = {"mailto:", "#", "ecmd:"};
constexpr const char* kVerbs[] = {"open", "edit", "print", "properties", "explore", "play", "openwith"};

std::size_t BarePrefixLength(std::string_view link)
{
    const auto prefix =
        std::ranges::find_if(kBarePrefixes, [&](auto text) { return StartsText(text, link); });
    return prefix == std::end(kBarePrefixes) ? 0 : prefix->size();
}

bool MayStart(const std::string& file, const std::string& params, const std::string& verb)
{
    return !StartsProgram(file, {.Verb = verb}) || (TMVURL::ConfirmRun && TMVURL::ConfirmRun(file, params));
}

void ShellOpenOrExplain(const std::string& target, const std::string& params, const char* verb)
{
    if (!MayStart(target, params, verb))
        return;
    std::string errorText;
    if (!ShellExecuteOrExplain(target, params, errorText, QApplication::activeWindow(), verb, ""))
        throw Exception(errorText);
}

TMVURL* Install()
{
    static TMVURL opener;
    ValueOpener = &opener;
    return &opener;
}

} // namespace

TMVURL* const LinkOpener = Install();

bool TMVURL::IsLink(std::string_view text) const
{
    text = Trim(text);
    const std::size_t schemeEnd = text.find(kSchemeEnd);
    return BarePrefixLength(text) > 0 ||
           (schemeEnd != std::string_view::npos && schemeEnd >= kShortestScheme);
}

bool TMVURL::IsLinkKind(std::string_view link, TLinkKind kind)
{
    return StartsText(kind == lkFile ? kFilePrefix : kPhonePrefix, Trim(link));
}

std::string TMVURL::LinkTarget(std::string_view link)
{
    link = Trim(link);
    if (const std::size_t schemeEnd = link.find(kSchemeEnd); schemeEnd != std::string_view::npos)
        return std::string(Trim(link.substr(schemeEnd + kSchemeEnd.size())));
    return std::string(link.substr(BarePrefixLength(link)));
}

void TMVURL::OpenLink(std::string_view link)
{
    link = Trim(link);
    if (IsLinkKind(link, lkPhone)) {
        if (!Dialer)
            throw Exception("Phone hyperlinks are not supported");
        Dialer->Dial(LinkTarget(link));
    } else if (IsLinkKind(link, lkFile)) {
        ShellOpenFile(link.substr(kFilePrefix.size()), svOpen);
    } else {
        OpenOrExplain(std::string(link));
    }
}

void TMVURL::ShellOpenFile(std::string_view path, int verb)
{
    std::string file;
    std::string params;
    SplitParams(path, file, params);
    if (!FileExists(file) && !DirectoryExists(file))
        throw Exception("File or directory does NOT exist:  " + file);

    if (IsDirectory(file))
        file = WithoutTrailingBackslash(file);
    else if (verb == svExplore)
        file = ExtractFilePath(std::filesystem::absolute(file).string());

    ShellOpenOrExplain(file, params, kVerbs[verb >= 0 && verb < std::ssize(kVerbs) ? verb : svOpen]);
}

void TMVURL::OpenOrExplain(const std::string& link)
{
    ShellOpenOrExplain(link, "", kVerbs[svOpen]);
}

void TMVURL::SplitParams(std::string_view text, std::string& file, std::string& params)
{
    const std::size_t mark = text.find('?');
    params = mark == std::string_view::npos ? "" : text.substr(mark + 1);
    file = text.substr(0, mark);
}

pid_t TMVURL::RunAndGetProcess(const std::string& file)
{
    return ShellExecute(file).Process;
}

} // namespace pelmora

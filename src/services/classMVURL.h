#pragma once

#include "model/LinkOpener.h"

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace pelmora {

enum TLinkKind { lkFile = 2, lkPhone = 9 };
enum TShellVerb { svOpen, svEdit, svPrint, svProperties, svExplore, svPlay, svOpenWith };

/// Opens links: phone numbers with the dialer, and everything else through the desktop's shell.
class TMVURL final : public ILinkOpener {
public:
    bool IsLink(std::string_view text) const override;
    static bool IsLinkKind(std::string_view link, TLinkKind kind);
    /// The link without its prefix.
    static std::string LinkTarget(std::string_view link);

    /// Throws when the link cannot be opened, with the words of `ShellExecuteOrExplain` when the desktop's
    /// opener refuses it.
    void OpenLink(std::string_view link) override;
    /// What follows a "?" in the path is handed to a program as its parameters. Throws when it fails.
    static void ShellOpenFile(std::string_view path, int verb);
    /// Hands the link to the desktop as it is, or starts the program that it names; throws when that fails.
    /// Every link goes this way, so that each failure is told in the same words.
    static void OpenOrExplain(const std::string& link);
    static void SplitParams(std::string_view text, std::string& file, std::string& params);
    /// The process that runs or opens the file, or 0. It asks nothing: the program names the file itself.
    static pid_t RunAndGetProcess(const std::string& file);

    /// A book can name any program. Before a link starts one this is asked, with the program and its
    /// parameters, and the program runs only on true; without it, no link starts a program.
    static inline std::function<bool(const std::string& program, const std::string& params)> ConfirmRun;
};

/// Always there, and the model's `ValueOpener` from the start.
extern TMVURL* const LinkOpener;

} // namespace pelmora

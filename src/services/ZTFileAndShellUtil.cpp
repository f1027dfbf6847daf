#include "services/ZTFileAndShellUtil.h"

#include "platform/system/FileDescriptor.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "platform/system/Text.h"
#include "storage/classZTStringUtil.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QGuiApplication>
#include <QWidget>

#include <fcntl.h>

namespace pelmora {

namespace {

constexpr std::chrono::milliseconds kOpenerPatience{500};
constexpr int kDesktopServiceMilliseconds = 5000;

bool CallDesktop(QDBusMessage call, const QVariantList& arguments)
{
    const QString name = u"pelmora-shell"_qs;
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                   .call(call, QDBus::Block, kDesktopServiceMilliseconds);
    if (!QDBusConnection(name).isConnected())
        QDBusConnection::disconnectFromBus(name);
    return reply.type() == QDBusMessage::ReplyMessage;
}

QString PortalHandle(const QWidget* window)
{
    if (!window || QGuiApplication::platformName() != u"xcb")
        return {};
    return u"x11:%1"_qs.arg(window->window()->effectiveWinId(), 0, 16);
}

} // namespace

bool IsDriveRoot(std::string_view path)
{
    return path == "/";
}

std::string WithTrailingBackslash(std::string_view path)
{
    path = Trim(path);
    return std::string(path) + (path.empty() || path.ends_with('/') ? "" : "/");
}

std::string WithoutTrailingBackslash(std::string_view path)
{
    path = Trim(path);
    if (path.ends_with('/') && !IsDriveRoot(path))
        path.remove_suffix(1);
    return std::string(path);
}

bool IsDirectory(std::string_view path)
{
    return DirectoryExists(WithoutTrailingBackslash(path));
}

bool GetFileAttributeFlags(std::string_view path, bool& archive, bool& hidden, bool& system, bool& readOnly)
{
    archive = hidden = system = readOnly = false;
    if (!FileExists(path) && !DirectoryExists(path))
        return false;
    std::error_code ignored;
    hidden = ExtractFileName(WithoutTrailingBackslash(path)).starts_with('.');
    system = std::filesystem::is_other(path, ignored);
    readOnly = HasReadOnlyAttribute(path);
    return true;
}

bool IsReadOnlyFile(std::string_view path)
{
    return HasReadOnlyAttribute(path);
}

std::string FileNameWithoutExtension(std::string_view name)
{
    return ChangeFileExt(name, "");
}

std::string NumberedFileName(std::string_view fileName, int number)
{
    return FileNameWithoutExtension(fileName) + '.' + TZTStringUtil::IntToStr3(number) +
           ExtractFileExt(fileName);
}

bool ShowPropertiesDialog(const std::string& file)
{
    std::error_code ignored;
    const QByteArray path(std::filesystem::absolute(file, ignored).c_str());
    const QString link = QString::fromLatin1("file://" + path.toPercentEncoding("/"));
    const QString service = u"org.freedesktop.FileManager1"_qs;
    return CallDesktop(QDBusMessage::createMethodCall(service, u"/org/freedesktop/FileManager1"_qs, service,
                                                      u"ShowItemProperties"_qs),
                       {QStringList{link}, QString()});
}

bool ShowOpenWithDialog(const std::string& file, const QWidget* window)
{
    const TFileDescriptor handle(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    return handle &&
           CallDesktop(QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_qs,
                                                      u"/org/freedesktop/portal/desktop"_qs,
                                                      u"org.freedesktop.portal.OpenURI"_qs, u"OpenFile"_qs),
                       {PortalHandle(window), QVariant::fromValue(QDBusUnixFileDescriptor(handle.Number())),
                        QVariantMap{{u"ask"_qs, true}}});
}

std::string ShellErrorText(int code, const std::string& file, const std::string& verb)
{
    switch (code) {
    case 0:
    case seOutOfMemory: return "Out of memory";
    case seFileNotFound: return "File not found: \r" + file;
    case sePathNotFound: return "Path not found";
    case seAccessDenied: return "Path/file access error for:\r" + file;
    case seBadFormat: return "The executable file is invalid or corrupt: \r" + file;
    case seSharingViolation: return "A sharing violation occurred.";
    case 27:
    case seNoAssociation:
        return "No valid file association found for operation: " + verb + "\ron file: " + file;
    case 28: return "The file could not be opened due to time out. Please try again later.";
    case 29:
        return "The file could not be opened because the DDE transaction failed. Please try again later.";
    case 30:
        return "The file could not be opened because the target application is busy. Please try again later.";
    case 32: return "The specified dynamic-link library was not found.";
    default: return "An unspecified system error occurred while trying to access the file:\r" + file;
    }
}

bool ShellExecuteOrExplain(const std::string& file, const std::string& params, std::string& errorText,
                           const QWidget* window, const std::string& verb, const std::string& folder)
{
    TShellCode code = seNoAssociation;
    if (verb != "properties" && verb != "openwith")
        code = ShellExecute(file, {verb, params, folder, kOpenerPatience}).Code;
    else if (verb == "properties" ? ShowPropertiesDialog(file) : ShowOpenWithDialog(file, window))
        code = seStarted;
    errorText = code == seStarted ? "" : ShellErrorText(code, file, verb);
    return code == seStarted;
}

} // namespace pelmora

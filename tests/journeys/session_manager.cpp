// A session manager of the X session protocol for one client, driven through its standard streams: it prints
// the address for SESSION_MANAGER, "registered" once the client has come, and, after a line "logout" on its
// input, asks the client to save for a shutdown, prints "saved 1" or "saved 0" with the client's answer and
// tells it to die. It ends when the client's connection closes.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

SmsConn client = nullptr;
std::vector<IceConn> connections;

void Say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

Status RegisterClient(SmsConn connection, SmPointer, char* previousId)
{
    char* id = SmsGenerateClientID(connection);
    SmsRegisterClientReply(connection, id);
    std::free(id);
    std::free(previousId);
    client = connection;
    Say("registered");
    return 1;
}

void InteractRequest(SmsConn connection, SmPointer, int)
{
    SmsInteract(connection);
}

void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn connection, SmPointer)
{
    SmsSaveYourselfPhase2(connection);
}

void SaveYourselfDone(SmsConn connection, SmPointer, Bool success)
{
    Say(success ? "saved 1" : "saved 0");
    SmsDie(connection);
}

void CloseConnection(SmsConn connection, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    SmsCleanUp(connection);
    Say("closed");
    std::exit(EXIT_SUCCESS);
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void GetProperties(SmsConn connection, SmPointer)
{
    SmsReturnProperties(connection, 0, nullptr);
}

Status NewClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

Bool AnyHost(char*)
{
    return True;
}

[[noreturn]] void Fail(const char* what, const char* why)
{
    std::fprintf(stderr, "session manager: %s: %s\n", what, why);
    std::exit(EXIT_FAILURE);
}

} // namespace

int main()
{
    char error[256] = "";
    if (!SmsInitialize("pelmora-tests", "1.0", NewClient, nullptr, AnyHost, sizeof error, error))
        Fail("initialize", error);
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error))
        Fail("listen", error);
    // Only the local socket is offered: the client is on this machine.
    std::vector<IceListenObj> local;
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], AnyHost);
        char* address = IceGetListenConnectionString(listeners[i]);
        if (std::strncmp(address, "local/", 6) == 0 && local.empty()) {
            local.push_back(listeners[i]);
            Say(address);
        }
        std::free(address);
    }
    if (local.empty())
        Fail("listen", "no local socket");

    for (;;) {
        std::vector<pollfd> waits{{STDIN_FILENO, POLLIN, 0},
                                  {IceGetListenConnectionNumber(local[0]), POLLIN, 0}};
        for (IceConn connection : connections)
            waits.push_back({IceConnectionNumber(connection), POLLIN, 0});
        if (::poll(waits.data(), waits.size(), -1) < 0)
            Fail("poll", std::strerror(errno));
        if (waits[0].revents) {
            char line[64] = "";
            if (!std::fgets(line, sizeof line, stdin))
                return EXIT_SUCCESS;
            if (std::strncmp(line, "logout", 6) == 0 && client)
                SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
        }
        if (waits[1].revents) {
            IceAcceptStatus status;
            if (IceConn connection = IceAcceptConnection(local[0], &status)) {
                while (IceConnectionStatus(connection) == IceConnectPending)
                    if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError)
                        break;
                if (IceConnectionStatus(connection) == IceConnectAccepted)
                    connections.push_back(connection);
            }
        }
        for (std::size_t i = 2; i < waits.size(); ++i)
            if (waits[i].revents &&
                IceProcessMessages(connections[i - 2], nullptr, nullptr) != IceProcessMessagesSuccess)
                Fail("client", "connection lost");
    }
}

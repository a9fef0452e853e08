/*
 * Maps a disconnect reason to a string literal, so callers never free the result.
 */
#include "net/GSocketError.h"

const char* CloseLogText(GSocketError reason) {
    switch (reason) {
        case GSocketError::Normal: return "Connection closed by sever.";
        case GSocketError::SocketError: return "Connection closed by socketError.";
        case GSocketError::Initiative: return "Connection closed by user.";
        case GSocketError::Timeout: return "Connection closed by timeOut";
        case GSocketError::None: break;
    }
    // GTCPSocket's Link logs an error when it gets this null.
    return nullptr;
}

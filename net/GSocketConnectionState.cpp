/*
 * Maps a connection state to a constant text; a number outside the four named values leaves the
 * switch and also gives "None".
 */
#include "net/GSocketConnectionState.h"

const char* ToString(GSocketConnectionState state) {
    switch (state) {
        case GSocketConnectionState::None: return "None";
        case GSocketConnectionState::Connecting: return "Connecting";
        case GSocketConnectionState::Connected: return "Connected";
        case GSocketConnectionState::Disconnected: return "Disconnected";
    }
    return "None";
}

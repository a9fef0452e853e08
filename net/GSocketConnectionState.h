#pragma once
// The state of a TCP connection; scripts receive it as its number.

enum class GSocketConnectionState {
    None = 0,          // new, never connected
    Connecting = 1,    // an asynchronous connect is under way
    Connected = 2,     // connected; a read is always pending
    Disconnected = 3,  // closed; the client is released and the queues are empty
};

// "None", "Connecting", "Connected" or "Disconnected".
const char* ToString(GSocketConnectionState state);

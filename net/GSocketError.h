#pragma once
// The reason of a connection's last disconnect; the network manager hands it to the scripts as
// its number.

enum class GSocketError {
    None = 0,         // no disconnect has happened yet
    Normal = 1,       // closed by the server; no path of the connection closes with it
    SocketError = 2,  // a connect, read or write failed, or the server ended the stream
    Initiative = 3,   // closed by its owner
    Timeout = 4,      // the connect took too long, or the owner closed it as a time-out
};

// The log line of a close with this reason; nullptr for None and values outside the table.
const char* CloseLogText(GSocketError reason);
